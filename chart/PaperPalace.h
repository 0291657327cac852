#pragma once

#include "ChartSurface.h"
#include "UNPalace.h"
#include "Wording.h"

namespace loshu {

// The sizes of a paper palace's texts in points, growing with the cell as the screen's do.
struct PaperPoints {
  int main = 0;   // the mountain and facing stars
  int minor = 0;  // the year and period stars
  int month = 0;  // the twelve month stars
};
PaperPoints PaperPointsFor(int cellSize) noexcept;

// The grey of the month stars on paper: quieter than the four main stars, and still dark enough
// to read on a black-and-white print.
inline constexpr Color kPaperMonthGrey{100, 100, 100};

// Draws a palace in the paper style (ChartStyle::Paper) into its cell: the frame, the mountain
// star bold at the upper left of the middle and the facing star bold at its upper right, the
// year star in a box at the lower left and the period numeral at the lower right, and the
// twelve month stars round the border from the lower-left corner clockwise. The period numeral
// is shown in `words`. Leaves the font's colour, size and weight as it found them, and the
// brush white.
void DrawPaperPalace(ChartSurface& surface, const TPalace& palace,
                     const Wording& words = ChartTerms());

}  // namespace loshu
