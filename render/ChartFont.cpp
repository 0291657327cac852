#include "ChartFont.h"

#include <QStringList>

QFont chartFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Noto Sans CJK TC")});
  font.setPointSize(8);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  // Shaped as Latin text, the CJK font draws digits with glyphs of its own that no character
  // maps to, and a PDF's text then loses them ("2026 S1" reads "S"). Latin and Chinese need no
  // shaping to read right; scripts that do are still shaped.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}
