#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChartText.h"
#include "Charts.h"
#include "Gates.h"
#include "LoPan.h"
#include "LoShu.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

// A gate as one line: "正城門 4 巽 8 順 7 不可用" (順 forward, 逆 backward).
std::string Text(const Gate& gate) {
  return std::string(gate.gate) + ' ' + std::to_string(gate.palace) + ' ' +
         std::string(gate.mountain) + ' ' + std::to_string(gate.star) + ' ' +
         (gate.forward ? "順" : "逆") + ' ' + std::to_string(gate.arriving) + ' ' +
         (gate.usable ? "可用" : "不可用");
}

std::vector<std::string> Texts(const std::vector<Gate>& gates) {
  std::vector<std::string> texts;
  for (const Gate& gate : gates) texts.push_back(Text(gate));
  return texts;
}

struct GateCase {
  int period;
  const char* sitting;
  const char* main;
  const char* side;
};

void PrintTo(const GateCase& c, std::ostream* os) {
  *os << "period " << c.period << " " << c.sitting;
}

class GateCharts : public testing::TestWithParam<GateCase> {};

TEST_P(GateCharts, FlyEachGatesPeriodStarByTheFacingColumn) {
  RecordingSurface surface;
  const GateCase c = GetParam();
  EXPECT_EQ(Texts(GatesOf(Chart(surface, c.period, c.sitting))),
            (std::vector<std::string>{c.main, c.side}));
}

// Period stars by palace 1 to 9: period 1 6 7 8 9 1 2 3 4 5, period 8 4 5 6 7 8 9 1 2 3,
// period 9 5 6 7 8 9 1 2 3 4. Worked out by hand:
// - period 9 sitting 子 faces 午 (palace 9), whose neighbours on the ring are 巽 4 (9 - 4 = 5,
//   the main gate) and 坤 2. 巽's 8 flies forward by 艮 (yang) and puts 8 + 8 = 7 on palace 4;
//   坤's 6 forward by 乾 puts 6 + 6 = 3 on palace 2. Neither is 9.
// - period 8 sitting 子: 巽's 7 flies backward by 酉 (yin), 7 - 8 = 8 on palace 4: usable. 坤
//   holds 5, so 坤 itself (yang) flies it forward: 5 + 6 = 2.
// - period 8 sitting 壬, the first column: 巽 palace's mountain is 辰; its 7 flies forward by
//   庚: 6. 坤 palace's mountain is 未 (yin), which sends its 5 backward: 5 - 6 = 8, usable.
// - period 9 sitting 壬: 辰's 8 backward by 丑 gives 9, 未's 6 backward by 戌 gives 9.
// - period 9 sitting 午 faces 子 (palace 1), between 乾 6 (the main gate) and 艮 8: 乾's 1
//   backward by 子 gives 1 - 1 = 9, 艮's 3 backward by 卯 gives 3 - 3 = 9.
// - period 8 sitting 申 faces 寅 (palace 8), between 震 3 (the main gate) and 坎 1, the third
//   column: 乙's 6 forward by 亥 gives 4, 癸's 4 forward by 巳 gives 9.
// - period 1 sitting 子: 巽's 9 backward by 午 gives 1, 坤's 7 backward by 酉 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Examples, GateCharts,
    testing::Values(GateCase{9, "子", "正城門 4 巽 8 順 7 不可用", "副城門 2 坤 6 順 3 不可用"},
                    GateCase{8, "子", "正城門 4 巽 7 逆 8 可用", "副城門 2 坤 5 順 2 不可用"},
                    GateCase{8, "壬", "正城門 4 辰 7 順 6 不可用", "副城門 2 未 5 逆 8 可用"},
                    GateCase{9, "壬", "正城門 4 辰 8 逆 9 可用", "副城門 2 未 6 逆 9 可用"},
                    GateCase{9, "午", "正城門 6 乾 1 逆 9 可用", "副城門 8 艮 3 逆 9 可用"},
                    GateCase{8, "申", "正城門 3 乙 6 順 4 不可用", "副城門 1 癸 4 順 9 不可用"},
                    GateCase{1, "子", "正城門 4 巽 9 逆 1 可用", "副城門 2 坤 7 逆 1 可用"}),
    [](const auto& info) {
      return "period" + std::to_string(info.param.period) + "_case" + std::to_string(info.index);
    });

// A building of period 8 keeps its period's gates in a year of period 9.
TEST(Gates, FollowTheNatalPeriod) {
  RecordingSurface surface;
  EXPECT_EQ(
      Texts(GatesOf(Redraw(surface, CastChart({115, "子", ChartOptions{8, false}}), 471, 471))),
      (std::vector<std::string>{"正城門 4 巽 7 逆 8 可用", "副城門 2 坤 5 順 2 不可用"}));
}

TEST(Gates, NeedASittingMountainButNotTheFlownStars) {
  RecordingSurface surface;
  EXPECT_TRUE(GatesOf(Chart(surface, 9, "X")).empty());
  EXPECT_TRUE(GatesOf(Chart(surface, 9, "")).empty());
  const TLoPan unflown("子", 113, 157);
  EXPECT_EQ(Texts(GatesOf(unflown)), Texts(GatesOf(Chart(surface, 9, "子"))));
}

// How far each palace lies along the flight from the centre (中 乾 兌 艮 離 坎 坤 震 巽), by
// palace 1 to 9: a star s at the centre puts s + step forward, s - step backward, round the nine.
constexpr int kFlightStep[10] = {0, 5, 6, 7, 8, 0, 1, 2, 3, 4};

int RoundTheNine(int star) { return ((star - 1) % 9 + 9) % 9 + 1; }

// Period P's star on palace p: P at the centre, flown forward.
int PeriodStarOf(int period, int palace) { return RoundTheNine(period + kFlightStep[palace]); }

// Whether the mountain of a palace in a column (0 地元, 1 天元, 2 人元) is yang: in 坎 震 兌 離
// the first (壬 甲 庚 丙), in the corner palaces the second and third (艮寅 巽巳 坤申 乾亥).
bool IsYang(int palace, int column) {
  const bool corner = palace % 2 == 0;
  return corner ? column != 0 : column == 0;
}

// A mountain's column: its place among the three of its palace, counted clockwise from 壬.
int ColumnOf(std::string_view mountain) {
  constexpr std::string_view kClockwise[24] = {"壬", "子", "癸", "丑", "艮", "寅", "甲", "卯",
                                               "乙", "辰", "巽", "巳", "丙", "午", "丁", "未",
                                               "坤", "申", "庚", "酉", "辛", "戌", "乾", "亥"};
  for (int i = 0; i < 24; ++i) {
    if (kClockwise[i] == mountain) return i % 3;
  }
  return -1;
}

// Over all 432 charts: the gates are the two outer palaces sharing a side with the facing
// palace's cell, the main one 5 from it; each gate's mountain stands in its palace in the facing
// mountain's column, its star is its period star, it is usable exactly when the period's number
// arrives; the replacement chart has the same gates; and each period has 24 usable of its 48.
TEST(Gates, KeepTheirInvariantsOverEveryChart) {
  RecordingSurface surface;
  for (int period = 1; period <= 9; ++period) {
    int gates = 0;
    int usable = 0;
    for (const std::string_view sitting : kMountainsClockwise) {
      SCOPED_TRACE("period " + std::to_string(period) + " " + std::string(sitting));
      const TLoPan chart = Chart(surface, period, sitting);
      const int facing = Opposite(chart.SittingPalace());
      const std::vector<Gate> found = GatesOf(chart);
      ASSERT_EQ(found.size(), 2u);
      EXPECT_EQ(found[0].gate, "正城門");
      EXPECT_EQ(found[1].gate, "副城門");
      EXPECT_EQ(std::abs(found[0].palace - facing), 5);
      EXPECT_NE(std::abs(found[1].palace - facing), 5);
      for (const Gate& gate : found) {
        ++gates;
        if (gate.usable) ++usable;
        ASSERT_TRUE(IsPalace(gate.palace));
        EXPECT_NE(gate.palace, kCentre);
        const PalaceFacts& at = Palace(gate.palace);
        const PalaceFacts& front = Palace(facing);
        EXPECT_EQ(std::abs(at.column - front.column) + std::abs(at.row - front.row), 1);
        EXPECT_EQ(chart.PalaceOf(gate.mountain), gate.palace);
        EXPECT_EQ(chart.CounterpartIn(gate.mountain, facing), chart.FacingMountain());
        EXPECT_EQ(gate.star, PeriodStarOf(period, gate.palace));
        // The star flies by the yin or yang of the mountain of its palace in the gate's column
        // (a 5 by the gate's own), and brings back its own number moved by the gate's step.
        const int column = ColumnOf(gate.mountain);
        ASSERT_GE(column, 0);
        const bool forward = IsYang(gate.star == 5 ? gate.palace : gate.star, column);
        EXPECT_EQ(gate.forward, forward);
        const int step = kFlightStep[gate.palace];
        const int arriving = RoundTheNine(forward ? gate.star + step : gate.star - step);
        EXPECT_EQ(gate.arriving, arriving);
        EXPECT_EQ(gate.usable, arriving == period);
      }
      EXPECT_EQ(Texts(GatesOf(Chart(surface, period, sitting, true))), Texts(found));
    }
    EXPECT_EQ(gates, 48) << "period " << period;
    EXPECT_EQ(usable, 24) << "period " << period;
  }
}

}  // namespace
