#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Instants.h"

// The solar terms: the instants at which the Sun's apparent ecliptic longitude reaches a
// multiple of 15°. The twelve 節 start the solar months; the solstices start the halves of the
// day and hour stars.
namespace loshu {

// The years whose terms are computed to within a minute (the Sun's theory holds far beyond,
// but the difference between dynamical and universal time is only known or forecast so far).
inline constexpr int kFirstSolarYear = 1900;
inline constexpr int kLastSolarYear = 2100;

struct SolarTerm {
  std::string_view name;
  double longitude;  // degrees
};

// The twelve 節 in the order they fall in a Gregorian year, 小寒 in early January first.
inline constexpr std::array<SolarTerm, 12> kJie{{
    {"小寒", 285},
    {"立春", 315},
    {"驚蟄", 345},
    {"清明", 15},
    {"立夏", 45},
    {"芒種", 75},
    {"小暑", 105},
    {"立秋", 135},
    {"白露", 165},
    {"寒露", 195},
    {"立冬", 225},
    {"大雪", 255},
}};
inline constexpr SolarTerm kSummerSolstice{"夏至", 90};
inline constexpr SolarTerm kWinterSolstice{"冬至", 270};

// The UTC instant, rounded to the second, within Gregorian year `year` (counted in UTC) at which
// the Sun's apparent longitude reaches `longitude` (0 <= longitude < 360, degrees). Each
// longitude is reached once in a year, the ones of the turn of the year (about 280°) aside;
// every term above is. Within 60 s for the years kFirstSolarYear to kLastSolarYear, whose 24
// terms (multiples of 15°) were worked out when the program was built and are only looked up.
UtcSeconds SolarLongitudeInstant(int year, double longitude);

struct TermInstant {
  int year = 0;  // Gregorian
  std::string_view name;
  UtcSeconds utc = 0;
};

// The 12 節 of each Gregorian year from firstYear to lastYear, in time order.
std::vector<TermInstant> JieOfYears(int firstYear, int lastYear);

}  // namespace loshu
