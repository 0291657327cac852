/*
 * Builds the chart font with its fallback family, and measures it on a 1×1 probe image set to 96
 * dpi, so its sizes ignore the screen's.
 */
#include "ChartFont.h"

#include <QImage>
#include <QStringList>

QFont ChartFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Noto Sans CJK TC")});
  font.setPointSize(8);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

QFontMetrics ChartFontMetrics() {
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  probe.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  return QFontMetrics(ChartFont(), &probe);
}
