#pragma once

#include "ChartSurface.h"

namespace loshu {

// A surface that draws nothing: for a chart that is only computed, printed or described, since
// every chart's palaces hold a surface. Its font keeps the size it is given and the colour it
// is set to, as any surface's does.
class NullSurface final : public ChartSurface {
 public:
  void SetBrushColor(Color) override {}
  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void TextAt(int, int, std::string_view) override {}
  Color FontColor() const override { return fontColor_; }
  void SetFontColor(Color color) override { fontColor_ = color; }
  int FontSize() const override { return fontSize_; }
  void SetFontSize(int points) override { fontSize_ = points; }

 private:
  Color fontColor_ = kBlack;
  int fontSize_ = 8;
};

}  // namespace loshu
