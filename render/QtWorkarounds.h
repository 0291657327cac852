#pragma once

#include <QByteArray>

// Byte patches of what Qt writes, each for a fault of Qt's own output; kept apart so that each
// can go when Qt mends it.

// Qt's PDF writer names a glyph's character by the lowest code point that draws it, so CJK
// ideographs such as 一 and 巳 come out of a copied text as radicals; this names the ideographs.
void nameIdeographsNotRadicals(QByteArray& pdf);

// QSvgGenerator names only the font's first family, which has no Chinese; this names the
// chart font's fallbacks too and marks the texts Traditional Chinese.
QByteArray withChartFonts(QByteArray svg);
