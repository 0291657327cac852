#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ChartText.h"
#include "LoPan.h"
#include "RecordingSurface.h"
#include "Redraw.h"
#include "Timeliness.h"

namespace {

using namespace loshu;

struct PeriodCase {
  int period;
  const char* byStar;  // the timeliness of stars 1 to 9, separated by spaces
};

void PrintTo(const PeriodCase& c, std::ostream* os) { *os << "period " << c.period; }

class StarTimeliness : public testing::TestWithParam<PeriodCase> {};

TEST_P(StarTimeliness, IsProsperousForThePeriodGrowingForTheNextTwoRetreatingForTheOneBefore) {
  const PeriodCase c = GetParam();
  std::string byStar;
  for (int star = 1; star <= 9; ++star) {
    if (star > 1) byStar += ' ';
    byStar += TimelinessOf(star, c.period);
  }
  EXPECT_EQ(byStar, c.byStar);
}

// Period 9: 9 旺, 1 and 2 生 (9 followed by 1), 8 退. Period 1: 1 旺, 2 and 3 生, 9 退.
// Period 8: 8 旺, 9 and 1 生, 7 退. Period 5: 5 旺, 6 and 7 生, 4 退.
INSTANTIATE_TEST_SUITE_P(Periods, StarTimeliness,
                         testing::Values(PeriodCase{9, "生 生 死 死 死 死 死 退 旺"},
                                         PeriodCase{1, "旺 生 生 死 死 死 死 死 退"},
                                         PeriodCase{8, "生 死 死 死 死 死 退 旺 生"},
                                         PeriodCase{5, "死 死 死 退 旺 生 生 死 死"}),
                         [](const auto& info) {
                           return "period" + std::to_string(info.param.period);
                         });

TEST(StarTimeliness, IsNothingWithoutAStarAndAPeriod) {
  EXPECT_EQ(TimelinessOf(0, 9), "");
  EXPECT_EQ(TimelinessOf(10, 9), "");
  EXPECT_EQ(TimelinessOf(9, 0), "");
  EXPECT_EQ(TimelinessOf(1, 10), "");
}

// ROC 93 to 112 is period 8, ROC 113 to 132 period 9, ROC 133 starts period 1 again.
TEST(YearPeriod, IsTheYearsOwnPeriodWhateverTheNatalPeriod) {
  RecordingSurface surface;
  EXPECT_EQ(YearPeriodOf(Redraw(surface, CastChart({112, "子", {}}), 471, 471)), 8);
  EXPECT_EQ(YearPeriodOf(Redraw(surface, CastChart({113, "子", ChartOptions{8, false}}), 471, 471)),
            9);
  EXPECT_EQ(YearPeriodOf(Redraw(surface, CastChart({133, "子", ChartOptions{9, false}}), 471, 471)),
            1);
}

struct TimelyCase {
  int year;
  int palace;
  const char* mountain;
  const char* facing;
};

void PrintTo(const TimelyCase& c, std::ostream* os) {
  *os << "ROC " << c.year << " palace " << c.palace;
}

class OlderBuilding : public testing::TestWithParam<TimelyCase> {};

TEST_P(OlderBuilding, HasItsStarsJudgedInTheYearsPeriod) {
  RecordingSurface surface;
  const TimelyCase c = GetParam();
  const TLoPan chart = Redraw(surface, CastChart({c.year, "子", ChartOptions{8, false}}), 471, 471);
  const Timely timely = TimelyOf(chart.Palaces[c.palace]);
  EXPECT_EQ(timely.mountain, c.mountain);
  EXPECT_EQ(timely.facing, c.facing);
}

// A building of period 8 sitting 子 keeps mountain stars 9 1 2 3 4 5 6 7 8 and facing stars
// 7 6 5 4 3 2 1 9 8 by palace 1 to 9. In ROC 100 (period 8) the two 8s of palace 9 are 旺, the 9
// and 7 of palace 1 生 and 退; in ROC 115 (period 9) the 8s have become 退 and the 9 旺, and in
// ROC 140 (period 1) the 9 is 退 while the 1 and 2 of palaces 2 and 3 are 旺 and 生.
INSTANTIATE_TEST_SUITE_P(
    Years, OlderBuilding,
    testing::Values(TimelyCase{100, 9, "旺", "旺"}, TimelyCase{100, 1, "生", "退"},
                    TimelyCase{115, 9, "退", "退"}, TimelyCase{115, 1, "旺", "死"},
                    TimelyCase{115, 2, "生", "死"}, TimelyCase{115, 3, "生", "死"},
                    TimelyCase{140, 1, "退", "死"}, TimelyCase{140, 2, "旺", "死"},
                    TimelyCase{140, 3, "生", "死"}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_palace" +
             std::to_string(info.param.palace);
    });

TEST(OlderBuilding, HasNoTimelinessBeforeItsStarsAreFlown) {
  const TLoPan chart("子", 115, 157);
  const Timely timely = TimelyOf(chart.Palaces[1]);
  EXPECT_EQ(timely.mountain, "");
  EXPECT_EQ(timely.facing, "");
}

}  // namespace
