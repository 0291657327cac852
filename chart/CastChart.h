#pragma once

#include "ChartChoice.h"
#include "LoPan.h"
#include "NullSurface.h"

namespace loshu {

// A chart cast from a choice, for reading its stars rather than drawing it: built and with
// both its mountain and facing stars flown. Its palaces keep a reference to a surface, so it
// holds one that draws nothing beside the chart, and it is never copied or moved (which would
// leave the palaces pointing at the old surface); make it where it is used, or in a
// std::unique_ptr.
class CastChart {
 public:
  explicit CastChart(const ChartChoice& choice);
  CastChart(const CastChart&) = delete;
  CastChart& operator=(const CastChart&) = delete;

  const TLoPan& chart() const noexcept { return chart_; }

 private:
  NullSurface nowhere_;  // before the chart, which refers to it
  TLoPan chart_;
};

}  // namespace loshu
