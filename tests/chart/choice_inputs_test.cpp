#include <gtest/gtest.h>

#include <optional>

#include "Bearing.h"
#include "ChoiceInputs.h"
#include "FlyingCalendar.h"
#include "Instants.h"

namespace {

using namespace loshu;

// 立春 2026 fell at 2026-02-03 20:01:58 UTC: before it the flying year is ROC 114, after it 115.
constexpr UtcSeconds kLichun2026 = UtcMidnight({2026, 2, 3}) + 20 * 3600 + 1 * 60 + 58;

// Sitting 22.4° is 癸 leaning across the 坎/艮 boundary toward 丑 (出卦): it calls for 替卦.
// Sitting 0° is 子 on its centre line: it calls for none.
struct ReplacementCase {
  const char* what;
  std::optional<double> sittingDegrees;  // nullopt: the mountain 子 chosen by name
  std::optional<bool> byHand;
  bool expected;
};

class ReplacementRule : public testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementRule, AHandWinsElseTheBearingDecides) {
  const ReplacementCase& c = GetParam();
  ChoiceInputs inputs;
  inputs.year = 113;
  inputs.building.sitting = "子";
  if (c.sittingDegrees) inputs.building.bearing = ReadSittingBearing(*c.sittingDegrees);
  inputs.building.replacementByHand = c.byHand;
  EXPECT_EQ(Compose(inputs).options.replacement, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacementRule,
    testing::Values(ReplacementCase{"a lean across trigrams calls for it", 22.4, {}, true},
                    ReplacementCase{"a hand turns the call off", 22.4, false, false},
                    ReplacementCase{"a centre line calls for none", 0.0, {}, false},
                    ReplacementCase{"a hand turns it on anyway", 0.0, true, true},
                    ReplacementCase{"a mountain by name calls for none", {}, {}, false},
                    ReplacementCase{"a hand turns it on for a mountain", {}, true, true}));

TEST(Compose, TheBearingGivesTheSittingOverTheNameKeptBeside) {
  ChoiceInputs inputs;
  inputs.year = 113;
  inputs.building.sitting = "丙";
  inputs.building.bearing = ReadSittingBearing(22.4);
  const ChartChoice choice = Compose(inputs);
  EXPECT_EQ(choice.sitting, "癸");
  ASSERT_TRUE(choice.bearing.has_value());
  EXPECT_EQ(choice.bearing->mountain, "癸");
}

// Period 8 ran from 立春 2004 to 立春 2024: a building of 2005-06-01 is of period 8, whatever
// number was given before its date.
TEST(Compose, TheBuildingsDateGivesThePeriodOverTheNumber) {
  ChoiceInputs inputs;
  inputs.year = 115;
  inputs.building.period = 6;
  EXPECT_EQ(Compose(inputs).options.period, 6);
  inputs.building.built = UtcMidnight({2005, 6, 1});
  const ChartChoice choice = Compose(inputs);
  EXPECT_EQ(choice.options.period, 8);
  EXPECT_EQ(choice.built, inputs.building.built);
}

TEST(Compose, WithoutAYearTheMomentsFlyingYearIsLookedAt) {
  ChoiceInputs inputs;
  inputs.moment = kLichun2026 - 60;
  EXPECT_EQ(Compose(inputs).year, 114);
  inputs.moment = kLichun2026 + 60;
  inputs.markMonth = true;
  const ChartChoice choice = Compose(inputs);
  EXPECT_EQ(choice.year, 115);
  EXPECT_EQ(choice.moment, kLichun2026 + 60);
  EXPECT_EQ(choice.options.markedMonth, 1);  // 寅月, a minute old
}

// A year that is not the moment's own is looked at without it: no month to name or mark.
TEST(Compose, AnotherYearThanTheMomentsIsLookedAtWithoutIt) {
  ChoiceInputs inputs;
  inputs.year = 113;
  inputs.moment = kLichun2026 + 60;
  inputs.markMonth = true;
  const ChartChoice choice = Compose(inputs);
  EXPECT_EQ(choice.year, 113);
  EXPECT_FALSE(choice.moment.has_value());
  EXPECT_EQ(choice.options.markedMonth, 0);
}

TEST(FlyingYearAt, TurnsAtLichunAndFollowsTheDateOutsideTheCalendar) {
  EXPECT_EQ(FlyingYearAt(kLichun2026 - 1), 114);
  EXPECT_EQ(FlyingYearAt(kLichun2026 + 1), 115);
  // Past the calendar's last instant (2100-12-31 23:59:59 UTC) only the date is known.
  EXPECT_EQ(FlyingYearAt(UtcMidnight({2101, 6, 1})), 2101 - 1911);
  EXPECT_EQ(FlyingYearAt(UtcMidnight({1899, 6, 1})), 1899 - 1911);
}

}  // namespace
