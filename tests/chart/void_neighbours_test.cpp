#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "Bearing.h"
#include "ChartChoice.h"
#include "VoidNeighbours.h"

namespace {

using namespace loshu;

struct VoidCase {
  double sitting;
  std::string_view first;   // the mountain the bearing fell in; empty: no void
  std::string_view second;  // the one across the line
};

class VoidNeighbourCharts : public testing::TestWithParam<VoidCase> {};

// Worked on the luopan: 癸 is centred on 15°, 丑 on 30°, their line at 22.5° between 坎 and 艮
// (大空亡); 子 on 0°, 癸's line at 7.5° inside 坎 (小空亡); 壬 on 345°, 亥 across 337.5°. The void
// is the outer 1.5° of a mountain.
TEST_P(VoidNeighbourCharts, AreTheMountainsOnBothSidesOfTheLine) {
  const VoidCase& c = GetParam();
  ChartChoice choice(115);
  ChooseBearing(choice, *ReadSittingBearing(c.sitting));
  choice.options.period = 8;
  const auto both = VoidNeighbours(choice);
  if (c.first.empty()) {
    EXPECT_FALSE(both.has_value());
    return;
  }
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->first.sitting, c.first);
  EXPECT_EQ(both->second.sitting, c.second);
  EXPECT_TRUE(both->first.bearing.has_value());
  EXPECT_FALSE(both->second.bearing.has_value());  // not measured there
  for (const ChartChoice* chart : {&both->first, &both->second}) {
    EXPECT_EQ(chart->year, 115);
    EXPECT_EQ(chart->options.period, 8);
    EXPECT_EQ(chart->options.replacement, choice.options.replacement);
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedByHand, VoidNeighbourCharts,
                         testing::Values(VoidCase{22.4, "癸", "丑"}, VoidCase{22.6, "丑", "癸"},
                                         VoidCase{7.2, "子", "癸"}, VoidCase{338.0, "壬", "亥"},
                                         VoidCase{6.0, "", ""}, VoidCase{0.0, "", ""},
                                         VoidCase{20.0, "", ""}));

TEST(VoidNeighbourCharts, NeedABearing) {
  EXPECT_FALSE(VoidNeighbours(ChartChoice(115, "癸")).has_value());
}

}  // namespace
