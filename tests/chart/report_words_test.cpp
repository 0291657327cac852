#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Bearing.h"
#include "CastChart.h"
#include "ChoiceInputs.h"
#include "ReportWords.h"

namespace {

using namespace loshu;

constexpr int kEightHours = 8 * 3600;

// A building's date is its local date where the report is read: 2005-05-31 16:00 UTC is
// midnight of 1 June in Taipei (+8) and still 31 May in London (+0). Both lie in 八運
// (2004 to 2023 from 立春).
TEST(PeriodSourceWords, NameTheBuildingsLocalDateTheChosenPeriodOrTheYear) {
  ChoiceInputs built;
  built.year = 115;
  built.building.built = UtcMidnight({2005, 6, 1}) - kEightHours;
  const CastChart byDate(Compose(built));
  EXPECT_EQ(PeriodSourceWords(byDate, FixedOffset(kEightHours)),
            "元運：八運（依建造日期 2005-06-01）");
  EXPECT_EQ(PeriodSourceWords(byDate, FixedOffset(0)), "元運：八運（依建造日期 2005-05-31）");

  ChoiceInputs chosen;
  chosen.year = 115;
  chosen.building.period = 7;
  EXPECT_EQ(PeriodSourceWords(CastChart(Compose(chosen)), FixedOffset(0)),
            "元運：七運（依指定的元運）");

  ChoiceInputs byYear;
  byYear.year = 115;  // AD 2026, 九運
  EXPECT_EQ(PeriodSourceWords(CastChart(Compose(byYear)), FixedOffset(0)),
            "元運：九運（依流年 民國115年）");
}

struct OrientationCase {
  std::optional<double> facing;  // none: the sitting 子 chosen from the list
  const char* words;
};

class OrientationWordsOf : public testing::TestWithParam<OrientationCase> {};

// 子 is centred on north (0°), so its facing 午 on 180°; a mountain spans 7.5° either side, its
// outer 1.5° at each end void (小空亡 beside a mountain of the same trigram, 大空亡 at a trigram's
// edge). 癸 is centred on 15°: 22.4° lies 7.4° past it toward 丑, across the 坎/艮 edge (出卦).
// A facing of 175° sits at 355°: 5° before 子's centre, past the 4.5° where a lean starts,
// toward 壬 (yang beside the yin 子: 陰陽差錯).
TEST_P(OrientationWordsOf, GiveTheDegreesTheMountainsTheLeanAndTheVoid) {
  ChoiceInputs inputs;
  inputs.year = 115;
  inputs.building.sitting = "子";
  if (GetParam().facing) inputs.building.bearing = ReadFacingBearing(*GetParam().facing);
  EXPECT_EQ(OrientationWords(CastChart(Compose(inputs))), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Bearings, OrientationWordsOf,
    testing::Values(
        OrientationCase{std::nullopt, "坐向：坐子向午（依所選山向，未量度數）"},
        OrientationCase{183.0, "坐向：向 183.0°，坐 3.0°，坐子向午，離中線 +3.0°，不兼"},
        OrientationCase{
            175.0,
            "坐向：向 175.0°，坐 355.0°，坐子向午，離中線 -5.0°，坐子兼壬、向午兼丙（陰陽差錯）"},
        OrientationCase{202.4,
                        "坐向：向 202.4°，坐 22.4°，坐癸向丁，離中線 "
                        "+7.4°，坐癸兼丑、向丁兼未（出卦），犯大空亡"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
