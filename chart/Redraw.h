#pragma once

#include "ChartChoice.h"
#include "ChartSurface.h"
#include "LoPan.h"

namespace loshu {

// Clears a picture of width x height pixels to white: the first step of every redraw, and all
// of it when there is no chart to draw.
void ClearPicture(ChartSurface& surface, int width, int height);

// The one redraw behind every chart the program shows, saves or prints: clears the picture,
// builds the chart `choice` laid out in the middle of the picture, with its texts sized to its
// cells, flies its mountain and facing stars and draws palaces 1 to 9. Returns the chart,
// whose palaces keep drawing on `surface`.
TLoPan Redraw(ChartSurface& surface, const ChartChoice& choice, int width, int height);

}  // namespace loshu
