#pragma once

#include "CastChart.h"
#include "ClientCase.h"

class QPainter;
class QPdfWriter;

// The report's floor plan: for a case with a plan, a page of its own after the others, the plan
// under its title with the chart laid over it (paintPlanOverlayIn), fitted to the page as
// vectors over the embedded image; nothing for a case without one, or whose image cannot be
// decoded.
void paintReportPlan(QPainter& painter, QPdfWriter& pdf, const ClientCase& clientCase,
                     const loshu::CastChart& cast);
