#include "PageChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ChartFont.h"
#include "Layout.h"
#include "OuterFrame.h"
#include "PainterSurface.h"
#include "Redraw.h"
#include "TranslatedTerms.h"

QString chartLegend() {
  return QCoreApplication::translate("PageChart",
                                     "圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，"
                                     "外圈十二數為月星，由左下角寅月起順時針。");
}

QRectF paintPageChart(QPainter& painter, const loshu::CastChart& cast, QSize size,
                      const QRectF& area) {
  // One pixel more to the right and below: the bottom frame line lies on the picture's edge.
  const QSize drawn = size + QSize(1, 1);
  const qreal scale = std::min(area.width() / drawn.width(), area.height() / drawn.height());
  const QPointF origin = area.center() - QPointF(drawn.width(), drawn.height()) * scale / 2;
  painter.save();
  painter.translate(origin);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), drawn));
  PainterSurface surface;
  surface.setPainter(&painter);
  loshu::Redraw(surface, cast, size.width(), size.height(), translatedTerms());
  loshu::DrawOuterFrame(surface, size.width(), size.height());
  surface.setPainter(nullptr);
  painter.restore();
  const loshu::ChartLayout layout = loshu::LayoutFor(size.width(), size.height());
  const qreal side = 3.0 * layout.cellSize + 1;
  return {origin + QPointF(layout.left, layout.top) * scale, QSizeF(side, side) * scale};
}

qreal lineHeight(const QPaintDevice* device, int points) {
  QFont font = chartFont();
  font.setPointSizeF(points);
  return QFontMetricsF(font, device).height();
}

qreal paintLine(QPainter& painter, const QRectF& area, const QString& text, int points,
                Qt::Alignment alignment) {
  QFont font = chartFont();
  font.setPointSizeF(points);
  const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
  if (width > area.width()) font.setPointSizeF(points * area.width() / width);
  const QFontMetricsF metrics(font, painter.device());
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);  // black ink on white paper, as the chart
  painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()),
                   alignment | Qt::AlignTop | Qt::TextSingleLine, text);
  painter.restore();
  return metrics.height();
}
