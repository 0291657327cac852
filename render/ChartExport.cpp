#include "ChartExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "CastChart.h"
#include "ChartFont.h"
#include "ChartPicture.h"
#include "ChartSquare.h"
#include "Heading.h"
#include "PageChart.h"
#include "PainterSurface.h"
#include "Patterns.h"
#include "PdfDocument.h"
#include "QtWorkarounds.h"
#include "Readings.h"
#include "Redraw.h"
#include "SafeFile.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

constexpr qreal kPageMarginMm = 15;
constexpr int kTitlePoints = 14;
// The reading and the legend under a chart on a page.
constexpr int kReadingPoints = 12;
constexpr int kLegendPoints = 9;
// The robbery and the usable gates under a page's title.
constexpr int kRobberyPoints = 10;
// Qt's PNG quality 60 is zlib's level 3: a chart's file comes out an eighth larger than at the
// default level and is written in two thirds of the time.
constexpr int kPngQuality = 60;

void redraw(loshu::ChartSurface& surface, const loshu::CastChart& cast, QSize size) {
  loshu::Redraw(surface, cast, size.width(), size.height(), translatedTerms());
}

// The chart's robbery and usable gates ("真打劫 正城門巽") on the line under its title, in
// `area`, which is one title line high; nothing when it has none.
void paintRobberyAndGates(QPainter& painter, const QRectF& area, const TLoPan& chart) {
  const QString line = fromUtf8(loshu::RobberyAndGatesReading(chart, translatedTerms()));
  if (line.isEmpty()) return;
  QFont font = chartFont();
  font.setPointSize(kRobberyPoints);
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, line);
  painter.restore();
}

}  // namespace

QString chartTitle(const loshu::CastChart& cast) {
  return fromUtf8(loshu::HeadingOf(cast.chart(), translatedTerms()));
}

QImage chartImage(const loshu::CastChart& cast, QSize size) {
  ChartPicture picture;
  picture.fit(size, 1.0);
  picture.paint([&](loshu::ChartSurface& surface) { redraw(surface, cast, size); });
  return picture.image();
}

// Encoded whole before it is written, so that a failing device reports its own error.
QString writePng(QIODevice& out, const loshu::CastChart& cast, QSize size) {
  return writePngImage(out, chartImage(cast, size));
}

QString writePngImage(QIODevice& out, const QImage& image) {
  if (image.isNull()) return QCoreApplication::translate("ChartExport", "the picture is empty");
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG", kPngQuality))
    return QCoreApplication::translate("ChartExport", "the PNG cannot be encoded");
  return writeAll(out, png.data());
}

QString writeSvg(QIODevice& out, const loshu::CastChart& cast, QSize size) {
  if (size.isEmpty()) return QCoreApplication::translate("ChartExport", "the picture is empty");
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kChartDpi);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(chartTitle(cast));
  svg.setDescription(QCoreApplication::translate("ChartExport", "挨星"));
  QPainter painter;
  if (!painter.begin(&svg))
    return QCoreApplication::translate("ChartExport", "the SVG cannot be drawn");
  PainterSurface surface;
  surface.setPainter(&painter);
  redraw(surface, cast, size);
  surface.setPainter(nullptr);
  if (!painter.end()) return QCoreApplication::translate("ChartExport", "the SVG cannot be drawn");
  return writeAll(out, withChartFonts(buffer.data()));
}

QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size) {
  return writePdf(out, charts, size, a4Portrait(kPageMarginMm));
}

QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size,
                 const QPageLayout& layout) {
  if (charts.Count() < 1)
    return QCoreApplication::translate("ChartExport", "there is no chart to write");
  if (size.isEmpty()) return QCoreApplication::translate("ChartExport", "the picture is empty");
  const QString title = charts.Count() == 1 ? chartTitle(charts.FirstCast())
                                            : QCoreApplication::translate("ChartExport", "挨星");
  return writePdfDocument(out, layout, title, [&](QPainter& painter, QPdfWriter& pdf) {
    paintPages(painter, pdf, charts, size);
  });
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const loshu::ChartSeries& charts,
                QSize size) {
  size = chartPageSize(size);
  if (size.isEmpty()) return;
  QFont titleFont = chartFont();
  titleFont.setPointSize(kTitlePoints);
  const QFontMetrics title(titleFont, &device);
  const QRectF page(0, 0, device.width(), device.height());
  // The title on the first line, a blank line, the chart, and under it the reading and the
  // legend, a blank half line before each.
  const QRectF titleArea(page.left(), page.top(), page.width(), title.height());
  const qreal linesUnder =
      1.5 * (lineHeight(&device, kReadingPoints) + lineHeight(&device, kLegendPoints));
  const QRectF chartArea = page.adjusted(0, 2.0 * title.height(), 0, -linesUnder);
  bool first = true;
  charts.ForEachCast([&](const loshu::CastChart& cast) {
    if (!first) device.newPage();
    first = false;
    painter.setFont(titleFont);
    painter.setPen(Qt::black);  // black ink on white paper, as the chart
    painter.drawText(titleArea, Qt::AlignHCenter | Qt::AlignTop, chartTitle(cast));
    paintRobberyAndGates(painter, titleArea.translated(0, title.height()), cast.chart());
    const QRectF chart = paintPageChart(painter, cast, size, chartArea);
    paintChartLines(painter, cast, page.adjusted(0, chart.bottom(), 0, 0));
    return true;
  });
}

qreal paintChartLines(QPainter& painter, const loshu::CastChart& cast, const QRectF& area) {
  const TLoPan& chart = cast.chart();
  QRectF rest = area;
  // A blank half line before each.
  const qreal gap = lineHeight(painter.device(), kLegendPoints) / 2;
  rest.adjust(0, gap, 0, 0);
  rest.adjust(0,
              paintLine(painter, rest, fromUtf8(loshu::ReadingOf(chart, translatedTerms())),
                        kReadingPoints),
              0, 0);
  rest.adjust(0, gap, 0, 0);
  rest.adjust(0, paintLine(painter, rest, chartLegend(), kLegendPoints), 0, 0);
  return rest.top() - area.top();
}
