#include <gtest/gtest.h>

#include "Bearing.h"
#include "ChartChoice.h"
#include "Instants.h"

namespace {

using namespace loshu;

// Sitting 22.4°: 癸, leaning 7.4° toward 丑 across the boundary of 坎 and 艮 (出卦), which calls
// for the replacement chart.
TEST(ChartChoice, TakesTheSittingAndItsReplacementFromABearing) {
  ChartChoice choice(113, "丙");
  ChooseBearing(choice, *ReadSittingBearing(22.4));
  EXPECT_EQ(choice.sitting, "癸");
  EXPECT_TRUE(choice.options.replacement);
  ASSERT_TRUE(choice.bearing.has_value());
  EXPECT_EQ(choice.bearing->mountain, "癸");

  ChooseSitting(choice, "子");
  EXPECT_EQ(choice.sitting, "子");
  EXPECT_FALSE(choice.bearing.has_value());
}

// 立春 2026 fell at 2026-02-03 20:01:58 UTC: a minute before it the flying year is still 2025
// (ROC 114), a minute after it 2026 (ROC 115).
TEST(ChartChoice, TakesTheFlyingYearOfAMoment) {
  const UtcSeconds lichun = UtcMidnight({2026, 2, 3}) + 20 * 3600 + 1 * 60 + 58;
  ChartChoice choice;
  ChooseMoment(choice, lichun - 60);
  EXPECT_EQ(choice.year, 114);
  ChooseMoment(choice, lichun + 60);
  EXPECT_EQ(choice.year, 115);
  EXPECT_EQ(choice.moment, lichun + 60);
}

// Period 8 ran from 立春 2004 to 立春 2024; a building of 2005 is a period-8 building.
TEST(ChartChoice, TakesTheNatalPeriodOfABuildingsDate) {
  ChartChoice choice(115);
  ChooseBuilt(choice, UtcMidnight({2005, 6, 1}));
  EXPECT_EQ(choice.options.period, 8);
  ChoosePeriod(choice, 6);
  EXPECT_EQ(choice.options.period, 6);
  EXPECT_FALSE(choice.built.has_value());
}

}  // namespace
