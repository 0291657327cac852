#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlanGeometry.h"

namespace {

using namespace loshu;

// A square plan 300 pixels a side with the chart cast from its middle: the sectors' centre box
// is then the middle third, 100 to 200 both ways, like the grid's middle cell.
constexpr PlanRect kSquare{0, 0, 300, 300};
constexpr PlanPoint kMiddle{150, 150};

PlanPlacement Plan(PlanMethod method, double upBearing, PlanPoint centre = kMiddle) {
  return {kSquare, centre, upBearing, method};
}

struct PointCase {
  PlanMethod method;
  double upBearing;
  PlanPoint point;
  int palace;
  const char* why;
};

// Worked by hand: a point's bearing is the image's up bearing plus its angle clockwise from up
// as seen from the centre (or, on the grid, its cell's); the sectors are 45° wide round north
// (337.5° to 22.5°), clockwise 坎1 艮8 震3 巽4 離9 坤2 兌7 乾6.
const PointCase kPoints[] = {
    // Sectors, up to the north.
    {PlanMethod::Sectors, 0, {150, 20}, 1, "straight up: 0°, north"},
    {PlanMethod::Sectors, 0, {150, 280}, 9, "straight down: 180°, south"},
    {PlanMethod::Sectors, 0, {280, 150}, 3, "right: 90°, east"},
    {PlanMethod::Sectors, 0, {20, 150}, 7, "left: 270°, west"},
    {PlanMethod::Sectors, 0, {280, 20}, 8, "up and right alike: 45°, north-east"},
    {PlanMethod::Sectors, 0, {20, 280}, 2, "down and left alike: 225°, south-west"},
    {PlanMethod::Sectors, 0, {150, 150}, 5, "the centre itself"},
    {PlanMethod::Sectors, 0, {120, 180}, 5, "inside the centre box"},
    {PlanMethod::Sectors, 0, {200, 150}, 5, "on the centre box's edge"},
    {PlanMethod::Sectors, 0, {201, 150}, 3, "just past the centre box"},
    {PlanMethod::Sectors, 0, {300, 150}, 3, "on the outline's edge"},
    {PlanMethod::Sectors, 0, {301, 150}, 0, "outside the outline"},
    {PlanMethod::Sectors, 0, {150, -1}, 0, "above the outline"},
    // Up at 22.5°: the axes fall on the sectors' boundaries, and go clockwise.
    {PlanMethod::Sectors, 22.5, {150, 20}, 8, "22.5°: north | north-east"},
    {PlanMethod::Sectors, 22.5, {150, 280}, 2, "202.5°: south | south-west"},
    {PlanMethod::Sectors, 22.5, {20, 150}, 6, "292.5°: west | north-west"},
    {PlanMethod::Sectors, 337.5, {150, 20}, 1, "337.5°: north-west | north"},
    {PlanMethod::Sectors, 337.5, {280, 150}, 3, "67.5°: north-east | east"},
    // Up to the east, and to 200°.
    {PlanMethod::Sectors, 90, {150, 20}, 3, "90°, east"},
    {PlanMethod::Sectors, 90, {20, 150}, 1, "270° + 90°: north"},
    {PlanMethod::Sectors, 90, {150, 280}, 7, "180° + 90°: west"},
    {PlanMethod::Sectors, 200, {150, 20}, 9, "200°, south"},
    {PlanMethod::Sectors, 200, {280, 20}, 2, "45° + 200° = 245°, south-west"},
    // The grid, up to the north: the cells of the square, 100 pixels each.
    {PlanMethod::Grid, 0, {150, 50}, 1, "top middle: north"},
    {PlanMethod::Grid, 0, {50, 50}, 6, "top left: north-west"},
    {PlanMethod::Grid, 0, {250, 250}, 4, "bottom right: south-east"},
    {PlanMethod::Grid, 0, {150, 150}, 5, "the middle cell"},
    {PlanMethod::Grid, 0, {100, 50}, 1, "on the line x = 100: the cell right of it"},
    {PlanMethod::Grid, 0, {99.5, 50}, 6, "just left of that line"},
    {PlanMethod::Grid, 0, {150, 200}, 9, "on the line y = 200: the cell below it"},
    {PlanMethod::Grid, 0, {300, 300}, 4, "the outline's bottom-right corner: the last cell"},
    {PlanMethod::Grid, 0, {0, 0}, 6, "the outline's top-left corner"},
    {PlanMethod::Grid, 0, {-0.5, 0}, 0, "outside the outline"},
    // Turned: each cell takes the nearest of the eight; halfway goes clockwise.
    {PlanMethod::Grid, 22.5, {150, 50}, 8, "top middle at 22.5°, halfway: north-east"},
    {PlanMethod::Grid, 22.5, {50, 150}, 6, "left middle at 292.5°, halfway: north-west"},
    {PlanMethod::Grid, 30, {150, 50}, 8, "top middle at 30°: north-east, 15° off"},
    {PlanMethod::Grid, 30, {250, 150}, 4, "right middle at 120°: south-east"},
    {PlanMethod::Grid, 30, {50, 250}, 7, "bottom left at 255°: west"},
    {PlanMethod::Grid, 180, {150, 50}, 9, "top middle at 180°: south"},
    {PlanMethod::Grid, 180, {150, 250}, 1, "bottom middle at 0°: north"},
};

TEST(PlanGeometry, EachPointLiesInThePalaceOfItsBearing) {
  for (const PointCase& c : kPoints) {
    EXPECT_EQ(PalaceOnPlan(Plan(c.method, c.upBearing), c.point), c.palace)
        << c.why << " (up " << c.upBearing << "°)";
  }
}

// Twice the signed area, by the shoelace formula.
double Area(const PlanPolygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PlanPoint& a = polygon[i];
    const PlanPoint& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

double AreaOf(const std::vector<PlanPolygon>& polygons) {
  double area = 0;
  for (const PlanPolygon& polygon : polygons) area += Area(polygon);
  return area;
}

bool Inside(const PlanPolygon& polygon, PlanPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const PlanPoint& a = polygon[i];
    const PlanPoint& b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// By hand, sectors round the middle of the square, up to the north: the centre box is 100 x
// 100. The northern sector is the triangle from the centre to the top edge, 150 high and
// 2 × 150 tan 22.5° wide, less its part inside the box, 50 high: (150² − 50²) tan 22.5°. East,
// south and west are the same; the four diagonal sectors share what is left of the 80,000 the
// box leaves.
TEST(PlanGeometry, SectorsRoundTheMiddleHaveTheAreasWorkedByHand) {
  const PlanPlacement plan = Plan(PlanMethod::Sectors, 0);
  const double straight = (150.0 * 150 - 50.0 * 50) * std::tan(22.5 * 3.14159265358979323846 / 180);
  const double diagonal = (80000 - 4 * straight) / 4;
  EXPECT_NEAR(AreaOf(PalaceAreaOnPlan(plan, 5)), 10000, 1e-6);
  for (const int palaceNo : {1, 3, 7, 9}) {
    EXPECT_NEAR(AreaOf(PalaceAreaOnPlan(plan, palaceNo)), straight, 1e-6) << palaceNo;
  }
  for (const int palaceNo : {2, 4, 6, 8}) {
    EXPECT_NEAR(AreaOf(PalaceAreaOnPlan(plan, palaceNo)), diagonal, 1e-6) << palaceNo;
  }
  // The north: the box's top edge between its rays, then the outline's.
  const std::vector<PlanPolygon> north = PalaceAreaOnPlan(plan, 1);
  ASSERT_EQ(north.size(), 1u);
  EXPECT_EQ(north.front().size(), 4u) << "a trapezium";
}

TEST(PlanGeometry, GridCellsAreThePalacesAreas) {
  const std::vector<PlanPolygon> north = PalaceAreaOnPlan(Plan(PlanMethod::Grid, 0), 1);
  ASSERT_EQ(north.size(), 1u);
  EXPECT_EQ(north.front(), (PlanPolygon{{100, 0}, {200, 0}, {200, 100}, {100, 100}}));
  const std::vector<PlanPolygon> turned = PalaceAreaOnPlan(Plan(PlanMethod::Grid, 180), 1);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_EQ(turned.front(), (PlanPolygon{{100, 200}, {200, 200}, {200, 300}, {100, 300}}));
}

// Near the west wall the centre box reaches past the outline: the west has no room left, and
// gives no polygon. From (20, 150) every point left of the centre and inside the outline lies
// within 20 pixels across and the box reaches 50 up and down, so the rays of 247.5° to 292.5°
// leave the box where they leave the outline.
TEST(PlanGeometry, APalaceWithNoRoomInsideTheOutlineHasNoArea) {
  const PlanPlacement plan = Plan(PlanMethod::Sectors, 0, {20, 150});
  EXPECT_TRUE(PalaceAreaOnPlan(plan, 7).empty());
  EXPECT_NEAR(AreaOf(PalaceAreaOnPlan(plan, 5)), 70 * 100, 1e-6) << "the box cut at the wall";
}

// Whatever the placement, the nine areas cover the outline once, and a point well inside one
// lies in the palace whose area it is.
TEST(PlanGeometry, TheAreasCoverTheOutlineAndAgreeWithThePoints) {
  const PlanPlacement plans[] = {
      Plan(PlanMethod::Sectors, 0),
      Plan(PlanMethod::Sectors, 30),
      Plan(PlanMethod::Sectors, 22.5, {60, 250}),
      {{100, 50, 800, 700}, {480, 420}, 30, PlanMethod::Sectors},
      {{100, 50, 800, 700}, {120, 60}, 301.7, PlanMethod::Sectors},
      Plan(PlanMethod::Grid, 30),
      {{100, 50, 800, 700}, {480, 420}, 22.5, PlanMethod::Grid},
  };
  for (const PlanPlacement& plan : plans) {
    SCOPED_TRACE(std::to_string(plan.upBearing) + "° from " + std::to_string(plan.centre.x) + "," +
                 std::to_string(plan.centre.y));
    double total = 0;
    std::vector<std::vector<PlanPolygon>> areas(10);
    for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
      areas[static_cast<std::size_t>(palaceNo)] = PalaceAreaOnPlan(plan, palaceNo);
      total += AreaOf(areas[static_cast<std::size_t>(palaceNo)]);
      for (const PlanPolygon& polygon : areas[static_cast<std::size_t>(palaceNo)]) {
        for (const PlanPoint& corner : polygon) {
          EXPECT_TRUE(plan.rect.Holds(
              {std::round(corner.x * 1e6) / 1e6, std::round(corner.y * 1e6) / 1e6}));
        }
      }
    }
    EXPECT_NEAR(total, plan.rect.width * plan.rect.height, 1e-6);
    // Points on a fine lattice, off every boundary the placements above draw.
    for (double x = plan.rect.left + 3.37; x < plan.rect.Right(); x += 7.91) {
      for (double y = plan.rect.top + 2.13; y < plan.rect.Bottom(); y += 8.53) {
        const int palaceNo = PalaceOnPlan(plan, {x, y});
        int holders = 0;
        bool ownHolds = false;
        for (int p = 1; p <= 9; ++p) {
          for (const PlanPolygon& polygon : areas[static_cast<std::size_t>(p)]) {
            if (Inside(polygon, {x, y})) {
              ++holders;
              ownHolds = ownHolds || p == palaceNo;
            }
          }
        }
        EXPECT_EQ(holders, 1) << x << "," << y;
        EXPECT_TRUE(ownHolds) << x << "," << y << " in " << palaceNo;
      }
    }
  }
}

}  // namespace
