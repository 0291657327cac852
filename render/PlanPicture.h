#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <variant>

#include "CasePlan.h"
#include "CastChart.h"

class QIODevice;
class QPainter;
class PainterSurface;

// The chart laid over a case's floor plan (loshu::DrawPlanOverlay), as the window, the files
// and the report show it.

// The plan's picture decoded from its bytes, or why it cannot be ("the plan image is broken").
std::variant<QImage, QString> decodedPlan(const CasePlan& plan);

// Paints the overlay on `painter`, whose coordinates are the plan image's pixels; `image` is
// the plan decoded.
void paintPlanOverlay(QPainter& painter, const loshu::CastChart& cast, const CasePlan& plan,
                      const QImage& image);
// The same over `backdrop` standing for the plan image of `imageSize` pixels: a copy of it
// already scaled to the device, which a live view keeps so as not to scale the whole plan at
// every redraw.
void paintPlanOverlay(QPainter& painter, const loshu::CastChart& cast, const CasePlan& plan,
                      const QImage& backdrop, QSize imageSize);
// The same through a surface the caller keeps from one paint to the next, its fonts and
// measured texts ready.
void paintPlanOverlay(PainterSurface& surface, QPainter& painter, const loshu::CastChart& cast,
                      const CasePlan& plan, const QImage& backdrop, QSize imageSize);
// The same scaled to fit `area` (centred, keeping its proportions), as vectors over the image.
void paintPlanOverlayIn(QPainter& painter, const QRectF& area, const loshu::CastChart& cast,
                        const CasePlan& plan, const QImage& image);

// A page of the plan: `title` on a line of its own at the top of `page`, aligned as asked, and
// the overlay fitted below it (paintPlanOverlayIn).
void paintPlanPage(QPainter& painter, const QRectF& page, const QString& title,
                   Qt::Alignment alignment, const loshu::CastChart& cast, const CasePlan& plan,
                   const QImage& image);

// The overlay at the image's own size, 96 dpi.
QImage planOverlayImage(const loshu::CastChart& cast, const CasePlan& plan, const QImage& image);

// The overlay written as a PNG at the image's own size, an SVG of the image's size, or an A4
// PDF page under the chart's title; each gives why it could not write, or an empty text.
QString writePlanPng(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan);
QString writePlanSvg(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan);
QString writePlanPdf(QIODevice& out, const loshu::CastChart& cast, const CasePlan& plan);
