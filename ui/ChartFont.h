#pragma once

#include <QFont>
#include <QFontMetrics>

// Character sizes are worked out for 96 pixels per inch, whatever the screen reports: the
// chart's 8-point font is then 11 pixels high, as its layout expects.
inline constexpr int kDotsPerMeterAt96Dpi = 3780;

// The font of the window and of the chart: "MS Sans Serif", regular, 8 points, as the program
// was designed with. That family carries no Chinese, so the Traditional Chinese forms are named
// as its fallback; left to the system, a C or English locale picks the Japanese forms of the
// same CJK font, whose glyphs differ.
QFont ChartFont();

// The chart font's metrics in logical pixels, as on a 96 dpi picture of any pixel density.
QFontMetrics ChartFontMetrics();
