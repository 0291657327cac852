#pragma once

#include "ChartSurface.h"

namespace loshu {

// The grid's left and bottom frame lines. A palace draws its top, right and bottom sides, so
// nothing draws the left column's left side, and the bottom row's bottom lies just below a
// picture of the designed size; in the window the panel's bevel completes the square. A page
// draws these after the redraw (with its picture one pixel larger to the right and below), so
// that on paper the chart stands in its whole frame. Laid out as Redraw lays out a picture of
// width x height pixels.
void DrawOuterFrame(ChartSurface& surface, int width, int height);

}  // namespace loshu
