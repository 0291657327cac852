#pragma once

#include <QFont>

// The font of the window and of the chart: "MS Sans Serif", regular, 8 points, the classic
// dialog font. That family carries no Chinese, so the Traditional Chinese forms are named as
// its fallback; left to the system, a C or English locale picks the Japanese forms of the
// same CJK font, whose glyphs differ.
QFont chartFont();

// Character sizes are worked out for 96 pixels per inch, whatever the screen reports: the
// chart's 8-point font is then 11 pixels high, as its layout expects.
inline constexpr int kChartDpi = 96;
inline constexpr int kDotsPerMeterAtChartDpi = 3780;
