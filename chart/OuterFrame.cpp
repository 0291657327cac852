#include "OuterFrame.h"

#include "Layout.h"

namespace loshu {

void DrawOuterFrame(ChartSurface& surface, int width, int height) {
  const ChartLayout layout = LayoutFor(width, height);
  const int side = 3 * layout.cellSize;
  const int right = layout.left + side;
  const int bottom = layout.top + side;
  // LineTo leaves out its end point: one past the corner closes each line.
  surface.MoveTo(layout.left, layout.top);
  surface.LineTo(layout.left, bottom + 1);
  surface.MoveTo(layout.left, bottom);
  surface.LineTo(right + 1, bottom);
}

}  // namespace loshu
