#include "ReportPlan.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <variant>

#include "ChartFont.h"
#include "PlanPicture.h"

namespace {

constexpr int kTitlePoints = 14;

}  // namespace

void paintReportPlan(QPainter& painter, QPdfWriter& pdf, const ClientCase& clientCase,
                     const loshu::CastChart& cast) {
  if (!clientCase.plan) return;
  auto decoded = decodedPlan(*clientCase.plan);
  if (!std::holds_alternative<QImage>(decoded)) return;
  pdf.newPage();
  const QRectF page(0, 0, pdf.width(), pdf.height());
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
  paintPlanOverlayIn(painter, page.adjusted(0, titleHeight, 0, 0), cast, *clientCase.plan,
                     std::get<QImage>(decoded));
}
