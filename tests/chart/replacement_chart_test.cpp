#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "CastChart.h"
#include "ChartText.h"
#include "LoPan.h"
#include "LoShu.h"
#include "Patterns.h"

namespace {

using namespace loshu;

// The replacement star of each mountain, clockwise from "壬", as practitioners tabulate it:
// 子 癸 甲 申 take 1; 壬 卯 乙 未 坤 take 2; 乾 亥 辰 巽 巳 戌 take 6; 酉 辛 丑 艮 丙 take 7;
// 寅 午 庚 丁 take 9.
struct Replacement {
  const char* mountain;
  int star;
};
constexpr std::array<Replacement, 24> kReplacements{{
    {"壬", 2}, {"子", 1}, {"癸", 1}, {"丑", 7}, {"艮", 7}, {"寅", 9}, {"甲", 1}, {"卯", 2},
    {"乙", 2}, {"辰", 6}, {"巽", 6}, {"巳", 6}, {"丙", 7}, {"午", 9}, {"丁", 9}, {"未", 2},
    {"坤", 2}, {"申", 1}, {"庚", 9}, {"酉", 7}, {"辛", 7}, {"戌", 6}, {"乾", 6}, {"亥", 6},
}};

TEST(ReplacementChart, EveryMountainHasItsReplacementStar) {
  const TLoPan chart("丙", 113, 157);
  for (const Replacement& r : kReplacements) {
    EXPECT_EQ(chart.ReplacementOf(r.mountain), r.star) << r.mountain;
  }
  EXPECT_EQ(chart.ReplacementOf("X"), 0);
  EXPECT_EQ(chart.ReplacementOf(""), 0);
}

struct ReplacementCase {
  int year;
  const char* sitting;
  const char* mountainStars;  // by palace 1 to 9
  const char* facingStars;
  bool sameAsOrdinary;
};

void PrintTo(const ReplacementCase& c, std::ostream* os) {
  *os << "ROC " << c.year << " " << c.sitting;
}

class ReplacementCharts : public testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementCharts, FlyTheDecidingMountainsReplacementStarInTheSameDirection) {
  const ReplacementCase c = GetParam();
  const CastChart cast({c.year, c.sitting, ChartOptions{0, true}});
  const TLoPan& chart = cast.chart();
  EXPECT_TRUE(chart.Replacement);
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), c.mountainStars);
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), c.facingStars);
  EXPECT_EQ(chart.SameStarsAsOrdinary(), c.sameAsOrdinary);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ReplacementCharts,
    testing::Values(
        // Period 8, sitting 子: the ordinary chart flies 4 forward by 巽 and 3 backward by 卯;
        // their replacements are 6 and 2.
        ReplacementCase{100, "子", "2 3 4 5 6 7 8 9 1", "6 5 4 3 2 1 9 8 7", false},
        // Period 8, sitting 酉: 1 by 子 and 6 by 乾 are their own replacements.
        ReplacementCase{100, "酉", "5 4 3 2 1 9 8 7 6", "2 3 4 5 6 7 8 9 1", true},
        // Period 8, sitting 申: the sitting palace holds 5, which stays; the facing palace's 2
        // goes by 申, whose replacement 1 flies forward.
        ReplacementCase{100, "申", "1 2 3 4 5 6 7 8 9", "6 7 8 9 1 2 3 4 5", false},
        // Period 9, sitting 午: the facing palace holds 5; 4 by 巽 becomes 6, forward.
        ReplacementCase{113, "午", "2 3 4 5 6 7 8 9 1", "9 8 7 6 5 4 3 2 1", false},
        // Period 9, sitting 丙: 4 by 辰 (yin) becomes 6, backward; the facing 5 stays.
        ReplacementCase{113, "丙", "1 9 8 7 6 5 4 3 2", "1 2 3 4 5 6 7 8 9", false},
        // Period 9, sitting 甲: 7 by 庚 becomes 9, forward; 2 by 未 is its own, backward.
        ReplacementCase{113, "甲", "5 6 7 8 9 1 2 3 4", "6 5 4 3 2 1 9 8 7", false},
        // Period 9, sitting 辰: 8 by 丑 (yin) becomes 7, backward; 1 by 壬 becomes 2, forward.
        ReplacementCase{113, "辰", "2 1 9 8 7 6 5 4 3", "7 8 9 1 2 3 4 5 6", false},
        // Period 9, sitting 卯: 7 by 酉 and 2 by 坤 are their own replacements.
        ReplacementCase{113, "卯", "2 1 9 8 7 6 5 4 3", "7 8 9 1 2 3 4 5 6", true}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_case" + std::to_string(info.index);
    });

TEST(ReplacementChart, AnOrdinaryChartAlwaysHasTheOrdinaryStars) {
  const CastChart cast({100, "子", {}});
  const TLoPan& chart = cast.chart();
  EXPECT_FALSE(chart.Replacement);
  EXPECT_TRUE(chart.SameStarsAsOrdinary());
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "9 1 2 3 4 5 6 7 8");
}

TEST(ReplacementChart, KnowsWhetherItDiffersBeforeTheFlights) {
  const TLoPan differs("子", 100, 157, ChartOptions{0, true});
  const TLoPan same("酉", 100, 157, ChartOptions{0, true});
  EXPECT_FALSE(differs.SameStarsAsOrdinary());
  EXPECT_TRUE(same.SameStarsAsOrdinary());
}

TEST(ReplacementChart, WithoutASittingMountainHasNoStars) {
  const CastChart cast({113, "X", ChartOptions{0, true}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "0 0 0 0 0 0 0 0 0");
  EXPECT_TRUE(chart.SameStarsAsOrdinary());
}

// Every period and every sitting mountain, the ordinary and the replacement chart side by
// side: each plate is 1 to 9; a plate that starts from 5, or whose deciding mountain's
// replacement is the star itself, is the same in both; any other has the replacement star in
// the centre and keeps the ordinary plate's direction.
TEST(ReplacementChart, EveryPeriodAndMountainAgreesWithTheOrdinaryChartWhereItShould) {
  for (int period = 1; period <= 9; ++period) {
    for (const std::string_view sitting : kMountainsClockwise) {
      const std::string name(sitting);
      SCOPED_TRACE("period " + std::to_string(period) + " " + name);
      const CastChart ordinaryCast({113, name.c_str(), ChartOptions{period, false}});
      const TLoPan& ordinary = ordinaryCast.chart();
      const CastChart replacedCast({113, name.c_str(), ChartOptions{period, true}});
      const TLoPan& replaced = replacedCast.chart();
      ASSERT_EQ(replaced.Period, period);
      const int sittingPalace = replaced.PalaceOf(name);
      bool same = true;
      for (const auto& [from, star] : {std::pair{sittingPalace, &TPalace::MountainStar},
                                       std::pair{10 - sittingPalace, &TPalace::FacingStar}}) {
        ASSERT_TRUE(IsPermutationOfStars(replaced, star));
        ASSERT_TRUE(IsPermutationOfStars(ordinary, star));
        const int s = ordinary.Palaces[from].PeriodStar;
        const bool unchanged =
            s == 5 || replaced.ReplacementOf(replaced.CounterpartIn(name, s)) == s;
        if (unchanged) {
          EXPECT_EQ(ByPalace(replaced, star), ByPalace(ordinary, star)) << "from palace " << from;
          continue;
        }
        same = false;
        const int centre = replaced.Palaces[5].*star;
        EXPECT_EQ(centre, replaced.ReplacementOf(replaced.CounterpartIn(name, s)));
        EXPECT_NE(centre, s);
        // Same direction: palace 6 holds the centre's next star in both, or the previous one.
        const bool forward = ordinary.Palaces[6].*star == Star(s + 1);
        EXPECT_EQ(replaced.Palaces[6].*star, Star(forward ? centre + 1 : centre - 1));
      }
      EXPECT_EQ(replaced.SameStarsAsOrdinary(), same);
      EXPECT_TRUE(ordinary.SameStarsAsOrdinary());
    }
  }
}

// A building keeps the chart of the period it was built in: its period, mountain and facing
// stars come from that period, its year and month stars from the year.
TEST(NatalPeriod, GivesThePeriodsStarsWithTheYearsOwnStars) {
  // ROC 115 is in period 9; a building of period 8.
  const CastChart cast({115, "子", ChartOptions{8, false}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(chart.Period, 8);
  EXPECT_EQ(ByPalace(chart, &TPalace::PeriodStar), "4 5 6 7 8 9 1 2 3");
  // Period 8, sitting 子: 4 forward by 巽, 3 backward by 卯.
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "9 1 2 3 4 5 6 7 8");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "7 6 5 4 3 2 1 9 8");
  // ROC 115: 115 mod 9 = 7 puts 1 in the year chart's centre; 115 mod 3 = 1 starts the months
  // from 8 in the centre, so palace 1 starts from 4.
  EXPECT_EQ(ByPalace(chart, &TPalace::YearStar), "6 7 8 9 1 2 3 4 5");
  EXPECT_EQ(Months(chart.Palaces[5]), "8 7 6 5 4 3 2 1 9 8 7 6");
  EXPECT_EQ(Months(chart.Palaces[1]), "4 3 2 1 9 8 7 6 5 4 3 2");

  const CastChart ofTheYearCast({115, "子", {}});
  const TLoPan& ofTheYear = ofTheYearCast.chart();
  EXPECT_EQ(ofTheYear.Period, 9);
  EXPECT_EQ(ByPalace(ofTheYear, &TPalace::PeriodStar), "5 6 7 8 9 1 2 3 4");
  EXPECT_EQ(ByPalace(ofTheYear, &TPalace::MountainStar), "9 8 7 6 5 4 3 2 1");
  EXPECT_EQ(ByPalace(ofTheYear, &TPalace::YearStar), ByPalace(chart, &TPalace::YearStar));
}

TEST(NatalPeriod, WithTheReplacementChart) {
  // The period-8 replacement chart sitting 子, built in any year.
  const CastChart cast({60, "子", ChartOptions{8, true}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "2 3 4 5 6 7 8 9 1");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "6 5 4 3 2 1 9 8 7");
  EXPECT_EQ(chart.Palaces[5].YearStar, 2);  // ROC 60's own
}

class NatalPeriodOutsideOneToNine : public testing::TestWithParam<int> {};

TEST_P(NatalPeriodOutsideOneToNine, FollowsTheYear) {
  const TLoPan chart("丙", 100, 157, ChartOptions{GetParam(), false});
  EXPECT_EQ(chart.Period, 8);
  EXPECT_EQ(chart.Palaces[5].PeriodStar, 8);
}

INSTANTIATE_TEST_SUITE_P(Periods, NatalPeriodOutsideOneToNine, testing::Values(0, -1, 10),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// The 216 replacement charts, nine natal periods by the 24 mountains, counted by a separate
// calculation from the rules alone (the Lo Shu path, the mountains' polarities, the table of
// replacement stars above, a starting 5 kept): in 56 the replacement stars are the ordinary
// ones, and the patterns come out as below, far fewer charts landing their period stars at
// the sitting or the facing palace than the ordinary ones.
TEST(ReplacementCounts, OfEveryPeriodAndMountainAreAsWorkedOut) {
  std::map<std::string_view, int> counts;
  int same = 0;
  for (int period = 1; period <= 9; ++period) {
    for (const std::string_view sitting : kMountainsClockwise) {
      const CastChart cast({113, std::string(sitting), ChartOptions{period, true}});
      const TLoPan& chart = cast.chart();
      same += chart.SameStarsAsOrdinary();
      for (const std::string_view label : PatternsOf(chart)) ++counts[label];
    }
  }
  EXPECT_EQ(same, 56);
  const std::map<std::string_view, int> expected{
      {"旺山旺向", 34}, {"上山下水", 6},  {"雙星到坐", 17}, {"雙星到向", 17},
      {"山星伏吟", 12}, {"向星伏吟", 12}, {"山星反吟", 12}, {"向星反吟", 12},
      {"山星合十", 11}, {"向星合十", 11}, {"連珠三般", 2},  {"父母三般", 2}};
  EXPECT_EQ(counts, expected);
}

}  // namespace
