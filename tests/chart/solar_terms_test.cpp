#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <vector>

#include "Instants.h"
#include "KeptTerms.h"
#include "SolarTerms.h"
#include "SolarTheory.h"

namespace {

using namespace loshu;

constexpr std::int64_t kMinute = 60;

UtcSeconds Utc(int year, int month, int day, int hour, int minute, int second = 0) {
  return UtcMidnight({year, month, day}) + hour * 3600 + minute * 60 + second;
}

struct PublishedTerm {
  int year;
  double longitude;
  UtcSeconds utc;
  std::int64_t tolerance;  // seconds
};

void PrintTo(const PublishedTerm& c, std::ostream* os) {
  *os << c.year << " at " << c.longitude << "°";
}

class PublishedTerms : public testing::TestWithParam<PublishedTerm> {};

TEST_P(PublishedTerms, FallWithinAMinuteOfTheAlmanac) {
  const PublishedTerm& c = GetParam();
  const UtcSeconds computed = SolarLongitudeInstant(c.year, c.longitude);
  EXPECT_LE(std::llabs(computed - c.utc), c.tolerance) << "computed " << computed;
}

// Given to the second: within a minute.
INSTANTIATE_TEST_SUITE_P(
    ToTheSecond, PublishedTerms,
    testing::Values(PublishedTerm{2026, 315, Utc(2026, 2, 3, 20, 1, 58), kMinute},    // 立春
                    PublishedTerm{2026, 255, Utc(2026, 12, 7, 2, 52, 25), kMinute},   // 大雪
                    PublishedTerm{2027, 285, Utc(2027, 1, 5, 14, 9, 52), kMinute},    // 小寒
                    PublishedTerm{2027, 315, Utc(2027, 2, 4, 1, 46, 10), kMinute}));  // 立春

// Equinoxes and solstices as the almanacs print them, rounded to the minute: within a minute of
// the true instant is within a minute and a half of the printed one.
constexpr std::int64_t kPrintedToTheMinute = kMinute + kMinute / 2;
INSTANTIATE_TEST_SUITE_P(
    ToTheMinute, PublishedTerms,
    testing::Values(PublishedTerm{1999, 0, Utc(1999, 3, 21, 1, 46), kPrintedToTheMinute},
                    PublishedTerm{1999, 270, Utc(1999, 12, 22, 7, 44), kPrintedToTheMinute},
                    PublishedTerm{2000, 0, Utc(2000, 3, 20, 7, 35), kPrintedToTheMinute},
                    PublishedTerm{2000, 90, Utc(2000, 6, 21, 1, 48), kPrintedToTheMinute},
                    PublishedTerm{2000, 270, Utc(2000, 12, 21, 13, 37), kPrintedToTheMinute},
                    PublishedTerm{2012, 270, Utc(2012, 12, 21, 11, 12), kPrintedToTheMinute},
                    PublishedTerm{2020, 270, Utc(2020, 12, 21, 10, 2), kPrintedToTheMinute},
                    PublishedTerm{2024, 0, Utc(2024, 3, 20, 3, 6), kPrintedToTheMinute},
                    PublishedTerm{2024, 90, Utc(2024, 6, 20, 20, 51), kPrintedToTheMinute},
                    PublishedTerm{2024, 180, Utc(2024, 9, 22, 12, 44), kPrintedToTheMinute},
                    PublishedTerm{2024, 270, Utc(2024, 12, 21, 9, 20), kPrintedToTheMinute},
                    PublishedTerm{2025, 0, Utc(2025, 3, 20, 9, 1), kPrintedToTheMinute},
                    PublishedTerm{2025, 90, Utc(2025, 6, 21, 2, 42), kPrintedToTheMinute},
                    PublishedTerm{2025, 180, Utc(2025, 9, 22, 18, 19), kPrintedToTheMinute},
                    PublishedTerm{2025, 270, Utc(2025, 12, 21, 15, 3), kPrintedToTheMinute},
                    PublishedTerm{2026, 90, Utc(2026, 6, 21, 8, 24), kPrintedToTheMinute},
                    PublishedTerm{2026, 270, Utc(2026, 12, 21, 20, 50), kPrintedToTheMinute},
                    PublishedTerm{2027, 90, Utc(2027, 6, 21, 14, 11), kPrintedToTheMinute}));

// The 節 fall between the 3rd and the 9th of their month everywhere on Earth, 小寒 in January
// to 大雪 in December: a term found in the wrong year or a month off would show.
TEST(Jie, FallInTheirOwnMonthEveryYearFrom1900To2100) {
  const std::vector<TermInstant> terms = JieOfYears(kFirstSolarYear, kLastSolarYear);
  ASSERT_EQ(terms.size(), std::size_t{12} * (kLastSolarYear - kFirstSolarYear + 1));
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const TermInstant& term = terms[i];
    const CivilDate date = UtcDate(term.utc);
    SCOPED_TRACE(testing::Message() << term.year << " " << term.name);
    ASSERT_EQ(term.year, kFirstSolarYear + static_cast<int>(i / 12));
    ASSERT_EQ(term.name, kJie[i % 12].name);
    ASSERT_EQ(date.year, term.year);
    ASSERT_EQ(date.month, static_cast<int>(i % 12) + 1);
    ASSERT_GE(date.day, 3);
    ASSERT_LE(date.day, 9);
    if (i > 0) {
      // A solar month lasts from 29.4 days (near perihelion) to 31.5 days (near aphelion).
      const std::int64_t days = (term.utc - terms[i - 1].utc) / kSecondsPerDay;
      ASSERT_GE(days, 29);
      ASSERT_LE(days, 31);
    }
  }
}

// Each instant is its term's to the nearest second: at it the Sun stands within half a second's
// motion (at most 1.02° a day, near perihelion) of the term's longitude.
TEST(Jie, AreRoundedToTheNearestSecond) {
  constexpr double kHalfASecondOfMotion = 0.5 * 1.02 / 86400;  // degrees
  for (int year = kFirstSolarYear; year <= kLastSolarYear; year += 7) {
    for (const SolarTerm& term : kJie) {
      const UtcSeconds utc = SolarLongitudeInstant(year, term.longitude);
      const double off = std::remainder(SolarLongitudeAt(utc) - term.longitude, 360.0);
      EXPECT_LE(std::fabs(off), kHalfASecondOfMotion) << year << " " << term.name;
    }
  }
}

// The Sun's position at an instant is the same whatever was asked before it: a position an
// hour earlier, or one years away. (The nutation moves it by about 0.004" in that hour.)
TEST(SunPosition, DoesNotDependOnTheOneAskedBefore) {
  const UtcSeconds lichun2026 = Utc(2026, 2, 3, 20, 1, 58);
  const UtcSeconds farAway = Utc(1950, 6, 1, 0, 0, 0);
  SolarLongitudeAt(farAway);
  const double afterAFarOne = SolarLongitudeAt(lichun2026);
  SolarLongitudeAt(farAway);
  SolarLongitudeAt(lichun2026 - 3600);
  const double afterAnHourBefore = SolarLongitudeAt(lichun2026);
  EXPECT_NEAR(afterAnHourBefore, afterAFarOne, 1e-8);  // degrees: 0.00004"
}

TEST(Jie, OfNoYearsAreNone) { EXPECT_TRUE(JieOfYears(2027, 2026).empty()); }

// The terms kept when the program was built are the theory's, every one: a table made by an
// older theory, or a year or a term out of its place, would differ.
TEST(KeptTerms, AreTheTheorysEveryOne) {
  for (int year = kFirstSolarYear; year <= kLastSolarYear; ++year) {
    for (std::size_t term = 0; term < kTermsPerYear; ++term) {
      const double longitude = kDegreesPerTerm * static_cast<double>(term);
      ASSERT_EQ(kKeptTerms[static_cast<std::size_t>(year - kFirstSolarYear)][term],
                TheoryLongitudeInstant(year, longitude))
          << year << " at " << longitude << "°";
      ASSERT_EQ(SolarLongitudeInstant(year, longitude),
                kKeptTerms[static_cast<std::size_t>(year - kFirstSolarYear)][term]);
    }
  }
}

// Years beyond the kept ones, and longitudes between the terms, are the theory's.
struct UnkeptInstant {
  int year;
  double longitude;
  CivilDate from;  // the day it falls on (UTC), or the day after
  CivilDate until;
};

void PrintTo(const UnkeptInstant& c, std::ostream* os) {
  *os << c.year << " at " << c.longitude << "°";
}

class UnkeptInstants : public testing::TestWithParam<UnkeptInstant> {};

TEST_P(UnkeptInstants, AreWorkedOutFromTheTheory) {
  const UnkeptInstant& c = GetParam();
  const UtcSeconds utc = SolarLongitudeInstant(c.year, c.longitude);
  EXPECT_EQ(utc, TheoryLongitudeInstant(c.year, c.longitude));
  EXPECT_GE(utc, UtcMidnight(c.from));
  EXPECT_LT(utc, UtcMidnight(c.until) + kSecondsPerDay);
}

INSTANTIATE_TEST_SUITE_P(
    BeyondTheTable, UnkeptInstants,
    testing::Values(UnkeptInstant{1899, 315, {1899, 2, 3}, {1899, 2, 5}},      // 立春
                    UnkeptInstant{2101, 255, {2101, 12, 6}, {2101, 12, 8}},    // 大雪
                    UnkeptInstant{2026, 322.5, {2026, 2, 11}, {2026, 2, 12}},  // between terms
                    UnkeptInstant{2026, 359.9, {2026, 3, 20}, {2026, 3, 20}}));

}  // namespace
