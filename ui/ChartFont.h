#pragma once

#include <QFont>

// The font of the window and of the chart: "MS Sans Serif", regular, 8 points, as the program
// was designed with. That family carries no Chinese, so the Traditional Chinese forms are named
// as its fallback; left to the system, a C or English locale picks the Japanese forms of the
// same CJK font, whose glyphs differ.
QFont ChartFont();
