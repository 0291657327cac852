#pragma once

#include <QImage>
#include <QRectF>
#include <optional>

#include "CastChart.h"
#include "CasePlan.h"
#include "ClientCase.h"

class QPainter;

// The case's floor plan decoded for its report; nothing for a case without a plan, or whose
// image cannot be decoded (the report then goes without the plan's page).
std::optional<QImage> reportPlanImage(const ClientCase& clientCase);

// The report's floor plan on `page`: the plan under its title with the chart laid over it
// (paintPlanOverlayIn), fitted to the page as vectors over the embedded image.
void paintReportPlan(QPainter& painter, const QRectF& page, const loshu::CastChart& cast,
                     const CasePlan& plan, const QImage& image);
