#include "Redraw.h"

#include "Layout.h"

namespace loshu {

void ClearPicture(ChartSurface& surface, int width, int height) {
  surface.SetBrushColor(kWhite);
  surface.FillRect(0, 0, width, height);
}

TLoPan Redraw(ChartSurface& surface, const CastChart& cast, int width, int height) {
  ClearPicture(surface, width, height);
  const ChartLayout layout = LayoutFor(width, height);
  TLoPan chart = cast.chart();
  chart.LayOut(layout.cellSize, layout.left, layout.top);
  surface.SetFontSize(layout.fontSize);
  for (const TPalace& palace : chart.Palaces) palace.Draw(surface);
  return chart;
}

}  // namespace loshu
