#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "ChartText.h"
#include "Charts.h"
#include "LoPan.h"
#include "Patterns.h"

namespace {

using namespace loshu;

struct PatternCase {
  int year;
  const char* sitting;
  bool replacement;
  const char* patterns;  // in their order, separated by spaces
  const char* reading;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << "ROC " << c.year << " " << c.sitting << (c.replacement ? " 替卦" : "");
}

class PatternCharts : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternCharts, AreReadFromThePeriodMountainAndFacingStars) {
  const PatternCase c = GetParam();
  const CastChart cast({c.year, c.sitting, ChartOptions{0, c.replacement}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(Joined(PatternsOf(chart)), c.patterns);
  EXPECT_EQ(ReadingOf(chart), c.reading);
}

// Period 8 (ROC 100) has the period stars 4 5 6 7 8 9 1 2 3 by palace 1 to 9, period 9 (ROC 113)
// 5 6 7 8 9 1 2 3 4, period 1 (ROC 140) 6 7 8 9 1 2 3 4 5.
INSTANTIATE_TEST_SUITE_P(
    Charts, PatternCharts,
    testing::Values(
        // Mountain stars 9 1 2 3 4 5 6 7 8, facing stars 7 6 5 4 3 2 1 9 8: both 8s in
        // palace 9, the facing palace.
        PatternCase{100, "子", false, "雙星到向", "八運 雙星到向"},
        // Mountain 9 8 7 6 5 4 3 2 1 (each star and its palace make 10), facing 9 1 2 3 4 5 6 7
        // 8: both 9s in palace 1, the sitting palace.
        PatternCase{113, "子", false, "雙星到坐 山星反吟", "九運 雙星到坐 山星反吟"},
        // Sitting palace 4: mountain 2 1 9 8 7 6 5 4 3 puts 8 there, facing 4 3 2 1 9 8 7 6 5
        // puts 8 in palace 6.
        PatternCase{100, "巳", false, "旺山旺向", "八運 旺山旺向"},
        // Mountain 3 4 5 6 7 8 9 1 2 puts 8 in palace 6, facing 5 6 7 8 9 1 2 3 4 puts 8 in
        // palace 4, the sitting palace; each palace holds period star p with p - 1 and p + 1.
        PatternCase{100, "辰", false, "上山下水 連珠三般", "八運 上山下水 連珠三般"},
        // Sitting palace 2: mountain 1 2 3 4 5 6 7 8 9 (every star at home) puts 8 in palace
        // 8, facing 7 8 9 1 2 3 4 5 6 puts 8 in palace 2; palace 1 holds 4 1 7, palace 2 5 2 8,
        // and so on, each one group.
        PatternCase{100, "申", false, "上山下水 山星伏吟 父母三般",
                    "八運 上山下水 山星伏吟 父母三般"},
        // Mountain 9 8 7 6 5 4 3 2 1 puts 8 in palace 2, the sitting palace; facing 6 5 4 3 2 1
        // 9 8 7 puts 8 in palace 8, and with the period stars makes 10 everywhere.
        PatternCase{100, "未", false, "旺山旺向 山星反吟 向星合十",
                    "八運 旺山旺向 山星反吟 向星合十"},
        // Period 1, sitting 壬: mountain 1 9 8 7 6 5 4 3 2 by 戌 backward from 6, facing
        // 1 2 3 4 5 6 7 8 9 by 丙 forward from 5.
        PatternCase{140, "壬", false, "雙星到坐 向星伏吟", "一運 雙星到坐 向星伏吟"},
        // Period 1, sitting 子: mountain 2 3 4 5 6 7 8 9 1 by 乾, facing 9 8 7 6 5 4 3 2 1 by 午.
        PatternCase{140, "子", false, "雙星到向 向星反吟", "一運 雙星到向 向星反吟"},
        // Period 1, sitting 巽: mountain 4 3 2 1 9 8 7 6 5 by 午, facing 7 8 9 1 2 3 4 5 6 by 坤.
        PatternCase{140, "巽", false, "雙星到坐 山星合十", "一運 雙星到坐 山星合十"},
        // The replacement chart of period 8 sitting 子: mountain 2 3 4 5 6 7 8 9 1, facing
        // 6 5 4 3 2 1 9 8 7: the 8s in palaces 7 and 8, neither sitting nor facing.
        PatternCase{100, "子", true, "向星合十", "八運 替卦 向星合十"},
        // Period 8 sitting 壬, replaced: mountain 1 9 8 7 6 5 4 3 2 (辰's 6 backward), facing
        // 6 7 8 9 1 2 3 4 5 (甲's 1 forward): both 8s in palace 3, and nothing else holds.
        PatternCase{100, "壬", true, "", "八運 替卦"},
        // Period 8 sitting 辰, replaced: 庚's 9 and 丙's 7 forward turn the ordinary 上山下水
        // into mountain 5 6 7 8 9 1 2 3 4 and facing 3 4 5 6 7 8 9 1 2.
        PatternCase{100, "辰", true, "旺山旺向 連珠三般", "八運 替卦 旺山旺向 連珠三般"},
        // Period 9 sitting 卯: 酉's 7 and 坤's 2 are their own replacements.
        PatternCase{113, "卯", true, "雙星到坐", "九運 替卦同下卦 雙星到坐"}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_case" + std::to_string(info.index);
    });

constexpr std::array<std::string_view, 4> kLandings{"旺山旺向", "上山下水", "雙星到坐", "雙星到向"};

int CountLandings(const std::vector<std::string_view>& patterns) {
  return static_cast<int>(std::count_if(patterns.begin(), patterns.end(), [](std::string_view p) {
    return std::find(kLandings.begin(), kLandings.end(), p) != kLandings.end();
  }));
}

// Every period and every sitting mountain: an ordinary chart has exactly one of the four ways
// the period's stars land, first of all its patterns; a replacement chart at most one.
TEST(Patterns, AnOrdinaryChartHasExactlyOneOfTheFourLandings) {
  for (int period = 1; period <= 9; ++period) {
    for (const std::string_view sitting : kMountainsClockwise) {
      SCOPED_TRACE("period " + std::to_string(period) + " " + std::string(sitting));
      const auto ordinary =
          PatternsOf(CastChart({113, std::string(sitting), ChartOptions{period, false}}).chart());
      ASSERT_EQ(CountLandings(ordinary), 1) << Joined(ordinary);
      EXPECT_EQ(CountLandings({ordinary.front()}), 1) << Joined(ordinary);
      const auto replaced =
          PatternsOf(CastChart({113, std::string(sitting), ChartOptions{period, true}}).chart());
      EXPECT_LE(CountLandings(replaced), 1) << Joined(replaced);
    }
  }
}

TEST(Patterns, FollowTheNatalPeriod) {
  // ROC 115 is period 9, but a building of period 8 sitting 子 keeps its 雙星到向.
  const CastChart cast({115, "子", ChartOptions{8, false}});
  const TLoPan& chart = cast.chart();
  EXPECT_EQ(ReadingOf(chart), "八運 雙星到向");
  EXPECT_EQ(ReadingOf(CastChart({115, "子", {}}).chart()), "九運 雙星到坐 山星反吟");
}

class PatternsWithoutSitting : public testing::TestWithParam<const char*> {};

TEST_P(PatternsWithoutSitting, AreNone) {
  const CastChart cast({113, GetParam(), {}});
  const TLoPan& chart = cast.chart();
  EXPECT_TRUE(PatternsOf(chart).empty());
  EXPECT_EQ(ReadingOf(chart), "九運");
}

INSTANTIATE_TEST_SUITE_P(Names, PatternsWithoutSitting, testing::Values("", "X", "南"),
                         [](const auto& info) { return "name" + std::to_string(info.index); });

// Before its flights a chart has no mountain or facing stars, and so no patterns.
TEST(Patterns, NeedTheFlownStars) {
  const TLoPan chart("子", 113, 157);
  EXPECT_TRUE(PatternsOf(chart).empty());
}

}  // namespace

namespace {

// The 216 ordinary charts, nine natal periods by the 24 mountains (the year changes none of
// their patterns), counted by a separate calculation from the flight rules alone: the Lo Shu
// path 5 6 7 8 9 1 2 3 4, the polarity of the mountains (坎 震 離 兌: + - -, 艮 巽 坤 乾: - + +,
// in 地元 天元 人元 order), a 5 flying as the sitting or facing mountain itself. Every chart
// has one of the four landings; 12 charts have the period and mountain stars of one group in
// every palace but not the facing star, which 父母三般 must not count.
TEST(PatternCounts, OfTheOrdinaryChartsOfEveryPeriodAndMountainAreAsWorkedOut) {
  std::map<std::string_view, int> counts;
  for (int period = 1; period <= 9; ++period) {
    for (const std::string_view sitting : kMountainsClockwise) {
      const CastChart cast({113, std::string(sitting), ChartOptions{period, false}});
      const TLoPan& chart = cast.chart();
      for (const std::string_view label : PatternsOf(chart)) ++counts[label];
    }
  }
  const std::map<std::string_view, int> expected{
      {"旺山旺向", 48}, {"上山下水", 48}, {"雙星到坐", 60}, {"雙星到向", 60},
      {"山星伏吟", 12}, {"向星伏吟", 12}, {"山星反吟", 12}, {"向星反吟", 12},
      {"山星合十", 12}, {"向星合十", 12}, {"連珠三般", 16}, {"父母三般", 16}};
  EXPECT_EQ(counts, expected);
}

}  // namespace
