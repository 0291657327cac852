/*
 * Checks the sexagenary naming of days and years and the civil-date arithmetic under it. Days are
 * named from fixed calendar dates with almanac values, and years from their Gregorian number. The
 * cycle index wraps in both directions. DaysFromCivil and CivilFromDays are checked as inverses,
 * day by day across several centuries.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CivilDate.h"
#include "Ganzhi.h"

namespace {

using namespace loshu;

// Dates checked against published almanacs.
struct DayCase {
  CivilDate date;
  const char* ganzhi;
};

void PrintTo(const DayCase& c, std::ostream* os) {
  *os << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

class DayNames : public testing::TestWithParam<DayCase> {};

TEST_P(DayNames, FollowTheUnbrokenCycleOfDays) {
  EXPECT_EQ(DayGanzhi(GetParam().date).Name(), GetParam().ganzhi);
}

INSTANTIATE_TEST_SUITE_P(
    Almanac, DayNames,
    testing::Values(DayCase{{2000, 1, 1}, "戊午"}, DayCase{{2026, 12, 15}, "癸亥"},
                    DayCase{{2026, 12, 16}, "甲子"}, DayCase{{2027, 6, 30}, "庚辰"},
                    DayCase{{1949, 10, 1}, "甲子"}, DayCase{{1900, 1, 1}, "甲戌"}));

TEST(YearNames, CountFromTheJiaziYears) {
  EXPECT_EQ(YearGanzhi(1984).Name(), "甲子");
  EXPECT_EQ(YearGanzhi(2024).Name(), "甲辰");
  EXPECT_EQ(YearGanzhi(2026).Name(), "丙午");
  EXPECT_EQ(YearGanzhi(1911).Name(), "辛亥");
  EXPECT_EQ(YearGanzhi(2043).Name(), "癸亥");
}

TEST(Cycle, WrapsBothWays) {
  // An index of 60 is one whole cycle on from 0, so it names 甲子 again. -1 wraps to the 60th name,
  // and -61 is -1 less one more cycle.
  EXPECT_EQ(Ganzhi(60).Name(), "甲子");
  EXPECT_EQ(Ganzhi(-1).Name(), "癸亥");
  EXPECT_EQ(Ganzhi(-61).Name(), "癸亥");
}

TEST(CivilDates, RoundTripThroughDayCounts) {
  // Every day of four centuries either side of the epoch, across the leap-year rules of 1900
  // (none) and 2000 (one).
  CivilDate expected{1800, 1, 1};
  // The day count and the date step forward together. Any skipped or repeated day in either
  // function fails at the first date it touches.
  for (std::int64_t days = DaysFromCivil(expected); expected.year < 2201; ++days) {
    ASSERT_EQ(DaysFromCivil(expected), days);
    const CivilDate back = CivilFromDays(days);
    ASSERT_EQ(back, expected) << days;
    expected.day += 1;
    if (expected.day > DaysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  // 1970-01-01 is day 0. 2000 is divisible by 400, so it has a 29 February, and 28 February to 1
  // March spans 2 days. In 1900 it spans only 1.
  EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
  EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);
  EXPECT_EQ(DaysFromCivil({1900, 3, 1}) - DaysFromCivil({1900, 2, 28}), 1);
}

TEST(CivilDates, KnowWhichDatesExist) {
  EXPECT_TRUE(IsValid({2024, 2, 29}));
  EXPECT_FALSE(IsValid({2026, 2, 29}));
  // 2100 is divisible by 100 but not by 400, so it is not a leap year.
  EXPECT_FALSE(IsValid({2100, 2, 29}));
  EXPECT_TRUE(IsValid({2000, 2, 29}));
  EXPECT_FALSE(IsValid({2026, 13, 1}));
  EXPECT_FALSE(IsValid({2026, 4, 31}));
  EXPECT_FALSE(IsValid({2026, 0, 10}));
}

}  // namespace
