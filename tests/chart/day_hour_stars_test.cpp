#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "DayHourStars.h"
#include "Instants.h"

namespace {

using namespace loshu;

constexpr int kTaipei = 8 * 3600;

UtcSeconds At(int offset, CivilDate date, int hour, int minute, int second = 0) {
  return UtcMidnight(date) + hour * 3600 + minute * 60 + second - offset;
}

struct DayCase {
  const char* why;
  int offset;  // the zone, seconds east of UTC
  CivilDate date;
  std::string_view ganzhi;
  int star;
  Dun dun;
  CivilDate halfStart;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.why; }

class DayStars : public testing::TestWithParam<DayCase> {};

TEST_P(DayStars, CountFromTheJiaziDayNearestTheSolstice) {
  const DayCase& c = GetParam();
  const DayStar day = DayStarOf(c.date, FixedOffset(c.offset));
  EXPECT_EQ(day.date, c.date);
  EXPECT_EQ(day.ganzhi.Name(), c.ganzhi);
  EXPECT_EQ(day.star, c.star);
  EXPECT_EQ(DunName(day.dun), DunName(c.dun));
  EXPECT_EQ(day.halfStart, c.halfStart);
}

// Worked by hand from the solstices' published instants and the cycle of days (2026-12-16 is
// 甲子, and every sixtieth day from it):
// - 夏至 2026 is 06-21 08:24 UTC, 06-21 in Taipei, a 丙寅 day two after 甲子 06-19: the 陰遁 half
//   starts there at 9. 冬至 2026 is 12-21 20:50 UTC, 12-22 in Taipei, 庚午, six after 甲子 12-16:
//   the 陽遁 half starts at 1 on 12-16. 12-15 is day 179 of the 陰遁 half: 9 − 179 ≡ 1.
// - 夏至 2027 is 06-21 14:11 UTC, 06-21 in Taipei, 辛未, seven after 甲子 06-14: the 陽遁 half
//   ends on 06-13 (day 179: 1 + 179 ≡ 9) and 06-30 is day 16 of the 陰遁 half: 9 − 16 ≡ 2.
// - 夏至 1997 (06-21 08:20 UTC) fell on a 甲午 day, thirty days from 甲子 05-22 and from 甲子
//   07-21: the later one starts the 陰遁 half, so the 陽遁 half from 甲子 1996-11-23 (28 days
//   before 冬至 1996-12-21, a 壬辰) lasts 240 days; 1997-06-21 is its day 210: 1 + 210 ≡ 4, and
//   07-20, its last day, day 239: 1 + 239 ≡ 6.
// - 冬至 2042 is 12-21 18:04 UTC: 12-22 in Taipei, a 甲午 day, so 陽遁 starts on the later 甲子
//   2043-01-21 and the 陰遁 half from 甲子 2042-05-26 lasts 240 days (12-01 is its day 189:
//   9 − 189 ≡ 9); in UTC the date is 12-21, a 癸巳, 29 days after 甲子 2042-11-22, where 陽遁
//   starts (12-01 is its day 9: 1 + 9 = 10 ≡ 1).
INSTANTIATE_TEST_SUITE_P(
    Halves, DayStars,
    testing::Values(
        DayCase{
            "last 陰遁 day of 2026", kTaipei, {2026, 12, 15}, "癸亥", 1, Dun::Yin, {2026, 6, 19}},
        DayCase{"first 陽遁 day, 2026-12-16",
                kTaipei,
                {2026, 12, 16},
                "甲子",
                1,
                Dun::Yang,
                {2026, 12, 16}},
        DayCase{"the solstice's own date",
                kTaipei,
                {2026, 12, 22},
                "庚午",
                7,
                Dun::Yang,
                {2026, 12, 16}},
        DayCase{
            "last 陽遁 day of 2027", kTaipei, {2027, 6, 13}, "癸亥", 9, Dun::Yang, {2026, 12, 16}},
        DayCase{
            "first 陰遁 day of 2027", kTaipei, {2027, 6, 14}, "甲子", 9, Dun::Yin, {2027, 6, 14}},
        DayCase{"2027-06-30", kTaipei, {2027, 6, 30}, "庚辰", 2, Dun::Yin, {2027, 6, 14}},
        DayCase{"甲午 solstice date 1997",
                kTaipei,
                {1997, 6, 21},
                "甲午",
                4,
                Dun::Yang,
                {1996, 11, 23}},
        DayCase{"last day of a 240-day half",
                kTaipei,
                {1997, 7, 20},
                "癸亥",
                6,
                Dun::Yang,
                {1996, 11, 23}},
        DayCase{"after a 甲午 solstice date",
                kTaipei,
                {1997, 7, 21},
                "甲子",
                9,
                Dun::Yin,
                {1997, 7, 21}},
        DayCase{"甲午 in Taipei", kTaipei, {2042, 12, 1}, "癸酉", 9, Dun::Yin, {2042, 5, 26}},
        DayCase{"癸巳 in UTC", 0, {2042, 12, 1}, "癸酉", 1, Dun::Yang, {2042, 11, 22}},
        DayCase{"240-day half in Taipei ends",
                kTaipei,
                {2043, 1, 21},
                "甲子",
                1,
                Dun::Yang,
                {2043, 1, 21}}));

TEST(DayStars, StepOneADayWithinAHalf) {
  // From 甲子 2026-12-16 (1) the 陽遁 half climbs 1 2 3 ... 9 1 for 180 days.
  const auto taipei = FixedOffset(kTaipei);
  const std::int64_t start = DaysFromCivil({2026, 12, 16});
  for (std::int64_t n = 0; n < 180; ++n) {
    const DayStar day = DayStarOf(CivilFromDays(start + n), taipei);
    ASSERT_EQ(day.dun, Dun::Yang) << n;
    ASSERT_EQ(day.star, static_cast<int>(n % 9) + 1) << n;
  }
}

struct HourCase {
  const char* why;
  UtcSeconds utc;
  std::string_view dayGanzhi;
  int dayStar;
  std::string_view hourGanzhi;
  int hourStar;
  Dun hourDun;
};

void PrintTo(const HourCase& c, std::ostream* os) { *os << c.why; }

class HourStars : public testing::TestWithParam<HourCase> {};

TEST_P(HourStars, CountFromTheZiHourOfTheDaysBranch) {
  const HourCase& c = GetParam();
  const HourStar hour = HourStarOf(c.utc, FixedOffset(kTaipei));
  EXPECT_EQ(hour.day.ganzhi.Name(), c.dayGanzhi);
  EXPECT_EQ(hour.day.star, c.dayStar);
  EXPECT_EQ(hour.ganzhi.Name(), c.hourGanzhi);
  EXPECT_EQ(hour.star, c.hourStar);
  EXPECT_EQ(DunName(hour.dun), DunName(c.hourDun));
}

// Taipei. 2026-12-15 is a 癸亥 day (寅申巳亥: the 子 hour is 3 in 陰遁), day star 1.
// - 10:00 is the 巳 hour, five after 子: 3 − 5 ≡ 7; a 癸 day's 子 hour is 壬子, so 巳 is 丁巳.
// - 22:59 is the 亥 hour: 3 − 11 ≡ 1, 癸亥.
// - 23:30 is already the 子 hour of 甲子 12-16 (子初換日), whose day star is 1 of 陽遁; the hour
//   still runs 陰遁 until the solstice's instant, and a 子 day's 子 hour is 9 there, 甲子. So
//   from 23:00:00 to 00:59:59 across midnight, while 22:59:59 is still 癸亥's 亥 hour and 01:00
//   is 甲子's 丑 hour, 9 − 1 = 8, 乙丑.
// - 冬至 2026 falls at 12-22 04:50 Taipei, in the 寅 hour of 庚午 (a 子午卯酉 day): two minutes
//   before it the hour is 陰遁, 9 − 2 = 7; two minutes after, 陽遁, 1 + 2 = 3; 庚 days start with
//   丙子, so the 寅 hour is 戊寅.
INSTANTIATE_TEST_SUITE_P(
    Taipei, HourStars,
    testing::Values(
        HourCase{"10:00 巳", At(kTaipei, {2026, 12, 15}, 10, 0), "癸亥", 1, "丁巳", 7, Dun::Yin},
        HourCase{"00:30 子", At(kTaipei, {2026, 12, 15}, 0, 30), "癸亥", 1, "壬子", 3, Dun::Yin},
        HourCase{"22:59 亥", At(kTaipei, {2026, 12, 15}, 22, 59), "癸亥", 1, "癸亥", 1, Dun::Yin},
        HourCase{"22:59:59 still 亥", At(kTaipei, {2026, 12, 15}, 22, 59, 59), "癸亥", 1, "癸亥", 1,
                 Dun::Yin},
        HourCase{"23:00 the next day's 子", At(kTaipei, {2026, 12, 15}, 23, 0), "甲子", 1, "甲子",
                 9, Dun::Yin},
        HourCase{"23:30 the next day's 子", At(kTaipei, {2026, 12, 15}, 23, 30), "甲子", 1, "甲子",
                 9, Dun::Yin},
        HourCase{"00:00 子 past midnight", At(kTaipei, {2026, 12, 16}, 0, 0), "甲子", 1, "甲子", 9,
                 Dun::Yin},
        HourCase{"00:59:59 still 子", At(kTaipei, {2026, 12, 16}, 0, 59, 59), "甲子", 1, "甲子", 9,
                 Dun::Yin},
        HourCase{"01:00 丑", At(kTaipei, {2026, 12, 16}, 1, 0), "甲子", 1, "乙丑", 8, Dun::Yin},
        HourCase{"before the solstice", At(kTaipei, {2026, 12, 22}, 4, 48), "庚午", 7, "戊寅", 7,
                 Dun::Yin},
        HourCase{"after the solstice", At(kTaipei, {2026, 12, 22}, 4, 52), "庚午", 7, "戊寅", 3,
                 Dun::Yang}));

TEST(DunNames, AreTheAlmanacs) {
  EXPECT_EQ(DunName(Dun::Yang), "陽遁");
  EXPECT_EQ(DunName(Dun::Yin), "陰遁");
}

}  // namespace
