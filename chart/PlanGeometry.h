#pragma once

#include <vector>

// Where the nine palaces lie on a building's floor plan: which palace a point of the plan falls
// in, and each palace's area as polygons. All in the plan image's pixels, x to the right and y
// down; bearings in degrees clockwise from north.
namespace loshu {

struct PlanPoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const PlanPoint& a, const PlanPoint& b) noexcept {
    return a.x == b.x && a.y == b.y;
  }
};

// The building's outline box on the image.
struct PlanRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const noexcept { return left + width; }
  double Bottom() const noexcept { return top + height; }
  // Edges included.
  bool Holds(PlanPoint p) const noexcept {
    return left <= p.x && p.x <= Right() && top <= p.y && p.y <= Bottom();
  }

  friend bool operator==(const PlanRect& a, const PlanRect& b) noexcept {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};

// How the palaces are cut out of the plan.
enum class PlanMethod {
  // Eight 45° sectors seen from the centre, north from 337.5° to 22.5°, round a centre palace
  // that is the box of a third of the outline's width and height centred on the centre.
  Sectors,
  // The outline cut into 3 x 3 along the image's axes: the middle cell the centre palace, each
  // outer cell the palace of its direction from the middle, turned by the image's bearing.
  Grid,
};

// How the chart is laid on the plan.
struct PlanPlacement {
  PlanRect rect;     // the building's outline
  PlanPoint centre;  // where the chart is cast from (立極), inside rect
  double upBearing;  // the compass bearing the image's up points to, 0 to below 360
  PlanMethod method;

  friend bool operator==(const PlanPlacement& a, const PlanPlacement& b) noexcept {
    return a.rect == b.rect && a.centre == b.centre && a.upBearing == b.upBearing &&
           a.method == b.method;
  }
  friend bool operator!=(const PlanPlacement& a, const PlanPlacement& b) noexcept {
    return !(a == b);
  }
};

// The palace (1 to 9) a point of the plan lies in; 0 outside rect. A point on a boundary
// between two outer palaces goes to the one clockwise of it (22.5° is north-east's), as does a
// grid cell's direction halfway between two of the eight. The sectors' centre box holds its
// edges; a grid line belongs to the cell right of or below it, rect's right and bottom edges
// to the cells along them.
int PalaceOnPlan(const PlanPlacement& plan, PlanPoint point) noexcept;

// A simple polygon, its corners in order, not closed by repeating the first.
using PlanPolygon = std::vector<PlanPoint>;

// The area of palace palaceNo (1 to 9) on the plan: the polygons, inside rect, that together
// cover the points PalaceOnPlan gives it (up to their boundaries). None where the palace has no
// area inside rect; more than one where rect cuts its area apart.
std::vector<PlanPolygon> PalaceAreaOnPlan(const PlanPlacement& plan, int palaceNo);

}  // namespace loshu
