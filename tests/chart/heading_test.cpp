#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CastChart.h"
#include "ChartText.h"
#include "Heading.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

struct HeadingCase {
  ChartChoice choice;
  const char* heading;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.heading; }

class Headings : public testing::TestWithParam<HeadingCase> {};

// The year's period from its place in the 20-year periods (ROC 113 = 2024, period 9; ROC 100 =
// 2011, period 8); the facing mountain twelve places round the compass.
TEST_P(Headings, SayYearSittingFacingPeriodAndReplacement) {
  EXPECT_EQ(HeadingOf(CastChart(GetParam().choice).chart()), GetParam().heading);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, Headings,
    testing::Values(HeadingCase{{113, "丙", {}}, "民國113年 坐丙向壬 九運"},
                    HeadingCase{{100, "子", {}}, "民國100年 坐子向午 八運"},
                    HeadingCase{{100, "子", {0, true}}, "民國100年 坐子向午 八運 替卦"},
                    // 卯's plates start from 7 and 2 in period 9, and 7 and 2 replace themselves.
                    HeadingCase{{113, "卯", {0, true}}, "民國113年 坐卯向酉 九運 替卦同下卦"},
                    // A building of period 8 in a year of period 9.
                    HeadingCase{{115, "子", {8, false}}, "民國115年 坐子向午 八運"}));

TEST(PeriodName, NamesThePeriodsOneToNineAndNothingElse) {
  EXPECT_EQ(PeriodName(1), "一運");
  EXPECT_EQ(PeriodName(9), "九運");
  EXPECT_EQ(PeriodName(0), "");
  EXPECT_EQ(PeriodName(10), "");
}

// Casting flies both plates: ROC 113 sitting 丙 has mountain star 8 and facing star 1 in 坎.
TEST(CastChart, FliesBothPlates) {
  const CastChart cast({113, "丙", {}});
  EXPECT_EQ(cast.chart().Palaces[1].MountainStar, 8);
  EXPECT_EQ(cast.chart().Palaces[1].FacingStar, 1);
}

// A cast chart has the stars of the same choice redrawn, for every kind of choice.
TEST(CastChart, HasTheStarsOfTheRedraw) {
  for (const ChartChoice& choice : {ChartChoice{113, "丙", {}}, ChartChoice{100, "子", {0, true}},
                                    ChartChoice{60, "艮", {3, false}}}) {
    SCOPED_TRACE(HeadingOf(CastChart(choice).chart()));
    RecordingSurface surface;
    const TLoPan drawn = Redraw(surface, CastChart(choice), 472, 471);
    const CastChart cast(choice);
    for (int TPalace::*star :
         {&TPalace::PeriodStar, &TPalace::MountainStar, &TPalace::FacingStar, &TPalace::YearStar}) {
      EXPECT_EQ(ByPalace(cast.chart(), star), ByPalace(drawn, star));
    }
  }
}

}  // namespace
