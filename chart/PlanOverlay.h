#pragma once

#include "CastChart.h"
#include "ChartSurface.h"
#include "PlanGeometry.h"
#include "Wording.h"

namespace loshu {

// How large the overlay's parts are on a plan: all grow with the building's outline, so a
// scanned plan of any resolution reads alike.
struct PlanOverlayLayout {
  int fontSize = 0;     // the palaces' texts, in points
  int cellSize = 0;     // the square each palace's texts are laid out in, as a chart's cell
  int lineWidth = 0;    // the palace boundaries, in pixels
  int arrowLength = 0;  // the north arrow
};

PlanOverlayLayout PlanOverlayLayoutFor(const PlanRect& rect) noexcept;

// Where a palace's texts stand on the plan: the middle of the largest of its areas (the
// centroid of that polygon), nothing when the palace has no area on the plan.
struct PlanLabelPlace {
  bool shown = false;
  PlanPoint at;
};
PlanLabelPlace PalaceLabelOnPlan(const PlanPlacement& plan, int palaceNo);

// The chart laid over the building's floor plan, on a surface in the plan image's pixels
// (imageWidth x imageHeight): the plan itself (the surface's backdrop), each palace's boundary
// on a white halo, a north arrow in the image's top-right corner, and in each palace, on a white
// box, its direction, trigram, period star, year star and mountain and facing stars, drawn by
// the chart's own palace drawing in the chart's colours (and the marked month's star when the
// choice marks one). The texts are shown in `words`.
void DrawPlanOverlay(ChartSurface& surface, const CastChart& cast, const PlanPlacement& plan,
                     int imageWidth, int imageHeight, const Wording& words = ChartTerms());

// The overlay's parts, each as DrawPlanOverlay draws it, for a view that draws some of them
// alone while the placement is dragged about:
// - every palace's boundary, as a chart's thin line without its halo, an edge two palaces share
//   drawn once;
void DrawPlanBoundaryLines(ChartSurface& surface, const PlanPlacement& plan);
// - the north arrow for the image's up bearing, in the top-right corner of an image `imageWidth`
//   pixels wide, its middle at PlanNorthArrowPlace;
PlanPoint PlanNorthArrowPlace(const PlanOverlayLayout& layout, int imageWidth) noexcept;
void DrawPlanNorthArrow(ChartSurface& surface, double upBearing, const PlanOverlayLayout& layout,
                        int imageWidth, const Wording& words = ChartTerms());
// - one palace's texts on their white box, centred on `middle` (a PalaceLabelOnPlan), laid out
//   as `layout` says.
void DrawPlanPalaceTexts(ChartSurface& surface, const TPalace& palace, PlanPoint middle,
                         const PlanOverlayLayout& layout, const Wording& words = ChartTerms());

}  // namespace loshu
