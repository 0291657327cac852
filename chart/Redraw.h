#pragma once

#include "CastChart.h"
#include "ChartStyle.h"
#include "ChartSurface.h"
#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// Clears a picture of width x height pixels to white: the first step of every redraw, and all
// of it when there is no chart to draw.
void ClearPicture(ChartSurface& surface, int width, int height);

// The one redraw behind every chart the program shows, saves or prints: clears the picture,
// lays a copy of the cast chart out in the middle of the picture (LayoutFor), sets the texts'
// size to its cells and draws palaces 1 to 9 (with the year's afflictions named when the
// choice marks them), and the grid's left side where the grid stands off the picture's left
// edge. The trigrams are shown in `words`; `style` chooses the screen's palaces or paper's
// (DrawPaperPalace). Returns the chart as laid out, whose cells are where the picture shows them.
TLoPan Redraw(ChartSurface& surface, const CastChart& cast, int width, int height,
              const Wording& words = ChartTerms(), ChartStyle style = ChartStyle::Screen);

}  // namespace loshu
