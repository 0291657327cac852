#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Afflictions.h"
#include "CastChart.h"
#include "Charts.h"
#include "FlyingCalendar.h"

namespace {

using namespace loshu;

// A year's afflictions as almanacs print them, worked out by hand: 太歲 is the year's branch,
// 歲破 the branch opposite; 三煞 faces the year's 三合 frame (寅午戌 years: 亥子丑 north, 申子辰:
// 巳午未 south, 亥卯未: 申酉戌 west, 巳酉丑: 寅卯辰 east); the year star in the centre falls by
// one a year (2024 has 3), and 5 and 2 fly forward from it: centre, 乾, 兌, 艮, 離, 坎, 坤, 震, 巽.
struct YearCase {
  int ad;
  const char* taisui;
  int taisuiPalace;
  const char* suipo;
  int suipoPalace;
  const char* sansha;  // the three mountains
  int sanshaPalace;
  int wuhuang;
  int erhei;
};

void PrintTo(const YearCase& c, std::ostream* os) { *os << c.ad; }

class YearAfflictionsTest : public testing::TestWithParam<YearCase> {};

TEST_P(YearAfflictionsTest, StandWhereTheAlmanacPutsThem) {
  const YearCase c = GetParam();
  const CastChart cast({c.ad - 1911, "子"});
  const YearAfflictions a = YearAfflictionsOf(cast.chart());
  EXPECT_EQ(a.taisui.mountain, c.taisui);
  EXPECT_EQ(a.taisui.palace, c.taisuiPalace);
  EXPECT_EQ(a.suipo.mountain, c.suipo);
  EXPECT_EQ(a.suipo.palace, c.suipoPalace);
  EXPECT_EQ(std::string(a.sansha[0]) + std::string(a.sansha[1]) + std::string(a.sansha[2]),
            c.sansha);
  EXPECT_EQ(a.sanshaPalace, c.sanshaPalace);
  EXPECT_EQ(a.wuhuang, c.wuhuang);
  EXPECT_EQ(a.erhei, c.erhei);
}

INSTANTIATE_TEST_SUITE_P(
    Almanac, YearAfflictionsTest,
    testing::Values(YearCase{1984, "子", 1, "午", 9, "巳午未", 9, 3, 9},  // 甲子, centre 7
                    YearCase{2017, "酉", 7, "卯", 3, "寅卯辰", 3, 9, 6},  // 丁酉, centre 1
                    YearCase{2018, "戌", 6, "辰", 4, "亥子丑", 1, 1, 7},  // 戊戌, centre 9
                    YearCase{2019, "亥", 6, "巳", 4, "申酉戌", 7, 2, 8},  // 己亥, centre 8
                    YearCase{2020, "子", 1, "午", 9, "巳午未", 9, 3, 9},  // 庚子, centre 7
                    YearCase{2021, "丑", 8, "未", 2, "寅卯辰", 3, 4, 1},  // 辛丑, centre 6
                    YearCase{2022, "寅", 8, "申", 2, "亥子丑", 1, 5, 2},  // 壬寅, 5 in the centre
                    YearCase{2023, "卯", 3, "酉", 7, "申酉戌", 7, 6, 3},  // 癸卯, centre 4
                    YearCase{2024, "辰", 4, "戌", 6, "巳午未", 9, 7, 4},  // 甲辰, centre 3
                    YearCase{2025, "巳", 4, "亥", 6, "寅卯辰", 3, 8, 5},  // 乙巳, 2 in the centre
                    YearCase{2026, "午", 9, "子", 1, "亥子丑", 1, 9, 6},  // 丙午, centre 1
                    YearCase{2027, "未", 2, "丑", 8, "申酉戌", 7, 1, 7},  // 丁未, centre 9
                    YearCase{2028, "申", 2, "寅", 8, "巳午未", 9, 2, 8}));  // 戊申, centre 8

TEST(YearAfflictionsTest, AreTheYearsAloneWhateverTheBuilding) {
  const YearAfflictions plain = YearAfflictionsOf(CastChart({115, "子"}).chart());
  const YearAfflictions other =
      YearAfflictionsOf(CastChart({115, "巽", ChartOptions{6, true}}).chart());
  EXPECT_EQ(AfflictionsLine(plain), AfflictionsLine(other));
  EXPECT_EQ(AfflictionsLine(plain),
            "流年 太歲午（離） 歲破子（坎） 三煞亥子丑（坎） 五黃離 二黑乾");
}

TEST(YearAfflictionsTest, NameEachPalaceTheyMeet) {
  const YearAfflictions a = YearAfflictionsOf(CastChart({115, "子"}).chart());  // 2026
  EXPECT_EQ(Joined(AfflictionsIn(a, 9)), "太歲 五黃");
  EXPECT_EQ(Joined(AfflictionsIn(a, 1)), "歲破 三煞");
  EXPECT_EQ(Joined(AfflictionsIn(a, 6)), "二黑");
  EXPECT_EQ(Joined(AfflictionsIn(a, 5)), "");
  const YearAfflictions y2025 = YearAfflictionsOf(CastChart({114, "子"}).chart());
  EXPECT_EQ(Joined(AfflictionsIn(y2025, 5)), "二黑");
}

// A month's 5 and 2 fly forward from its centre star: 寅月 holds 8 in 子午卯酉 years, 5 in
// 辰戌丑未 years and 2 in 寅申巳亥 years, and each month after holds one less. Before 立春 a
// date belongs to the year before, in its 丑月 (eleven months on from its 寅月).
struct MonthCase {
  CivilDate date;  // at noon in Taipei
  int rocYear;     // its flying year
  int month;
  int wuhuang;
  int erhei;
};

void PrintTo(const MonthCase& c, std::ostream* os) {
  *os << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

class MonthAfflictionsTest : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthAfflictionsTest, FollowTheMonthAcrossTheSpringBoundary) {
  const MonthCase c = GetParam();
  const UtcSeconds noon = UtcMidnight(c.date) + 4 * 3600;  // 12:00 at UTC+8
  const FlyingDate date = FlyingDateOf(noon);
  ASSERT_EQ(date.year, c.rocYear);
  ASSERT_EQ(date.month.number, c.month);
  const MonthAfflictions a = MonthAfflictionsOf(CastChart({date.year, "子"}).chart(), c.month);
  EXPECT_EQ(a.wuhuang, c.wuhuang);
  EXPECT_EQ(a.erhei, c.erhei);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheSpringBoundary, MonthAfflictionsTest,
    testing::Values(MonthCase{{2025, 2, 2}, 113, 12, 7, 4},     // 甲辰's 丑月: centre 3
                    MonthCase{{2025, 2, 5}, 114, 1, 8, 5},      // 乙巳's 寅月: centre 2
                    MonthCase{{2026, 2, 3}, 114, 12, 1, 7},     // 乙巳's 丑月: centre 9
                    MonthCase{{2026, 2, 5}, 115, 1, 2, 8},      // 丙午's 寅月: centre 8
                    MonthCase{{2026, 12, 15}, 115, 11, 3, 9},   // 丙午's 子月: centre 7
                    MonthCase{{2027, 1, 10}, 115, 12, 4, 1}));  // 丙午's 丑月: centre 6

}  // namespace
