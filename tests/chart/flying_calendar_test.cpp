#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "FlyingCalendar.h"
#include "Instants.h"

namespace {

using namespace loshu;

constexpr int kTaipei = 8 * 3600;
constexpr int kNewYork = -5 * 3600;  // in winter

// The instant of a local time in a zone `offset` seconds east of UTC.
UtcSeconds At(int offset, CivilDate date, int hour, int minute, int second = 0) {
  return UtcMidnight(date) + hour * 3600 + minute * 60 + second - offset;
}

UtcSeconds Utc(CivilDate date, int hour, int minute, int second) {
  return At(0, date, hour, minute, second);
}

// Published 節, to the second (UTC).
const UtcSeconds kLichun2026 = Utc({2026, 2, 3}, 20, 1, 58);
const UtcSeconds kDaxue2026 = Utc({2026, 12, 7}, 2, 52, 25);
const UtcSeconds kXiaohan2027 = Utc({2027, 1, 5}, 14, 9, 52);
const UtcSeconds kLichun2027 = Utc({2027, 2, 4}, 1, 46, 10);
constexpr std::int64_t kMinute = 60;

struct LocalMoment {
  const char* what;
  UtcSeconds utc;
  int year;  // ROC
  int month;
  std::string_view branch;
  std::string_view term;
};

void PrintTo(const LocalMoment& c, std::ostream* os) { *os << c.what; }

class MomentsAroundTheTerms : public testing::TestWithParam<LocalMoment> {};

TEST_P(MomentsAroundTheTerms, BelongToTheFlyingYearAndMonthOfTheirInstant) {
  const LocalMoment& c = GetParam();
  const FlyingDate date = FlyingDateOf(c.utc);
  EXPECT_EQ(date.year, c.year);
  EXPECT_EQ(date.month.number, c.month);
  EXPECT_EQ(date.month.branch, c.branch);
  EXPECT_EQ(date.month.term, c.term);
  EXPECT_LE(date.month.from, c.utc);
  EXPECT_LT(c.utc, date.month.until);
}

// Two minutes either side of each published instant, read on the clocks of Taipei and of New
// York: the local date differs (立春 2027 is 4 February in Taipei, 3 February in New York) but
// the instant, and so the month, does not.
INSTANTIATE_TEST_SUITE_P(
    TwoZones, MomentsAroundTheTerms,
    testing::Values(
        LocalMoment{"Taipei before 立春 2026", At(kTaipei, {2026, 2, 4}, 3, 59), 114, 12, "丑",
                    "小寒"},
        LocalMoment{"Taipei after 立春 2026", At(kTaipei, {2026, 2, 4}, 4, 4), 115, 1, "寅",
                    "立春"},
        LocalMoment{"New York before 立春 2026", At(kNewYork, {2026, 2, 3}, 14, 59), 114, 12, "丑",
                    "小寒"},
        LocalMoment{"New York after 立春 2026", At(kNewYork, {2026, 2, 3}, 15, 4), 115, 1, "寅",
                    "立春"},
        LocalMoment{"Taipei before 小寒 2027", At(kTaipei, {2027, 1, 5}, 22, 7), 115, 11, "子",
                    "大雪"},
        LocalMoment{"Taipei after 小寒 2027", At(kTaipei, {2027, 1, 5}, 22, 12), 115, 12, "丑",
                    "小寒"},
        LocalMoment{"New York before 小寒 2027", At(kNewYork, {2027, 1, 5}, 9, 7), 115, 11, "子",
                    "大雪"},
        LocalMoment{"New York after 小寒 2027", At(kNewYork, {2027, 1, 5}, 9, 12), 115, 12, "丑",
                    "小寒"},
        LocalMoment{"Taipei before 立春 2027", At(kTaipei, {2027, 2, 4}, 9, 44), 115, 12, "丑",
                    "小寒"},
        LocalMoment{"Taipei after 立春 2027", At(kTaipei, {2027, 2, 4}, 9, 48), 116, 1, "寅",
                    "立春"},
        LocalMoment{"New York before 立春 2027", At(kNewYork, {2027, 2, 3}, 20, 44), 115, 12, "丑",
                    "小寒"},
        LocalMoment{"New York after 立春 2027", At(kNewYork, {2027, 2, 3}, 20, 48), 116, 1, "寅",
                    "立春"},
        // The weeks between New Year and 立春 still belong to the year before.
        LocalMoment{"Taipei 20 January 2026", At(kTaipei, {2026, 1, 20}, 12, 0), 114, 12, "丑",
                    "小寒"},
        LocalMoment{"Taipei 20 February 2026", At(kTaipei, {2026, 2, 20}, 12, 0), 115, 1, "寅",
                    "立春"},
        LocalMoment{"Taipei 15 December 2026", At(kTaipei, {2026, 12, 15}, 10, 0), 115, 11, "子",
                    "大雪"},
        // The calendar's first and last days, in months that started in 1899 and end in 2101.
        LocalMoment{"UTC 1 January 1900", Utc({1900, 1, 1}, 0, 0, 0), -12, 11, "子", "大雪"},
        LocalMoment{"UTC 31 December 2100", Utc({2100, 12, 31}, 23, 59, 59), 189, 11, "子",
                    "大雪"}));

struct MonthEnd {
  const char* what;
  UtcSeconds published;  // the 節 that ends the month
  int lastYear;          // ROC, of the month that ends
  std::string_view lastBranch;
  int nextYear;
  std::string_view nextBranch;
};

void PrintTo(const MonthEnd& c, std::ostream* os) { *os << c.what; }

class MonthEnds : public testing::TestWithParam<MonthEnd> {};

// A month ends within a minute of its published 節, and to the second: its last second is the
// old month, the next second the new one.
TEST_P(MonthEnds, AtTheirTermToTheSecond) {
  const MonthEnd& c = GetParam();
  const SolarMonth month = FlyingDateOf(c.published - 2 * kMinute).month;
  EXPECT_NEAR(month.until, c.published, kMinute);
  const FlyingDate last = FlyingDateOf(month.until - 1);
  const FlyingDate next = FlyingDateOf(month.until);
  EXPECT_EQ(last.year, c.lastYear);
  EXPECT_EQ(last.month.branch, c.lastBranch);
  EXPECT_EQ(next.year, c.nextYear);
  EXPECT_EQ(next.month.branch, c.nextBranch);
  EXPECT_EQ(next.month.from, month.until);
}

INSTANTIATE_TEST_SUITE_P(
    Published, MonthEnds,
    testing::Values(MonthEnd{"丑 month ends at 立春 2026", kLichun2026, 114, "丑", 115, "寅"},
                    MonthEnd{"亥 month ends at 大雪 2026", kDaxue2026, 115, "亥", 115, "子"},
                    MonthEnd{"子 month ends at 小寒 2027", kXiaohan2027, 115, "子", 115, "丑"},
                    MonthEnd{"丑 month ends at 立春 2027", kLichun2027, 115, "丑", 116, "寅"}));

TEST(FlyingYear, HasTwelveMonthsFromOneLichunToTheNext) {
  const std::array<SolarMonth, 12> months = MonthsOfFlyingYear(115);
  constexpr std::array<std::string_view, 12> branches{"寅", "卯", "辰", "巳", "午", "未",
                                                      "申", "酉", "戌", "亥", "子", "丑"};
  constexpr std::array<std::string_view, 12> terms{"立春", "驚蟄", "清明", "立夏", "芒種", "小暑",
                                                   "立秋", "白露", "寒露", "立冬", "大雪", "小寒"};
  for (int m = 1; m <= 12; ++m) {
    const SolarMonth& month = months[static_cast<std::size_t>(m - 1)];
    SCOPED_TRACE(m);
    EXPECT_EQ(month.number, m);
    EXPECT_EQ(month.branch, branches[static_cast<std::size_t>(m - 1)]);
    EXPECT_EQ(month.term, terms[static_cast<std::size_t>(m - 1)]);
    EXPECT_LT(month.from, month.until);
    if (m < 12) {
      EXPECT_EQ(month.until, months[static_cast<std::size_t>(m)].from);
    }
  }
  EXPECT_NEAR(months[0].from, kLichun2026, kMinute);
  EXPECT_NEAR(months[10].from, kDaxue2026, kMinute);
  EXPECT_NEAR(months[11].from, kXiaohan2027, kMinute);
  EXPECT_NEAR(months[11].until, kLichun2027, kMinute);
  EXPECT_EQ(months[11].until, MonthsOfFlyingYear(116)[0].from);
}

// Each 節 to the second, in years across the calendar: a month found from the instant's date
// agrees with the year's own list of months on both sides of every boundary.
TEST(FlyingYear, TurnsOnTheSecondOfEachTerm) {
  for (int year = -10; year <= 189; year += 11) {
    FlyingDate previous = FlyingDateOf(MonthsOfFlyingYear(year - 1)[11].from);
    for (const SolarMonth& month : MonthsOfFlyingYear(year)) {
      SCOPED_TRACE(testing::Message() << "ROC " << year << " month " << month.number);
      const FlyingDate at = FlyingDateOf(month.from);
      const FlyingDate before = FlyingDateOf(month.from - 1);
      const FlyingDate last = FlyingDateOf(month.until - 1);
      EXPECT_EQ(at.year, year);
      EXPECT_EQ(at.month.number, month.number);
      EXPECT_EQ(at.month.from, month.from);
      EXPECT_EQ(at.month.until, month.until);
      EXPECT_EQ(last.month.number, month.number);
      EXPECT_EQ(before.year, previous.year);
      EXPECT_EQ(before.month.number, previous.month.number);
      EXPECT_EQ(before.month.until, month.from);
      previous = at;
    }
  }
}

TEST(MonthCentre, FollowsTheYearAsTheChartDoes) {
  // The first month's centre is 8 in 子午卯酉 years (2026 丙午, ROC 115), 5 in 辰戌丑未 years
  // (2024 甲辰, ROC 113) and 2 in 寅申巳亥 years (2025 乙巳, ROC 114); each month takes one off.
  EXPECT_EQ(MonthCentreStar(115, 1), 8);
  EXPECT_EQ(MonthCentreStar(115, 11), 7);  // 子月 of 2026: 8 − 10, round the nine
  EXPECT_EQ(MonthCentreStar(113, 1), 5);
  EXPECT_EQ(MonthCentreStar(114, 1), 2);
  EXPECT_EQ(MonthCentreStar(114, 12), 9);
}

TEST(NatalPeriod, TurnsAtTheLichunThatStartsTwentyYears) {
  // 立春 2024 fell at 08:27 UTC (16:27 in Taipei) and started period 9.
  EXPECT_EQ(NatalPeriodOf(Utc({2024, 2, 4}, 8, 25, 0)), 8);
  EXPECT_EQ(NatalPeriodOf(Utc({2024, 2, 4}, 8, 29, 0)), 9);
  const UtcSeconds lichun2024 = MonthsOfFlyingYear(113)[0].from;
  EXPECT_EQ(NatalPeriodOf(lichun2024 - 1), 8);
  EXPECT_EQ(NatalPeriodOf(lichun2024), 9);
  // 1 January 2024 is still in the flying year 2023, period 8.
  EXPECT_EQ(NatalPeriodOf(Utc({2024, 1, 1}, 12, 0, 0)), 8);
  // Period 7 from 1984, 8 from 2004, 1 again from 2044 (1864 + 180).
  EXPECT_EQ(NatalPeriodOf(Utc({1984, 2, 3}, 0, 0, 0)), 6);
  EXPECT_EQ(NatalPeriodOf(Utc({1984, 2, 5}, 0, 0, 0)), 7);
  EXPECT_EQ(NatalPeriodOf(Utc({2004, 2, 3}, 0, 0, 0)), 7);
  EXPECT_EQ(NatalPeriodOf(Utc({2004, 2, 5}, 0, 0, 0)), 8);
  EXPECT_EQ(NatalPeriodOf(Utc({2044, 2, 3}, 0, 0, 0)), 9);
  EXPECT_EQ(NatalPeriodOf(Utc({2044, 2, 5}, 0, 0, 0)), 1);
  EXPECT_EQ(NatalPeriodOf(Utc({1900, 6, 1}, 0, 0, 0)), 2);  // 1884 to 1903
}

TEST(CalendarRange, RunsFrom1900To2100) {
  EXPECT_TRUE(InCalendarRange(Utc({1900, 1, 1}, 0, 0, 0)));
  EXPECT_FALSE(InCalendarRange(Utc({1900, 1, 1}, 0, 0, 0) - 1));
  EXPECT_TRUE(InCalendarRange(Utc({2100, 12, 31}, 23, 59, 59)));
  EXPECT_FALSE(InCalendarRange(Utc({2101, 1, 1}, 0, 0, 0)));
}

}  // namespace
