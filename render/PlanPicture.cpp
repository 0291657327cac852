/*
 * Turns a case's stored plan bytes into the chart-over-plan picture that the window, the exported
 * files and the report show. The plan is decoded by decodedPlan. Every drawing then funnels into
 * the PainterSurface overload of paintPlanOverlay, which lends the surface the painter and
 * backdrop for a single DrawPlanOverlay call. paintPlanOverlayIn fits that drawing into an area,
 * and paintPlanPage puts a title band above it. The three writers render it as a PNG, an SVG or
 * one PDF page, and return their error text instead when decoding or drawing fails.
 */
#include "PlanPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "ChartExport.h"
#include "ChartFont.h"
#include "PainterSurface.h"
#include "PdfDocument.h"
#include "PlanOverlay.h"
#include "QtWorkarounds.h"
#include "SafeFile.h"
#include "TranslatedTerms.h"

namespace {

// The margin the A4 page is given on every side in the PDF.
constexpr qreal kPageMarginMm = 15;
constexpr int kTitlePoints = 14;
constexpr int kPngQuality = 60;  // as the chart's own PNGs

// The plan decoded for writing, or why not.
template <typename Write>
QString withDecoded(const CasePlan& plan, Write write) {
  // A decoding problem becomes the writer's own result, so `write` only ever sees an image that
  // decoded.
  auto decoded = decodedPlan(plan);
  if (const auto* problem = std::get_if<QString>(&decoded)) return *problem;
  return write(std::get<QImage>(decoded));
}

}  // namespace

std::variant<QImage, QString> decodedPlan(const CasePlan& plan) {
  // A null image here covers both empty bytes and bytes in no format Qt can read.
  QImage image = QImage::fromData(plan.image);
  if (image.isNull())
    return QCoreApplication::translate("PlanPicture",
                                       "the plan image is broken (it cannot be decoded)");
  return image;
}

void paintPlanOverlay(QPainter& painter, const loshu::CastChart& cast, const CasePlan& plan,
                      const QImage& image) {
  // The decoded image is its own backdrop, so the drawing's image pixels and the backdrop's pixels
  // coincide.
  paintPlanOverlay(painter, cast, plan, image, image.size());
}

void paintPlanOverlay(QPainter& painter, const loshu::CastChart& cast, const CasePlan& plan,
                      const QImage& backdrop, QSize imageSize) {
  // A fresh surface per call means fonts and measured texts are set up again each time; a live
  // view passes its own kept surface to the next overload instead.
  PainterSurface surface;
  paintPlanOverlay(surface, painter, cast, plan, backdrop, imageSize);
}

void paintPlanOverlay(PainterSurface& surface, QPainter& painter, const loshu::CastChart& cast,
                      const CasePlan& plan, const QImage& backdrop, QSize imageSize) {
  // The backdrop and painter are lent only for this one drawing and cleared after it, so the
  // surface holds no painter that may be gone by its next use.
  surface.setBackdrop(backdrop);
  surface.setPainter(&painter);
  loshu::DrawPlanOverlay(surface, cast, plan.placement, imageSize.width(), imageSize.height(),
                         translatedTerms());
  surface.setPainter(nullptr);
  surface.setBackdrop(QImage());
}

void paintPlanOverlayIn(QPainter& painter, const QRectF& area, const loshu::CastChart& cast,
                        const CasePlan& plan, const QImage& image) {
  if (image.isNull() || area.isEmpty()) return;
  // The smaller ratio keeps the proportions, e.g. a 1000×500 image in a 400×400 area gives
  // min(0.4, 0.8) = 0.4, a 400×200 picture.
  const qreal scale = std::min(area.width() / image.width(), area.height() / image.height());
  painter.save();
  // Centres the scaled image: in that example, with the area at (0,0), the origin moves to (0,
  // 100), leaving 100 units above and below.
  painter.translate(area.center().x() - image.width() * scale / 2,
                    area.center().y() - image.height() * scale / 2);
  painter.scale(scale, scale);
  // The clip is in image pixels, since it follows the scale, so halos or texts reaching past the
  // plan's edge stay off the rest of the page.
  painter.setClipRect(QRect(QPoint(0, 0), image.size()));
  paintPlanOverlay(painter, cast, plan, image);
  // Restoring drops the translate, scale and clip, so the caller's painter is left as it was
  // handed in.
  painter.restore();
}

QImage planOverlayImage(const loshu::CastChart& cast, const CasePlan& plan, const QImage& image) {
  // RGB32 has no alpha, and the white fill gives the picture a defined colour wherever the overlay
  // does not paint.
  QImage picture(image.size(), QImage::Format_RGB32);
  picture.setDotsPerMeterX(kDotsPerMeterAtChartDpi);
  picture.setDotsPerMeterY(kDotsPerMeterAtChartDpi);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  paintPlanOverlay(painter, cast, plan, image);
  // The painter is ended before the picture is returned, so all drawing is finished in it.
  painter.end();
  return picture;
}

QString writePlanPng(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan) {
  return withDecoded(plan, [&](const QImage& image) {
    QBuffer png;
    // The PNG is encoded into memory first, so a failed encoding writes nothing to `out`.
    png.open(QIODevice::WriteOnly);
    if (!planOverlayImage(cast, plan, image).save(&png, "PNG", kPngQuality))
      return QCoreApplication::translate("ChartExport", "the PNG cannot be encoded");
    return writeAll(out, png.data());
  });
}

QString writePlanSvg(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan) {
  return withDecoded(plan, [&](const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kChartDpi);
    // Size and view box both equal the image's pixels, so the overlay's image-pixel coordinates
    // map one to one onto SVG units.
    svg.setSize(image.size());
    svg.setViewBox(QRect(QPoint(0, 0), image.size()));
    svg.setTitle(chartTitle(cast));
    QPainter painter;
    if (!painter.begin(&svg))
      return QCoreApplication::translate("ChartExport", "the SVG cannot be drawn");
    paintPlanOverlay(painter, cast, plan, image);
    if (!painter.end())
      return QCoreApplication::translate("ChartExport", "the SVG cannot be drawn");
    // The font patch works on the finished document, which is why the SVG is generated into a
    // buffer rather than straight into `out`.
    return writeAll(out, withChartFonts(buffer.data()));
  });
}

void paintPlanPage(QPainter& painter, const QRectF& page, const QString& title,
                   Qt::Alignment alignment, const loshu::CastChart& cast, const CasePlan& plan,
                   const QImage& image) {
  painter.save();
  QFont font = chartFont();
  font.setPointSize(kTitlePoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The title band is two lines of the title font high, with the title vertically centred in it.
  const qreal titleHeight = painter.fontMetrics().height() * 2;
  painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                   alignment | Qt::AlignVCenter, title);
  // Restored before the plan is drawn, so the title's font and pen do not carry into the overlay;
  // the plan gets the page below the band.
  painter.restore();
  paintPlanOverlayIn(painter, page.adjusted(0, titleHeight, 0, 0), cast, plan, image);
}

QString writePlanPdf(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan) {
  return withDecoded(plan, [&](const QImage& image) {
    const QString title = chartTitle(cast);
    return writePdfDocument(
        out, a4Portrait(kPageMarginMm), title, [&](QPainter& painter, QPdfWriter& writer) {
          // The page rectangle is the layout's printable area at kPdfDpi, taken from the origin.
          const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kPdfDpi).size());
          paintPlanPage(painter, page, title, Qt::AlignHCenter, cast, plan, image);
        });
  });
}
