#pragma once

#include "ChartChoice.h"
#include "LoPan.h"

namespace loshu {

// A chart cast once from a choice: built with both its mountain and facing stars flown, and kept
// beside the choice it came from. A plain value, copied and kept freely; it draws on whatever
// surface it is given (Redraw lays a copy of it out for the picture).
class CastChart {
 public:
  explicit CastChart(ChartChoice choice);

  const ChartChoice& choice() const noexcept { return choice_; }
  const TLoPan& chart() const noexcept { return chart_; }

 private:
  ChartChoice choice_;
  TLoPan chart_;
};

}  // namespace loshu
