#include "Redraw.h"

#include "AfflictionMarks.h"
#include "Layout.h"
#include "PaperPalace.h"

namespace loshu {

void ClearPicture(ChartSurface& surface, int width, int height) {
  surface.SetBrushColor(kWhite);
  surface.FillRect(0, 0, width, height);
}

TLoPan Redraw(ChartSurface& surface, const CastChart& cast, int width, int height,
              const Wording& words, ChartStyle style) {
  ClearPicture(surface, width, height);
  const ChartLayout layout = LayoutFor(width, height);
  TLoPan chart = cast.chart();
  chart.LayOut(layout.cellSize, layout.left, layout.top);
  surface.SetFontSize(layout.fontSize);
  for (const TPalace& palace : chart.Palaces) {
    if (style == ChartStyle::Paper) {
      DrawPaperPalace(surface, palace, words);
    } else {
      palace.Draw(surface, words);
    }
  }
  if (cast.choice().options.markAfflictions) DrawAfflictionMarks(surface, chart, words);
  // No palace draws its left side. At the picture's left edge the panel's bevel, or a page's
  // frame, stands there; a chart centred in a wider picture closes its own left side, down
  // through the bottom-left corner, which the bottom row's frame leaves out.
  if (layout.left > 0) {
    surface.MoveTo(layout.left, layout.top);
    surface.LineTo(layout.left, layout.top + 3 * layout.cellSize + 1);
  }
  return chart;
}

}  // namespace loshu
