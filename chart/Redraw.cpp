#include "Redraw.h"

#include "Layout.h"

namespace loshu {

void ClearPicture(ChartSurface& surface, int width, int height) {
  surface.SetBrushColor(kWhite);
  surface.FillRect(0, 0, width, height);
}

TLoPan Redraw(ChartSurface& surface, const ChartChoice& choice, int width, int height) {
  ClearPicture(surface, width, height);
  const ChartLayout layout = LayoutFor(width, height);
  surface.SetFontSize(layout.fontSize);
  TLoPan chart(choice.sitting, choice.year, layout.cellSize, surface, choice.options, layout.left,
               layout.top);
  chart.FlyMountainStars();
  chart.FlyFacingStars();
  for (const TPalace& palace : chart.Palaces) palace.Draw();
  return chart;
}

}  // namespace loshu
