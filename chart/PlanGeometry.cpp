#include "PlanGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "LoShu.h"
#include "Orientation.h"

namespace loshu {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
// A bearing this close to a boundary lies on it: a point worked out to lie exactly on one is
// not sent either way by the rounding of the angle's arithmetic.
constexpr double kOnBoundary = 1e-9;
// Lengths this close are the same, in pixels.
constexpr double kSamePlace = 1e-7;

double Normalized(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

// The compass bearing of `to` seen from `from`, on an image whose up points to upBearing.
double BearingOf(PlanPoint from, PlanPoint to, double upBearing) {
  const double onImage = std::atan2(to.x - from.x, from.y - to.y) / kDegree;  // clockwise from up
  return Normalized(upBearing + onImage);
}

// The outer palace of the 45° sector that holds `bearing`, north from 337.5° to 22.5°; a
// bearing on a boundary belongs to the sector clockwise of it.
int SectorPalace(double bearing) {
  double steps = Normalized(bearing + 22.5) / 45;
  if (const double nearest = std::round(steps); std::abs(steps - nearest) < kOnBoundary / 45) {
    steps = nearest;
  }
  const auto sector = static_cast<std::size_t>(std::floor(steps)) % kCompassRing.size();
  return kCompassRing[sector];
}

// The direction of the outer grid cells from the middle one on the image, clockwise from up, by
// row and column.
constexpr std::array<std::array<double, 3>, 3> kCellAngles{{
    {315, 0, 45},
    {270, 0, 90},
    {225, 180, 135},
}};

// The column or row (0 to 2) of a third of `length` from `start` that holds `at`; a line between
// two goes to the later one, the far edge to the last.
int ThirdOf(double at, double start, double length) {
  const int third = static_cast<int>(std::floor((at - start) * 3 / length));
  return std::clamp(third, 0, 2);
}

int GridPalace(const PlanPlacement& plan, int column, int row) {
  if (column == 1 && row == 1) return kCentre;
  return SectorPalace(plan.upBearing +
                      kCellAngles[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// An axis-aligned box, edges included.
struct Box {
  double left;
  double top;
  double right;
  double bottom;

  bool IsEmpty() const noexcept { return right <= left || bottom <= top; }
  PlanPolygon Corners() const {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  }
};

Box BoxOf(const PlanRect& rect) { return {rect.left, rect.top, rect.Right(), rect.Bottom()}; }

Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The sectors' centre palace: a third of the outline's width and height round the centre.
Box CentreBox(const PlanPlacement& plan) {
  const double halfWidth = plan.rect.width / 6;
  const double halfHeight = plan.rect.height / 6;
  return {plan.centre.x - halfWidth, plan.centre.y - halfHeight, plan.centre.x + halfWidth,
          plan.centre.y + halfHeight};
}

// The way from the centre at `angle` degrees clockwise from the image's up.
PlanPoint Direction(double angle) {
  return {std::sin(angle * kDegree), -std::cos(angle * kDegree)};
}

// How far from `from`, inside `box`, a ray along `direction` leaves the box.
double ExitDistance(PlanPoint from, PlanPoint direction, const Box& box) {
  double distance = std::numeric_limits<double>::infinity();
  if (direction.x > 0) distance = std::min(distance, (box.right - from.x) / direction.x);
  if (direction.x < 0) distance = std::min(distance, (box.left - from.x) / direction.x);
  if (direction.y > 0) distance = std::min(distance, (box.bottom - from.y) / direction.y);
  if (direction.y < 0) distance = std::min(distance, (box.top - from.y) / direction.y);
  return std::max(distance, 0.0);
}

PlanPoint Along(PlanPoint from, double angle, const Box& box) {
  const PlanPoint direction = Direction(angle);
  const double distance = ExitDistance(from, direction, box);
  return {from.x + distance * direction.x, from.y + distance * direction.y};
}

bool Near(PlanPoint a, PlanPoint b) {
  return std::abs(a.x - b.x) < kSamePlace && std::abs(a.y - b.y) < kSamePlace;
}

// The corners in order without repeats and without corners in the middle of a straight side.
PlanPolygon Tidied(const PlanPolygon& corners) {
  PlanPolygon unique;
  for (const PlanPoint& p : corners) {
    if (unique.empty() || !Near(unique.back(), p)) unique.push_back(p);
  }
  while (unique.size() > 1 && Near(unique.front(), unique.back())) unique.pop_back();
  PlanPolygon tidy;
  const std::size_t n = unique.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint& before = unique[(i + n - 1) % n];
    const PlanPoint& at = unique[i];
    const PlanPoint& after = unique[(i + 1) % n];
    const double cross =
        (at.x - before.x) * (after.y - at.y) - (at.y - before.y) * (after.x - at.x);
    if (std::abs(cross) > kSamePlace) tidy.push_back(at);
  }
  return tidy;
}

// A sector from `from` to `to` degrees on the image (clockwise from up), between the outline
// and the centre box. Seen from the centre, each ray from it crosses the box's edge and then the
// outline's, both straight between the angles of their corners; the sector's area lies
// between the two wherever the outline is the farther.
std::vector<PlanPolygon> SectorArea(PlanPoint centre, double from, double to, const Box& outline,
                                    const Box& inner) {
  std::vector<double> angles{from, to};
  for (const Box* box : {&outline, &inner}) {
    for (const PlanPoint& corner : box->Corners()) {
      if (Near(corner, centre)) continue;
      double angle = std::atan2(corner.x - centre.x, centre.y - corner.y) / kDegree;
      while (angle < from) angle += 360;
      while (angle >= from + 360) angle -= 360;
      if (angle < to) angles.push_back(angle);
    }
  }
  std::sort(angles.begin(), angles.end());
  std::vector<PlanPolygon> areas;
  std::vector<double> run;  // the angles of the piece being gathered
  const auto close = [&] {
    if (run.size() < 2) {
      run.clear();
      return;
    }
    PlanPolygon corners;
    for (const double angle : run) corners.push_back(Along(centre, angle, outline));
    for (auto angle = run.rbegin(); angle != run.rend(); ++angle) {
      corners.push_back(Along(centre, *angle, inner));
    }
    if (PlanPolygon tidy = Tidied(corners); tidy.size() >= 3) areas.push_back(std::move(tidy));
    run.clear();
  };
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const double middle = (angles[i] + angles[i + 1]) / 2;
    const PlanPoint direction = Direction(middle);
    const bool open =
        angles[i + 1] - angles[i] > kOnBoundary &&
        ExitDistance(centre, direction, outline) - ExitDistance(centre, direction, inner) >
            kSamePlace;
    if (open) {
      if (run.empty()) run.push_back(angles[i]);
      run.push_back(angles[i + 1]);
    } else {
      close();
    }
  }
  close();
  return areas;
}

}  // namespace

int PalaceOnPlan(const PlanPlacement& plan, PlanPoint point) noexcept {
  if (!plan.rect.Holds(point)) return 0;
  if (plan.method == PlanMethod::Grid) {
    return GridPalace(plan, ThirdOf(point.x, plan.rect.left, plan.rect.width),
                      ThirdOf(point.y, plan.rect.top, plan.rect.height));
  }
  const Box centre = CentreBox(plan);
  if (centre.left <= point.x && point.x <= centre.right && centre.top <= point.y &&
      point.y <= centre.bottom) {
    return kCentre;
  }
  return SectorPalace(BearingOf(plan.centre, point, plan.upBearing));
}

std::vector<PlanPolygon> PalaceAreaOnPlan(const PlanPlacement& plan, int palaceNo) {
  const Box outline = BoxOf(plan.rect);
  if (!IsPalace(palaceNo) || outline.IsEmpty()) return {};
  if (plan.method == PlanMethod::Grid) {
    const double w = plan.rect.width / 3;
    const double h = plan.rect.height / 3;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (GridPalace(plan, column, row) != palaceNo) continue;
        const double left = plan.rect.left + column * w;
        const double top = plan.rect.top + row * h;
        // The last cells end on the outline itself, whatever the thirds' rounding.
        const double right = column == 2 ? plan.rect.Right() : left + w;
        const double bottom = row == 2 ? plan.rect.Bottom() : top + h;
        return {Box{left, top, right, bottom}.Corners()};
      }
    }
    return {};
  }
  const Box inner = Intersection(CentreBox(plan), outline);
  if (palaceNo == kCentre) {
    if (inner.IsEmpty()) return {};
    return {inner.Corners()};
  }
  const auto place = std::find(kCompassRing.begin(), kCompassRing.end(), palaceNo);
  const double fromBearing = static_cast<double>(place - kCompassRing.begin()) * 45 - 22.5;
  const double from = fromBearing - plan.upBearing;
  return SectorArea(plan.centre, from, from + 45, outline, inner);
}

}  // namespace loshu
