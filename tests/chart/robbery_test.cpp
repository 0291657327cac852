#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ChartText.h"
#include "Charts.h"
#include "LoPan.h"
#include "LoShu.h"
#include "Patterns.h"
#include "RecordingSurface.h"
#include "Redraw.h"
#include "Robbery.h"

namespace {

using namespace loshu;

struct RobberyCase {
  int period;
  const char* sitting;
  const char* kind;
  std::array<int, 3> palaces;
  const char* group;
  bool applies;
  const char* fuyinPlate;
  bool fanyin;
  const char* fanyinPlate;
};

void PrintTo(const RobberyCase& c, std::ostream* os) {
  *os << "period " << c.period << " " << c.sitting;
}

class RobberyCharts : public testing::TestWithParam<RobberyCase> {};

TEST_P(RobberyCharts, AreReadWithTheirKindLineGroupAndPlates) {
  RecordingSurface surface;
  const RobberyCase c = GetParam();
  const std::optional<Robbery> robbery = RobberyOf(Chart(surface, c.period, c.sitting));
  ASSERT_TRUE(robbery.has_value());
  EXPECT_EQ(robbery->kind, c.kind);
  EXPECT_EQ(robbery->palaces, c.palaces);
  EXPECT_EQ(robbery->group, c.group);
  EXPECT_EQ(robbery->applies, c.applies);
  EXPECT_EQ(robbery->fuyinPlate, c.fuyinPlate);
  EXPECT_EQ(robbery->fanyin, c.fanyin);
  EXPECT_EQ(robbery->fanyinPlate, c.fanyinPlate);
}

constexpr std::array<int, 3> kLi{9, 3, 6};
constexpr std::array<int, 3> kKan{1, 4, 7};

// The practitioners' examples of ordinary charts. Worked out by hand:
// - period 8 sitting 子 faces palace 9: mountain stars 9 1 2 3 4 5 6 7 8 and facing stars
//   7 6 5 4 3 2 1 9 8 by palace 1 to 9 put both 8s in palace 9, and the facing stars of 9, 3, 6
//   are 8, 5, 2: the period's group 2-5-8.
// - period 9 sitting 壬: the period star of palace 1 is 5, so 壬 (yang) flies the mountain
//   plate forward from 5, every star at home (山星伏吟); palace 9's 4 flies backward by 辰:
//   facing stars 8 7 6 5 4 3 2 1 9, both 9s in palace 9 and 9, 6, 3 on 離 震 乾.
// - period 9 sitting 午 faces palace 1, whose 5 flies backward by 子: every facing star opposite
//   its home (向星反吟); palace 9's 4 flies forward by 巽 and puts 9 in palace 1 too; the facing
//   stars of 1, 4, 7 are 9, 6, 3.
INSTANTIATE_TEST_SUITE_P(
    Examples, RobberyCharts,
    testing::Values(RobberyCase{8, "子", "真打劫", kLi, "258", true, "", false, ""},
                    RobberyCase{8, "癸", "真打劫", kLi, "258", true, "", false, ""},
                    RobberyCase{8, "庚", "真打劫", kLi, "258", true, "", false, ""},
                    RobberyCase{8, "卯", "假打劫", kKan, "258", true, "", false, ""},
                    RobberyCase{8, "乙", "假打劫", kKan, "258", true, "", false, ""},
                    RobberyCase{8, "丙", "假打劫", kKan, "258", true, "", false, ""},
                    RobberyCase{9, "巽", "真打劫", kLi, "369", true, "", false, ""},
                    RobberyCase{9, "巳", "真打劫", kLi, "369", true, "", false, ""},
                    RobberyCase{9, "酉", "真打劫", kLi, "369", true, "", false, ""},
                    RobberyCase{9, "辛", "真打劫", kLi, "369", true, "", false, ""},
                    RobberyCase{9, "甲", "假打劫", kKan, "369", true, "", false, ""},
                    RobberyCase{9, "午", "假打劫", kKan, "369", true, "", true, "向星反吟"},
                    RobberyCase{9, "丁", "假打劫", kKan, "369", true, "", true, "向星反吟"},
                    RobberyCase{9, "戌", "假打劫", kKan, "369", true, "", false, ""},
                    RobberyCase{9, "壬", "真打劫", kLi, "369", false, "山星伏吟", false, ""}),
    [](const auto& info) {
      return "period" + std::to_string(info.param.period) + "_case" + std::to_string(info.index);
    });

// The examples are all there is in periods 8 and 9: every other sitting has none.
TEST(Robbery, InPeriodsEightAndNineOnlyTheExamplesMeetTheRule) {
  RecordingSurface surface;
  const std::array<std::set<std::string_view>, 2> expected{{
      {"子", "癸", "庚", "卯", "乙", "丙"},
      {"巽", "巳", "酉", "辛", "甲", "午", "丁", "戌", "壬"},
  }};
  for (int period = 8; period <= 9; ++period) {
    std::set<std::string_view> found;
    for (const std::string_view sitting : kMountainsClockwise) {
      if (RobberyOf(Chart(surface, period, sitting))) found.insert(sitting);
    }
    EXPECT_EQ(found, expected[static_cast<std::size_t>(period - 8)]) << "period " << period;
  }
}

// Period 9 sitting 丑 faces 坤 with both 9s there (雙星到向), and 坤 lies on neither line.
TEST(Robbery, NeedsTheFacingPalaceOnOneOfTheTwoLines) {
  RecordingSurface surface;
  const TLoPan chart = Chart(surface, 9, "丑");
  ASSERT_TRUE(Has(PatternsOf(chart), "雙星到向"));
  EXPECT_FALSE(RobberyOf(chart).has_value());
}

// Period 9 sitting 子 has both 9s in the sitting palace (雙星到坐), so no robbery.
TEST(Robbery, NeedsBothPeriodStarsAtTheFacingPalace) {
  RecordingSurface surface;
  const TLoPan chart = Chart(surface, 9, "子");
  ASSERT_TRUE(Has(PatternsOf(chart), "雙星到坐"));
  EXPECT_FALSE(RobberyOf(chart).has_value());
}

// A flight steps through the line's palaces three apart, so a flown chart that meets the first
// two conditions always meets the third; a chart with two facing stars swapped by hand shows it
// is checked: period 8 sitting 子 with the facing stars of 震 (5) and 巽 (4) exchanged keeps both
// 8s in palace 9, but 離 震 乾 now hold 8, 4, 2.
TEST(Robbery, NeedsTheLinesFacingStarsToBeThePeriodsGroup) {
  RecordingSurface surface;
  TLoPan chart = Chart(surface, 8, "子");
  ASSERT_TRUE(RobberyOf(chart).has_value());
  std::swap(chart.Palaces[3].FacingStar, chart.Palaces[4].FacingStar);
  EXPECT_FALSE(RobberyOf(chart).has_value());
}

TEST(Robbery, NeedsASittingMountainAndFlownStars) {
  RecordingSurface surface;
  EXPECT_FALSE(RobberyOf(Chart(surface, 8, "X")).has_value());
  EXPECT_FALSE(RobberyOf(TLoPan("子", 113, 157, ChartOptions{8, false})).has_value());
}

// The practitioners' count over the 216 ordinary charts (9 periods x 24 sittings).
TEST(Robbery, OrdinaryChartsHaveTwentyOneTrueAndTwentyOneFalseThatApply) {
  RecordingSurface surface;
  int trueRobberies = 0;
  int falseRobberies = 0;
  ForEveryChart(false, [&](int period, std::string_view sitting, bool) {
    const std::optional<Robbery> robbery = RobberyOf(Chart(surface, period, sitting));
    if (robbery && robbery->applies) ++(robbery->kind == "真打劫" ? trueRobberies : falseRobberies);
  });
  EXPECT_EQ(trueRobberies, 21);
  EXPECT_EQ(falseRobberies, 21);
}

// Over all 432 charts, ordinary and replacement: a robbery is 雙星到向 on a line through the
// facing palace, never from 坤 or 艮, its group holds the period, its flags agree with the
// whole-plate patterns; and every 雙星到向 facing 離 震 乾 坎 巽 兌 is one.
TEST(Robbery, AgreesWithThePatternsOverEveryChart) {
  RecordingSurface surface;
  ForEveryChart(true, [&](int period, std::string_view sitting, bool replacement) {
    SCOPED_TRACE("period " + std::to_string(period) + " " + std::string(sitting) +
                 (replacement ? " 替卦" : ""));
    const TLoPan chart = Chart(surface, period, sitting, replacement);
    const std::vector<std::string_view> patterns = PatternsOf(chart);
    const int facing = Opposite(chart.SittingPalace());
    const bool kunOrGen = facing == 2 || facing == 8;
    const std::optional<Robbery> robbery = RobberyOf(chart);
    EXPECT_EQ(robbery.has_value(), Has(patterns, "雙星到向") && !kunOrGen);
    if (!robbery) return;
    EXPECT_NE(std::find(robbery->palaces.begin(), robbery->palaces.end(), facing),
              robbery->palaces.end());
    EXPECT_EQ(robbery->kind, facing % 3 == 0 ? "真打劫" : "假打劫");
    EXPECT_NE(robbery->group.find(static_cast<char>('0' + period)), std::string_view::npos);
    EXPECT_EQ(robbery->applies, !Has(patterns, "山星伏吟") && !Has(patterns, "向星伏吟"));
    EXPECT_EQ(robbery->fanyin, Has(patterns, "山星反吟") || Has(patterns, "向星反吟"));
    EXPECT_TRUE(robbery->applies == robbery->fuyinPlate.empty());
    EXPECT_TRUE(robbery->fanyin != robbery->fanyinPlate.empty());
    if (!robbery->applies) {
      EXPECT_TRUE(Has(patterns, robbery->fuyinPlate));
    }
    if (robbery->fanyin) {
      EXPECT_TRUE(Has(patterns, robbery->fanyinPlate));
    }
  });
}

// Period 5 sitting 辰 faces palace 6; the period stars are the palace numbers. Its ordinary chart
// flies palace 4's 4 backward by 辰 and puts 3 in palace 6: no robbery. Replaced, 辰 sends its 6
// backward instead: mountain stars 1 9 8 7 6 5 4 3 2, the same as the facing stars (palace 6's 6
// by 戌, its own replacement), so both 5s stand in palace 6 and 離 震 乾 hold 2, 8, 5.
TEST(Robbery, IsReadFromTheReplacementChartsOwnStars) {
  RecordingSurface surface;
  EXPECT_FALSE(RobberyOf(Chart(surface, 5, "辰")).has_value());
  const std::optional<Robbery> robbery = RobberyOf(Chart(surface, 5, "辰", true));
  ASSERT_TRUE(robbery.has_value());
  EXPECT_EQ(robbery->kind, "真打劫");
  EXPECT_EQ(robbery->group, "258");
  EXPECT_TRUE(robbery->applies);
  EXPECT_FALSE(robbery->fanyin);
}

}  // namespace
