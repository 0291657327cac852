#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "CastChart.h"
#include "ChartText.h"
#include "LoPan.h"

namespace {

using namespace loshu;

// The 24 mountains clockwise round the compass from just before north; a mountain and the
// one twelve places on stand opposite each other.
constexpr const auto& kCompass = kMountainsClockwise;

TEST(Compass, ListsTheMountainsClockwiseFromJustBeforeNorth) {
  std::string names;
  for (const std::string_view name : kCompass) names += name;
  EXPECT_EQ(names, "壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥");
}

struct FlightCase {
  int year;
  const char* sitting;
  const char* mountainStars;  // by palace 1 to 9
  const char* facingStars;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << "ROC " << c.year << " " << c.sitting; }

class Flights : public testing::TestWithParam<FlightCase> {};

TEST_P(Flights, PutTheMountainAndFacingStarsWherePractitionersExpectThem) {
  const FlightCase c = GetParam();
  const CastChart cast({c.year, c.sitting, {}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), c.mountainStars);
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), c.facingStars);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, Flights,
    testing::Values(
        // Yang deciding mountain forward, yin backward, both stars 8 in the sitting palace.
        FlightCase{100, "子", "9 1 2 3 4 5 6 7 8", "7 6 5 4 3 2 1 9 8"},
        // Star 5 in the sitting palace: the sitting mountain itself decides.
        FlightCase{100, "坤", "1 2 3 4 5 6 7 8 9", "7 8 9 1 2 3 4 5 6"},
        FlightCase{112, "丙", "8 9 1 2 3 4 5 6 7", "8 7 6 5 4 3 2 1 9"},
        FlightCase{113, "子", "9 8 7 6 5 4 3 2 1", "9 1 2 3 4 5 6 7 8"},
        // Star 5 in the facing palace: the facing mountain itself decides.
        FlightCase{113, "午", "9 1 2 3 4 5 6 7 8", "9 8 7 6 5 4 3 2 1"},
        FlightCase{113, "丙", "8 7 6 5 4 3 2 1 9", "1 2 3 4 5 6 7 8 9"},
        // Deciding mountains in palaces 6 to 9 and in every column. Period 8 (ROC 100) has the
        // period stars 4 5 6 7 8 9 1 2 3 by palace 1 to 9, period 9 (ROC 113) 5 6 7 8 9 1 2 3 4.
        // 乙: 6 by 亥 (palace 6, column 3) yang forward; 1 by 癸 yin backward.
        FlightCase{100, "乙", "2 3 4 5 6 7 8 9 1", "5 4 3 2 1 9 8 7 6"},
        // 甲: 6 by 戌 (palace 6, column 1) yin backward; 1 by 壬 yang forward.
        FlightCase{100, "甲", "1 9 8 7 6 5 4 3 2", "6 7 8 9 1 2 3 4 5"},
        // 巳: 7 by 辛 (palace 7, column 3) yin backward; 9 by 丁 (palace 9) yin backward.
        FlightCase{100, "巳", "2 1 9 8 7 6 5 4 3", "4 3 2 1 9 8 7 6 5"},
        // 辰: 7 by 庚 (palace 7, column 1) yang forward; 9 by 丙 yang forward.
        FlightCase{100, "辰", "3 4 5 6 7 8 9 1 2", "5 6 7 8 9 1 2 3 4"},
        // 巽: 7 by 酉 (palace 7, column 2) yin backward; 9 by 午 yin backward.
        FlightCase{100, "巽", "2 1 9 8 7 6 5 4 3", "4 3 2 1 9 8 7 6 5"},
        // 亥: 9 by 丁 yin backward; 7 by 辛 yin backward.
        FlightCase{100, "亥", "4 3 2 1 9 8 7 6 5", "2 1 9 8 7 6 5 4 3"},
        // 申: 5 by 申 itself yang forward; 2 by 申 (palace 2, column 3) yang forward.
        FlightCase{100, "申", "1 2 3 4 5 6 7 8 9", "7 8 9 1 2 3 4 5 6"},
        // 未: 5 by 未 itself yin backward; 2 by 未 (palace 2, column 1) yin backward.
        FlightCase{100, "未", "9 8 7 6 5 4 3 2 1", "6 5 4 3 2 1 9 8 7"},
        // 辰: 8 by 丑 (palace 8, column 1) yin backward; 1 by 壬 yang forward.
        FlightCase{113, "辰", "3 2 1 9 8 7 6 5 4", "6 7 8 9 1 2 3 4 5"},
        // 巽: 8 by 艮 (palace 8, column 2) yang forward; 1 by 子 yin backward.
        FlightCase{113, "巽", "4 5 6 7 8 9 1 2 3", "5 4 3 2 1 9 8 7 6"},
        // 巳: 8 by 寅 (palace 8, column 3) yang forward; 1 by 癸 yin backward.
        FlightCase{113, "巳", "4 5 6 7 8 9 1 2 3", "5 4 3 2 1 9 8 7 6"},
        // Period 1 (ROC 140), 午: 5 by 午 itself yin backward; 6 by 乾 (palace 6, column 2)
        // yang forward.
        FlightCase{140, "午", "9 8 7 6 5 4 3 2 1", "2 3 4 5 6 7 8 9 1"},
        // Period 4 (ROC 20), 亥: 5 by 亥 itself yang forward; 3 by 乙 (palace 3, column 3) yin
        // backward.
        FlightCase{20, "亥", "1 2 3 4 5 6 7 8 9", "7 6 5 4 3 2 1 9 8"}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_case" + std::to_string(info.index);
    });

TEST(MountainTable, EveryMountainStandsInOnePalaceWithItsOppositeInTheFacingPalace) {
  const TLoPan chart("丙", 113, 157);
  for (std::size_t i = 0; i < kCompass.size(); ++i) {
    const std::string name(kCompass[i]);
    SCOPED_TRACE(name);
    const int palace = chart.PalaceOf(name);
    ASSERT_NE(palace, 0);
    ASSERT_NE(palace, 5);
    EXPECT_EQ(chart.CounterpartIn(name, palace), name);
    EXPECT_EQ(chart.CounterpartIn(name, 10 - palace), kCompass[(i + 12) % 24]);
    const auto polarity = chart.PolarityOf(name);
    EXPECT_TRUE(polarity == "陽" || polarity == "陰") << polarity;
    int found = 0;
    for (int p = 1; p <= 9; ++p) {
      for (int column = 1; column <= 3; ++column) found += chart.Mountains[p][column].Name == name;
    }
    EXPECT_EQ(found, 1);
  }
  // Each outer palace holds three consecutive mountains of the compass, clockwise.
  for (std::size_t i = 0; i < kCompass.size(); i += 3) {
    const int palace = chart.PalaceOf(kCompass[(i + 1) % 24]);
    EXPECT_EQ(chart.Mountains[palace][1].Name, kCompass[i]);
    EXPECT_EQ(chart.Mountains[palace][3].Name, kCompass[(i + 2) % 24]);
  }
  EXPECT_EQ(chart.Sitting, "丙");
}

// The mountain table as practitioners write it: each mountain's palace, column and polarity.
struct MountainFacts {
  const char* name;
  int palace;
  int column;
  const char* polarity;
};
constexpr std::array<MountainFacts, 24> kMountainFacts{{
    {"壬", 1, 1, "陽"}, {"子", 1, 2, "陰"}, {"癸", 1, 3, "陰"},  //
    {"未", 2, 1, "陰"}, {"坤", 2, 2, "陽"}, {"申", 2, 3, "陽"},  //
    {"甲", 3, 1, "陽"}, {"卯", 3, 2, "陰"}, {"乙", 3, 3, "陰"},  //
    {"辰", 4, 1, "陰"}, {"巽", 4, 2, "陽"}, {"巳", 4, 3, "陽"},  //
    {"戌", 6, 1, "陰"}, {"乾", 6, 2, "陽"}, {"亥", 6, 3, "陽"},  //
    {"庚", 7, 1, "陽"}, {"酉", 7, 2, "陰"}, {"辛", 7, 3, "陰"},  //
    {"丑", 8, 1, "陰"}, {"艮", 8, 2, "陽"}, {"寅", 8, 3, "陽"},  //
    {"丙", 9, 1, "陽"}, {"午", 9, 2, "陰"}, {"丁", 9, 3, "陰"},
}};

TEST(MountainTable, EveryMountainHasItsPalaceColumnAndPolarity) {
  const TLoPan chart("丙", 113, 157);
  for (const MountainFacts& m : kMountainFacts) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(chart.PalaceOf(m.name), m.palace);
    EXPECT_EQ(chart.Mountains[m.palace][m.column].Name, m.name);
    EXPECT_EQ(chart.Mountains[m.palace][m.column].Polarity, m.polarity);
    EXPECT_EQ(chart.PolarityOf(m.name), m.polarity);
  }
}

TEST(MountainTable, TheFacingMountainStandsOppositeTheSittingOne) {
  for (std::size_t i = 0; i < kCompass.size(); ++i) {
    SCOPED_TRACE(std::string(kCompass[i]));
    const TLoPan chart(std::string(kCompass[i]), 113, 157);
    EXPECT_EQ(chart.FacingMountain(), kCompass[(i + 12) % 24]);
    EXPECT_EQ(chart.SittingPalace(), chart.PalaceOf(kCompass[i]));
  }
  for (const char* unknown : {"", "X"}) {
    const TLoPan chart(unknown, 113, 157);
    EXPECT_EQ(chart.FacingMountain(), "");
    EXPECT_EQ(chart.SittingPalace(), 0);
  }
}

// Names the window never offers: nothing is read or written outside the tables, nothing is
// raised, and a chart without a sitting mountain has no mountain or facing stars.
class UnknownSitting : public testing::TestWithParam<const char*> {};

TEST_P(UnknownSitting, LeavesTheMountainAndFacingStarsEmpty) {
  const CastChart cast({113, GetParam(), {}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ByPalace(chart, &TPalace::YearStar), "8 9 1 2 3 4 5 6 7");
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownSitting,
                         testing::Values("", "X", "陽", "南", "丙丙", "\xE4\xB8"),
                         [](const auto& info) { return "name" + std::to_string(info.index); });

TEST(MountainTable, LookupsOfUnknownNamesFindNothing) {
  const TLoPan chart("丙", 113, 157);
  EXPECT_EQ(chart.PalaceOf("X"), 0);
  // A mountain's first bytes, or its name with more after it, are no mountain.
  for (const std::string_view name : {std::string_view("\xE4\xB8"), std::string_view("丙 "),
                                      std::string_view("丙丙"), std::string_view("丙\0", 4)}) {
    EXPECT_EQ(chart.PalaceOf(name), 0) << name.size();
  }
  EXPECT_EQ(chart.PolarityOf("X"), "");
  EXPECT_EQ(chart.CounterpartIn("X", 9), "");
  EXPECT_EQ(chart.CounterpartIn("丙", 0), "");
  EXPECT_EQ(chart.CounterpartIn("丙", 10), "");
  // The centre's places have no name, so an empty name is found there.
  EXPECT_EQ(chart.PalaceOf(""), 5);
}

// Every year from ROC 13 to 152 and every sitting mountain: both flights fill the nine palaces with
// 1 to 9, and the centre holds the period star of the sitting, respectively facing, palace.
TEST(Flights, EveryYearAndMountainGivesAFullChart) {
  for (int year = 13; year <= 152; ++year) {
    for (const std::string_view name : kCompass) {
      const std::string mountain(name);
      SCOPED_TRACE(std::to_string(year) + " " + mountain);
      const CastChart cast({year, mountain, {}});
      const TLoPan& chart = cast.chart();
      ASSERT_TRUE(IsPermutationOfStars(chart, &TPalace::MountainStar));
      ASSERT_TRUE(IsPermutationOfStars(chart, &TPalace::FacingStar));
      const int sitting = chart.PalaceOf(mountain);
      ASSERT_EQ(chart.Palaces[5].MountainStar, chart.Palaces[sitting].PeriodStar);
      ASSERT_EQ(chart.Palaces[5].FacingStar, chart.Palaces[10 - sitting].PeriodStar);
    }
  }
}

TEST(Flights, RunningAFlightAgainGivesTheSameStars) {
  const CastChart cast({100, "子", {}});
  TLoPan chart = cast.chart();
  chart.FlyFacingStars();
  chart.FlyMountainStars();
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "9 1 2 3 4 5 6 7 8");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "7 6 5 4 3 2 1 9 8");
}

}  // namespace
