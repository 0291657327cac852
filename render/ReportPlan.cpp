/*
 * Prepares and paints the report's plan page. A case with no plan, or a plan that cannot be
 * decoded, yields no image. Otherwise the image goes to paintPlanPage under a left-aligned title.
 */
#include "ReportPlan.h"

#include <QCoreApplication>
#include <variant>

#include "PlanPicture.h"

std::optional<QImage> reportPlanImage(const ClientCase& clientCase) {
  if (!clientCase.plan) return std::nullopt;
  auto decoded = decodedPlan(*clientCase.plan);
  // The image is moved out of the variant rather than copied.
  if (auto* image = std::get_if<QImage>(&decoded)) return std::move(*image);
  return std::nullopt;
}

void paintReportPlan(QPainter& painter, const QRectF& page, const loshu::CastChart& cast,
                     const CasePlan& plan, const QImage& image) {
  paintPlanPage(painter, page, QCoreApplication::translate("ClientReport", "平面圖"), Qt::AlignLeft,
                cast, plan, image);
}
