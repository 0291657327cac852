#include "ChartExport.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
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
#include "PainterSurface.h"
#include "QtWorkarounds.h"
#include "Redraw.h"
#include "Utf8.h"

namespace {

// Vector pages at this resolution: the surface's snapping to device pixels moves nothing by
// more than 1/1200 inch.
constexpr int kPdfDpi = 1200;
constexpr qreal kPageMarginMm = 15;
constexpr int kTitlePoints = 14;
// Qt's PNG quality 60 is zlib's level 3: a chart's file comes out an eighth larger than at the
// default level and is written in two thirds of the time.
constexpr int kPngQuality = 60;

void redraw(loshu::ChartSurface& surface, const loshu::ChartChoice& choice, QSize size) {
  loshu::Redraw(surface, choice, size.width(), size.height());
}

// Draws one chart, laid out at `size`, scaled to fit `area` (device pixels) and centred in it.
void paintChart(QPainter& painter, PainterSurface& surface, const loshu::ChartChoice& choice,
                QSize size, const QRectF& area) {
  const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
  painter.save();
  painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  redraw(surface, choice, size);
  painter.restore();
}

}  // namespace

QString writeAll(QIODevice& out, const char* bytes, qint64 size) {
  for (qint64 done = 0; done < size;) {
    const qint64 written = out.write(bytes + done, size - done);
    if (written <= 0) return out.errorString();
    done += written;
  }
  return {};
}

QString chartTitle(const loshu::ChartChoice& choice) {
  return fromUtf8(loshu::HeadingOf(loshu::CastChart(choice).chart()));
}

QImage chartImage(const loshu::ChartChoice& choice, QSize size) {
  ChartPicture picture;
  picture.fit(size, 1.0);
  picture.paint([&](loshu::ChartSurface& surface) { redraw(surface, choice, size); });
  return picture.image();
}

// Encoded whole before it is written, so that a failing device reports its own error.
QString writePng(QIODevice& out, const loshu::ChartChoice& choice, QSize size) {
  return writePngImage(out, chartImage(choice, size));
}

QString writePngImage(QIODevice& out, const QImage& image) {
  if (image.isNull()) return QStringLiteral("the picture is empty");
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG", kPngQuality)) return QStringLiteral("the PNG cannot be encoded");
  return writeAll(out, png.data());
}

QString writeSvg(QIODevice& out, const loshu::ChartChoice& choice, QSize size) {
  if (size.isEmpty()) return QStringLiteral("the picture is empty");
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kChartDpi);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(chartTitle(choice));
  svg.setDescription(QStringLiteral("挨星"));
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("the SVG cannot be drawn");
  PainterSurface surface;
  surface.setPainter(&painter);
  redraw(surface, choice, size);
  surface.setPainter(nullptr);
  if (!painter.end()) return QStringLiteral("the SVG cannot be drawn");
  return writeAll(out, withChartFonts(buffer.data()));
}

QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size) {
  return writePdf(out, charts, size,
                  QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                              QPageLayout::Millimeter));
}

QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size,
                 const QPageLayout& layout) {
  if (charts.Count() < 1) return QStringLiteral("there is no chart to write");
  if (size.isEmpty()) return QStringLiteral("the picture is empty");
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kPdfDpi);
  pdf.setPageLayout(layout);
  pdf.setCreator(QStringLiteral("flystar"));
  pdf.setTitle(charts.Count() == 1 ? chartTitle(charts.First()) : QStringLiteral("挨星"));
  QPainter painter;
  if (!painter.begin(&pdf)) return QStringLiteral("the PDF cannot be drawn");
  paintPages(painter, pdf, charts, size);
  if (!painter.end()) return QStringLiteral("the PDF cannot be drawn");
  QByteArray bytes = buffer.buffer();
  nameIdeographsNotRadicals(bytes);
  return writeAll(out, bytes);
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const loshu::ChartSeries& charts,
                QSize size) {
  size = chartPageSize(size);
  if (size.isEmpty()) return;
  QFont titleFont = chartFont();
  titleFont.setPointSize(kTitlePoints);
  const QFontMetrics title(titleFont, &device);
  const QRectF page(0, 0, device.width(), device.height());
  // The title on the first line, a blank line, and the chart in the rest of the page.
  const QRectF titleArea(page.left(), page.top(), page.width(), title.height());
  const QRectF chartArea = page.adjusted(0, 2.0 * title.height(), 0, 0);
  PainterSurface surface;
  bool first = true;
  charts.ForEach([&](const loshu::ChartChoice& choice) {
    if (!first) device.newPage();
    first = false;
    painter.setFont(titleFont);
    painter.setPen(Qt::black);  // black ink on white paper, as the chart
    painter.drawText(titleArea, Qt::AlignHCenter | Qt::AlignTop, chartTitle(choice));
    surface.setPainter(&painter);
    paintChart(painter, surface, choice, size, chartArea);
    surface.setPainter(nullptr);
    return true;
  });
}
