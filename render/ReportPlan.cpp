#include "ReportPlan.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <variant>

#include "ChartFont.h"
#include "PlanPicture.h"

namespace {

constexpr int kTitlePoints = 14;

}  // namespace

std::optional<QImage> reportPlanImage(const ClientCase& clientCase) {
  if (!clientCase.plan) return std::nullopt;
  auto decoded = decodedPlan(*clientCase.plan);
  if (auto* image = std::get_if<QImage>(&decoded)) return std::move(*image);
  return std::nullopt;
}

void paintReportPlan(QPainter& painter, const QRectF& page, const loshu::CastChart& cast,
                     const CasePlan& plan, const QImage& image) {
  painter.save();
  QFont font = chartFont();
  font.setPointSize(kTitlePoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const qreal titleHeight = painter.fontMetrics().height() * 2;
  painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("ClientReport", "平面圖"));
  painter.restore();
  paintPlanOverlayIn(painter, page.adjusted(0, titleHeight, 0, 0), cast, plan, image);
}
