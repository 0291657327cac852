#include "Redraw.h"

#include <utility>

#include "Layout.h"

namespace loshu {

void ClearPicture(ChartSurface& surface, int width, int height) {
  surface.SetBrushColor(kWhite);
  surface.FillRect(0, 0, width, height);
}

TLoPan Redraw(ChartSurface& surface, int year, std::string sitting, int width, int height,
              ChartOptions options) {
  ClearPicture(surface, width, height);
  const ChartLayout layout = LayoutFor(width, height);
  surface.SetFontSize(layout.fontSize);
  TLoPan chart(std::move(sitting), year, layout.cellSize, surface, options, layout.left,
               layout.top);
  chart.FlyMountainStars();
  chart.FlyFacingStars();
  for (const TPalace& palace : chart.Palaces) palace.Draw();
  return chart;
}

}  // namespace loshu
