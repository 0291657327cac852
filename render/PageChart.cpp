#include "PageChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ChartFont.h"
#include "Layout.h"
#include "LoShu.h"
#include "OuterFrame.h"
#include "PainterSurface.h"
#include "Redraw.h"
#include "TranslatedTerms.h"

QString chartLegend() {
  return QCoreApplication::translate("PageChart",
                                     "圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，"
                                     "外圈十二數為月星，由左下角寅月起順時針。");
}

namespace {

// The names of the compass directions beside a turned chart.
constexpr int kSidePoints = 10;

// The compass direction of the palace in the middle of one side of the grid.
QString sideName(const TLoPan& chart, loshu::GridCell cell) {
  const int palaceNo = loshu::PalaceIn(cell, chart.Turned, chart.SittingPalace());
  return shownTerm(loshu::Palace(palaceNo).direction);
}

// Names the direction each side of the grid faces, outside it, in a band `band` wide: a reader
// on paper then knows which way the turned chart lies.
void paintSides(QPainter& painter, const TLoPan& chart, const QRectF& grid, qreal band) {
  QFont font = chartFont();
  font.setPointSizeF(kSidePoints);
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const struct {
    loshu::GridCell cell;
    QRectF box;
  } sides[] = {
      {{1, 0}, QRectF(grid.left(), grid.top() - band, grid.width(), band)},
      {{2, 1}, QRectF(grid.right(), grid.top(), band, grid.height())},
      {{1, 2}, QRectF(grid.left(), grid.bottom(), grid.width(), band)},
      {{0, 1}, QRectF(grid.left() - band, grid.top(), band, grid.height())},
  };
  for (const auto& side : sides) {
    painter.drawText(side.box, Qt::AlignCenter | Qt::TextWordWrap, sideName(chart, side.cell));
  }
  painter.restore();
}

}  // namespace

QRectF paintPageChart(QPainter& painter, const loshu::CastChart& cast, QSize size,
                      const QRectF& whole) {
  // A turned chart leaves a band round its grid for the directions' names; south up is the
  // chart's own convention and stands as it always has.
  const bool turned = cast.chart().Turned != loshu::Orientation::SouthUp;
  const qreal band = turned ? 2.0 * lineHeight(painter.device(), kSidePoints) : 0.0;
  const QRectF area = whole.adjusted(band, band, -band, -band);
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
  const QRectF grid(origin + QPointF(layout.left, layout.top) * scale, QSizeF(side, side) * scale);
  if (!turned) return grid;
  paintSides(painter, cast.chart(), grid, band);
  return grid.adjusted(-band, -band, band, band);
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
