#pragma once

#include "ChartSurface.h"
#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// Names the year's afflictions in each palace they visit ("太歲 五黃"), in black on a rose tint
// across the middle of the cell, between the stars above and the trigram below: the chart's
// other texts keep their places. Leaves the font colour as it found it and the brush white.
void DrawAfflictionMarks(ChartSurface& surface, const TLoPan& chart,
                         const Wording& words = ChartTerms());

}  // namespace loshu
