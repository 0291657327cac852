// The chart laid over a floor plan: each palace's stars stand inside that palace's area on the
// plan, in the chart's colours, the boundaries are drawn on a halo, and the north arrow points
// to north on the image whichever way the image is turned.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CastChart.h"
#include "DigitTerms.h"
#include "PlanGeometry.h"
#include "PlanOverlay.h"
#include "RecordingSurface.h"

namespace {

using loshu::PlanMethod;
using loshu::PlanPlacement;

struct DrawnText {
  std::string text;
  int x = 0;
  int y = 0;
  std::string color;
};

// The texts of a recording: "text '8' at 211,211 red".
std::vector<DrawnText> TextsOf(const std::vector<std::string>& ops) {
  std::vector<DrawnText> texts;
  for (const std::string& op : ops) {
    char text[64] = {};
    char color[32] = {};
    int x = 0;
    int y = 0;
    if (std::sscanf(op.c_str(), "text '%63[^']' at %d,%d %31s", text, &x, &y, color) == 4) {
      texts.push_back({text, x, y, color});
    }
  }
  return texts;
}

// The year of ROC 113 (2024) has year star 3 in the centre and falls in period 9; flown forward
// (centre, then 6 7 8 9 1 2 3 4) they give these stars by palace, worked out by hand.
const std::map<int, int> kYearStars{{5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                                    {1, 8}, {2, 9}, {3, 1}, {4, 2}};
const std::map<int, int> kPeriodStars{{5, 9}, {6, 1}, {7, 2}, {8, 3}, {9, 4},
                                      {1, 5}, {2, 6}, {3, 7}, {4, 8}};

// The period star is written as a Chinese numeral, the others in digits.
std::string Shown(int star, const std::string& color) {
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  return color == "blue" ? kNumerals[star - 1] : std::to_string(star);
}

struct Placement {
  const char* what;
  PlanPlacement plan;
};
const Placement kPlacements[] = {
    {"grid, north up", {{100, 50, 900, 900}, {550, 500}, 0, PlanMethod::Grid}},
    {"grid, turned 30°", {{100, 50, 900, 900}, {550, 500}, 30, PlanMethod::Grid}},
    {"sectors, east up", {{0, 0, 1200, 900}, {600, 450}, 90, PlanMethod::Sectors}},
    {"sectors, south-west up", {{40, 40, 1000, 1000}, {540, 540}, 225, PlanMethod::Sectors}},
};

TEST(PlanOverlayTest, EachPalacesStarsStandInsideItsAreaInTheChartsColours) {
  for (const Placement& placement : kPlacements) {
    RecordingSurface surface;
    loshu::DrawPlanOverlay(surface, loshu::CastChart({113, "丙", {}}), placement.plan, 1200, 1000);
    std::map<std::string, int> counted;
    for (const DrawnText& text : TextsOf(surface.ops)) {
      const std::map<int, int>* stars = text.color == "red"    ? &kYearStars
                                        : text.color == "blue" ? &kPeriodStars
                                                               : nullptr;
      if (!stars) continue;
      ++counted[text.color];
      // The digit's top-left corner and a point just inside it.
      const int palace = loshu::PalaceOnPlan(placement.plan, {text.x + 2.0, text.y + 2.0});
      ASSERT_TRUE(loshu::IsPalace(palace)) << placement.what << ": " << text.text;
      EXPECT_EQ(Shown(stars->at(palace), text.color), text.text)
          << placement.what << ": the " << text.color << " star at " << text.x << "," << text.y
          << " lies in palace " << palace;
    }
    EXPECT_EQ(counted["red"], 9) << placement.what;
    EXPECT_EQ(counted["blue"], 9) << placement.what;
  }
}

// For a reader who counts in digits the period star is a digit, like every other star.
TEST(PlanOverlayTest, WritesThePeriodStarInTheReadersWords) {
  const Placement& placement = kPlacements[0];
  RecordingSurface surface;
  loshu::DrawPlanOverlay(surface, loshu::CastChart({113, "丙", {}}), placement.plan, 1200, 1000,
                         DigitTerms());
  int blue = 0;
  for (const DrawnText& text : TextsOf(surface.ops)) {
    if (text.color != "blue") continue;
    ++blue;
    const int palace = loshu::PalaceOnPlan(placement.plan, {text.x + 2.0, text.y + 2.0});
    ASSERT_TRUE(loshu::IsPalace(palace)) << text.text;
    EXPECT_EQ(std::to_string(kPeriodStars.at(palace)), text.text) << "palace " << palace;
  }
  EXPECT_EQ(blue, 9);
}

TEST(PlanOverlayTest, DrawsThePlanFirstAndEveryBoundaryOnAHalo) {
  const PlanPlacement plan{{100, 50, 900, 900}, {550, 500}, 0, PlanMethod::Grid};
  RecordingSurface surface;
  loshu::DrawPlanOverlay(surface, loshu::CastChart({113, "丙", {}}), plan, 1200, 1000);
  ASSERT_FALSE(surface.ops.empty());
  EXPECT_EQ(surface.ops.front(), "backdrop 0,0 -> 1200,1000");
  // A 3 x 3 grid north up: nine squares, each outlined white and then black.
  int white = 0;
  int black = 0;
  for (const std::string& op : surface.ops) {
    if (op.rfind("outline ", 0) != 0) continue;
    if (op.find(" white ") != std::string::npos) ++white;
    if (op.find(" black ") != std::string::npos) ++black;
  }
  EXPECT_EQ(black, 9);
  EXPECT_EQ(white, 9 + 1) << "the nine palaces and the north arrow";
  // The centre cell's square, 300 pixels a side, among the outlines.
  bool centreSquare = false;
  for (const std::string& op : surface.ops) {
    centreSquare =
        centreSquare ||
        (op.rfind("outline ", 0) == 0 && op.find("400,350") != std::string::npos &&
         op.find("700,650") != std::string::npos && op.find("black") != std::string::npos);
  }
  EXPECT_TRUE(centreSquare);
}

TEST(PlanOverlayTest, MarksTheMonthsStarInEveryPalaceWhenTheChartMarksIt) {
  const PlanPlacement plan{{0, 0, 900, 900}, {450, 450}, 0, PlanMethod::Grid};
  for (int marked : {0, 5}) {
    RecordingSurface surface;
    loshu::DrawPlanOverlay(surface, loshu::CastChart({113, "丙", {0, false, marked}}), plan, 900,
                           900);
    int amber = 0;
    for (const std::string& op : surface.ops) amber += op == "brush rgb(255,200,90)";
    EXPECT_EQ(amber, marked ? 9 : 0) << "month " << marked;
  }
}

// The arrow's head is the first corner of its filled polygon, its tail's notch the third.
TEST(PlanOverlayTest, TheNorthArrowPointsNorthOnTheImage) {
  struct Case {
    double upBearing;
    int dx;  // the sign of the head's offset from the notch
    int dy;
  };
  const Case cases[] = {{0, 0, -1}, {90, -1, 0}, {180, 0, 1}, {270, 1, 0}, {45, -1, -1}};
  for (const Case& c : cases) {
    const PlanPlacement plan{{0, 0, 800, 800}, {400, 400}, c.upBearing, PlanMethod::Sectors};
    RecordingSurface surface;
    loshu::DrawPlanOverlay(surface, loshu::CastChart({113, "丙", {}}), plan, 800, 800);
    int corners[8] = {};
    bool found = false;
    for (const std::string& op : surface.ops) {
      if (std::sscanf(op.c_str(), "fill polygon %d,%d %d,%d %d,%d %d,%d black", &corners[0],
                      &corners[1], &corners[2], &corners[3], &corners[4], &corners[5], &corners[6],
                      &corners[7]) == 8) {
        found = true;
      }
    }
    ASSERT_TRUE(found) << c.upBearing;
    const auto sign = [](int v) { return v > 2 ? 1 : v < -2 ? -1 : 0; };
    EXPECT_EQ(sign(corners[0] - corners[4]), c.dx) << "up bearing " << c.upBearing;
    EXPECT_EQ(sign(corners[1] - corners[5]), c.dy) << "up bearing " << c.upBearing;
  }
}

}  // namespace
