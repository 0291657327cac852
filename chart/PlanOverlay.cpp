#include "PlanOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LoPan.h"
#include "LoShu.h"

namespace loshu {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The chart's own proportion of cell to text, 157 pixels to 8 points.
constexpr double kCellPerPoint = 157.0 / 8;

int Rounded(double v) { return static_cast<int>(std::lround(v)); }

SurfacePoint OnSurface(PlanPoint p) { return {Rounded(p.x), Rounded(p.y)}; }

std::vector<SurfacePoint> OnSurface(const PlanPolygon& polygon) {
  std::vector<SurfacePoint> corners;
  corners.reserve(polygon.size());
  for (const PlanPoint& p : polygon) corners.push_back(OnSurface(p));
  return corners;
}

// Twice the signed area of a polygon, and its centroid (the shoelace formula).
struct AreaCentroid {
  double area = 0;
  PlanPoint centroid;
};
AreaCentroid AreaAndCentroid(const PlanPolygon& polygon) {
  double twiceArea = 0;
  double cx = 0;
  double cy = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PlanPoint& a = polygon[i];
    const PlanPoint& b = polygon[(i + 1) % polygon.size()];
    const double cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    cx += (a.x + b.x) * cross;
    cy += (a.y + b.y) * cross;
  }
  if (std::abs(twiceArea) < 1e-9) return {};
  return {std::abs(twiceArea) / 2, {cx / (3 * twiceArea), cy / (3 * twiceArea)}};
}

// Each palace's area, by palace number less one: worked out once for a drawing.
using PalaceAreas = std::array<std::vector<PlanPolygon>, 9>;

PalaceAreas AreasOf(const PlanPlacement& plan) {
  PalaceAreas areas;
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    areas[static_cast<std::size_t>(palaceNo - 1)] = PalaceAreaOnPlan(plan, palaceNo);
  }
  return areas;
}

PlanLabelPlace LabelOf(const std::vector<PlanPolygon>& area) {
  PlanLabelPlace place;
  double largest = 0;
  for (const PlanPolygon& polygon : area) {
    const AreaCentroid found = AreaAndCentroid(polygon);
    if (found.area > largest) {
      largest = found.area;
      place = {true, found.centroid};
    }
  }
  return place;
}

// A straight line from (x, y) to (x, y), its ends in order.
using Segment = std::array<int, 4>;

// The palaces' boundaries as few straight lines: neighbouring palaces share their edges, each
// drawn once whichever way it runs, and the pieces of the outline's and the centre palace's
// sides, cut where the palaces meet them, joined again.
std::vector<Segment> BoundaryLines(const PlanPlacement& plan) {
  std::set<Segment> edges;
  for (const std::vector<PlanPolygon>& area : AreasOf(plan)) {
    for (const PlanPolygon& polygon : area) {
      const std::vector<SurfacePoint> corners = OnSurface(polygon);
      for (std::size_t i = 0; i < corners.size(); ++i) {
        const SurfacePoint a = corners[i];
        const SurfacePoint b = corners[(i + 1) % corners.size()];
        if (a.x == b.x && a.y == b.y) continue;
        edges.insert(std::tie(a.x, a.y) < std::tie(b.x, b.y) ? Segment{a.x, a.y, b.x, b.y}
                                                             : Segment{b.x, b.y, a.x, a.y});
      }
    }
  }
  // Sorted, the pieces of one side follow each other: a horizontal one by its row and left end,
  // a vertical one by its column and top.
  std::vector<Segment> lines;
  const auto join = [&lines](const Segment& piece, bool horizontal) {
    if (!lines.empty()) {
      Segment& last = lines.back();
      const bool sameSide = horizontal ? last[1] == last[3] && last[1] == piece[1]
                                       : last[0] == last[2] && last[0] == piece[0];
      const int lastEnd = horizontal ? last[2] : last[3];
      const int pieceStart = horizontal ? piece[0] : piece[1];
      if (sameSide && pieceStart <= lastEnd) {
        if (horizontal)
          last[2] = std::max(last[2], piece[2]);
        else
          last[3] = std::max(last[3], piece[3]);
        return;
      }
    }
    lines.push_back(piece);
  };
  std::vector<Segment> horizontal;
  std::vector<Segment> vertical;
  for (const Segment& edge : edges) {
    if (edge[1] == edge[3]) {
      horizontal.push_back(edge);
    } else if (edge[0] == edge[2]) {
      vertical.push_back(edge);
    } else {
      lines.push_back(edge);
    }
  }
  std::sort(horizontal.begin(), horizontal.end(), [](const Segment& a, const Segment& b) {
    return std::tie(a[1], a[0]) < std::tie(b[1], b[0]);
  });
  for (const Segment& piece : horizontal) join(piece, true);
  // The set already orders vertical pieces by column, then top.
  for (const Segment& piece : vertical) join(piece, false);
  return lines;
}

void DrawBoundaries(ChartSurface& surface, const PalaceAreas& areas, int width) {
  for (const Color color : {kWhite, kBlack}) {
    for (const std::vector<PlanPolygon>& area : areas) {
      for (const PlanPolygon& polygon : area) {
        surface.OutlinePolygon(OnSurface(polygon), color, color == kWhite ? 3 * width : width);
      }
    }
  }
}

// An arrow pointing to north on an image whose up points to `upBearing`, its middle at
// `middle`, with 北 beyond its head.
void DrawNorthArrow(ChartSurface& surface, double upBearing, PlanPoint middle,
                    const PlanOverlayLayout& layout, const Wording& words) {
  const double angle = -upBearing * kPi / 180;  // north, clockwise from the image's up
  const PlanPoint along{std::sin(angle), -std::cos(angle)};
  const PlanPoint across{-along.y, along.x};
  const double half = layout.arrowLength / 2.0;
  const auto at = [&](double forward, double side) {
    return SurfacePoint{Rounded(middle.x + along.x * forward + across.x * side),
                        Rounded(middle.y + along.y * forward + across.y * side)};
  };
  const double wing = layout.arrowLength / 5.0;
  const std::vector<SurfacePoint> arrow{at(half, 0), at(-half, wing), at(-half / 2, 0),
                                        at(-half, -wing)};
  surface.SetBrushColor(kBlack);
  surface.OutlinePolygon(arrow, kWhite, 2 * layout.lineWidth);
  surface.FillPolygon(arrow);
  surface.SetBrushColor(kWhite);
  // The letter beyond the head, its box centred there.
  const int glyph = surface.FontSize() * 4 / 3;
  const SurfacePoint head = at(half + glyph, 0);
  surface.TextAt(head.x - glyph / 2, head.y - glyph / 2, words.Term(Direction(1)));
}

// A palace's texts in a chart's cell whose middle is `middle`: the chart's palace drawing puts
// the year star and the mountain and facing stars in its upper inner row, the trigram and the
// period star in its lower one; the direction goes above them and the marked month's star below,
// all on a white box.
void DrawPalaceTexts(ChartSurface& surface, TPalace palace, PlanPoint middle,
                     const PlanOverlayLayout& layout, const Wording& words) {
  const int c = layout.cellSize;
  const int s = surface.FontSize();
  const int pixels = s * 4 / 3;  // a line's height, near enough, at 96 pixels per inch
  const int left = Rounded(middle.x) - c / 2;
  const int top = Rounded(middle.y) - c / 2;
  palace.LayOut(c, left - palace.Cell.column * c, top - palace.Cell.row * c);
  // The rows a quarter of the cell apart: the direction, the upper and the lower inner places
  // (as TPalace lays them out), and the marked month's.
  const int textLeft = left + 3 * c / 8 - s / 2;
  const int upper = top + c / 8 - s / 2;
  const bool marksMonth = palace.MarkedMonth >= 1 && palace.MarkedMonth <= 12;
  const int lastRow = top + (marksMonth ? 7 : 5) * c / 8 - s / 2;
  const int pad = pixels / 2;
  surface.SetBrushColor(kWhite);
  surface.FillRect(textLeft - pad, upper - pad, left + 5 * c / 8 - s / 2 + 3 * pixels + pad,
                   lastRow + 3 * pixels / 2 + pad);
  const std::string direction =
      palace.PalaceNo == kCentre ? std::string() : words.Term(Direction(palace.PalaceNo));
  if (!direction.empty()) surface.TextAt(textLeft, upper, direction);
  palace.DrawYearStar(surface);
  palace.DrawMountainFacing(surface);
  palace.DrawName(surface, words);
  palace.DrawPeriodStar(surface, words);
  if (marksMonth) {
    surface.SetBrushColor(kMonthMark);
    surface.TextAt(left + 5 * c / 8 - s / 2, lastRow,
                   std::to_string(palace.MonthStars[palace.MarkedMonth]));
    surface.SetBrushColor(kWhite);
  }
}

}  // namespace

PlanOverlayLayout PlanOverlayLayoutFor(const PlanRect& rect) noexcept {
  // Texts half as large again against their cell as a chart's, so that they stand close.
  const double side = std::max(1.0, std::min(rect.width, rect.height));
  const double cell = side * 0.2;
  const int font = std::max(1, Rounded(cell / kCellPerPoint * 1.6));
  return {font, std::max(1, Rounded(cell)), std::max(1, Rounded(side / 400)),
          std::max(8, Rounded(side / 8))};
}

PlanPoint PlanNorthArrowPlace(const PlanOverlayLayout& layout, int imageWidth) noexcept {
  const double margin = layout.arrowLength * 0.9;
  return {imageWidth - margin, margin};
}

PlanLabelPlace PalaceLabelOnPlan(const PlanPlacement& plan, int palaceNo) {
  return LabelOf(PalaceAreaOnPlan(plan, palaceNo));
}

void DrawPlanOverlay(ChartSurface& surface, const CastChart& cast, const PlanPlacement& plan,
                     int imageWidth, int imageHeight, const Wording& words) {
  surface.DrawBackdrop(0, 0, imageWidth, imageHeight);
  const PlanOverlayLayout layout = PlanOverlayLayoutFor(plan.rect);
  const PalaceAreas areas = AreasOf(plan);
  DrawBoundaries(surface, areas, layout.lineWidth);
  surface.SetFontSize(layout.fontSize);
  const TLoPan& chart = cast.chart();
  for (const TPalace& palace : chart.Palaces) {
    const PlanLabelPlace place = LabelOf(areas[static_cast<std::size_t>(palace.PalaceNo - 1)]);
    if (place.shown) DrawPalaceTexts(surface, palace, place.at, layout, words);
  }
  DrawNorthArrow(surface, plan.upBearing, PlanNorthArrowPlace(layout, imageWidth), layout, words);
}

void DrawPlanBoundaryLines(ChartSurface& surface, const PlanPlacement& plan) {
  for (const Segment& line : BoundaryLines(plan)) {
    surface.MoveTo(line[0], line[1]);
    surface.LineTo(line[2], line[3]);
  }
}

void DrawPlanNorthArrow(ChartSurface& surface, double upBearing, const PlanOverlayLayout& layout,
                        int imageWidth, const Wording& words) {
  surface.SetFontSize(layout.fontSize);
  DrawNorthArrow(surface, upBearing, PlanNorthArrowPlace(layout, imageWidth), layout, words);
}

void DrawPlanPalaceTexts(ChartSurface& surface, const TPalace& palace, PlanPoint middle,
                         const PlanOverlayLayout& layout, const Wording& words) {
  surface.SetFontSize(layout.fontSize);
  DrawPalaceTexts(surface, palace, middle, layout, words);
}

}  // namespace loshu
