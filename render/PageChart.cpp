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
#include "Phrase.h"
#include "Redraw.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

QString chartLegend() {
  return QCoreApplication::translate("PageChart",
                                     "圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，"
                                     "外圈十二數為月星，由左下角寅月起順時針。");
}

QString paperChartLegend() {
  return QCoreApplication::translate(
      "PageChart",
      "圖例：每宮中間上排兩個粗體大字，左為山星、右為向星；下排方框內為年星（紅），"
      "中文數字為運星（藍）；外圈灰色小字為十二個月的月星，由左下角寅月起順時針。"
      "格外寫的是各宮的方位與卦名。");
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

// A palace's name outside its cell: its direction and trigram ("東南 巽"), or as the reader's
// language names a palace ("SE Xun").
QString palaceName(const loshu::PalaceFacts& palace) {
  const loshu::Wording& words = translatedTerms();
  return fromUtf8(loshu::Phrase(
      words, "{direction} {trigram}",
      {{"{direction}", words.Term(palace.direction)}, {"{trigram}", words.Term(palace.name)}}));
}

// Whether a name is written in Chinese characters, which stand upright one under another in a
// narrow band; a name in letters is turned along the band instead.
bool writtenUpright(const QString& name) {
  return std::any_of(name.begin(), name.end(),
                     [](QChar c) { return c.script() == QChar::Script_Han; });
}

// Names each outer palace outside its cell (palaceName): above the top row, below the bottom
// row, and down the band beside the middle row, a character a line (or turned, in letters).
void paintPalaceNames(QPainter& painter, const TLoPan& chart, const QRectF& grid, qreal band) {
  QFont font = chartFont();
  font.setPointSizeF(kSidePoints);
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const qreal cell = grid.width() / 3;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int palaceNo = loshu::PalaceIn({column, row}, chart.Turned, chart.SittingPalace());
      if (palaceNo == loshu::kCentre || palaceNo == 0) continue;
      const QString name = palaceName(loshu::Palace(palaceNo));
      const qreal left = grid.left() + column * cell;
      const qreal top = grid.top() + row * cell;
      if (row == 0) {
        painter.drawText(QRectF(left, grid.top() - band, cell, band), Qt::AlignCenter, name);
      } else if (row == 2) {
        painter.drawText(QRectF(left, grid.bottom(), cell, band), Qt::AlignCenter, name);
      } else {
        const QRectF box = column == 0 ? QRectF(grid.left() - band, top, band, cell)
                                       : QRectF(grid.right(), top, band, cell);
        if (writtenUpright(name)) {
          QString upright = name;
          upright.remove(QLatin1Char(' '));
          painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere, upright);
        } else {
          // As maps label their sides: bottom to top on the left, top to bottom on the right.
          painter.save();
          painter.translate(box.center());
          painter.rotate(column == 0 ? -90 : 90);
          painter.drawText(QRectF(-cell / 2, -band / 2, cell, band), Qt::AlignCenter, name);
          painter.restore();
        }
      }
    }
  }
  painter.restore();
}

}  // namespace

QRectF paintPageChart(QPainter& painter, const loshu::CastChart& cast, QSize size,
                      const QRectF& whole, loshu::ChartStyle style) {
  // A turned chart leaves a band round its grid for the directions' names; south up is the
  // chart's own convention and stands as it always has. Paper names every palace there.
  const bool paper = style == loshu::ChartStyle::Paper;
  const bool turned = cast.chart().Turned != loshu::Orientation::SouthUp;
  const qreal band = paper    ? 1.6 * lineHeight(painter.device(), kSidePoints)
                     : turned ? 2.0 * lineHeight(painter.device(), kSidePoints)
                              : 0.0;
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
  loshu::Redraw(surface, cast, size.width(), size.height(), translatedTerms(), style);
  loshu::DrawOuterFrame(surface, size.width(), size.height());
  surface.setPainter(nullptr);
  painter.restore();
  const loshu::ChartLayout layout = loshu::LayoutFor(size.width(), size.height());
  const qreal side = 3.0 * layout.cellSize + 1;
  const QRectF grid(origin + QPointF(layout.left, layout.top) * scale, QSizeF(side, side) * scale);
  if (paper) {
    paintPalaceNames(painter, cast.chart(), grid, band);
  } else if (turned) {
    paintSides(painter, cast.chart(), grid, band);
  } else {
    return grid;
  }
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
