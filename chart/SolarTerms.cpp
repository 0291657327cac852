#include "SolarTerms.h"

#include <libnova/dynamical_time.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <cmath>

namespace loshu {
namespace {

constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.2422;                 // tropical
constexpr double kSunDegreesPerDay = 360 / kDaysPerYear;  // on average
constexpr double kDaysFromNewYearToEquinox = 79.3;        // about 20 March

// ΔT = TT − UT in seconds. libnova's table holds the observed values up to 2000, but after
// it libnova forecasts by a formula that is already 50 s too large by 2015; from 2000 on the
// polynomials of Espenak and Meeus (NASA's eclipse canon) follow the observed values within a
// few seconds and forecast the rest of the century.
double DeltaT(double julianDay) {
  const double year = 2000 + (julianDay - kJ2000) / 365.25;
  if (year < 2000) return ln_get_dynamical_time_diff(julianDay);
  if (year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

// The general precession in longitude from J2000 to a dynamical Julian day, in degrees
// (Lieske's IAU 1976 series). For a body on the ecliptic, as the Sun is to within 1", this is
// all that moves its longitude from the mean equinox of J2000 to that of the date; the tilt
// of the ecliptic between the two changes it by less than a thousandth of an arcsecond.
double Precession(double dynamical) noexcept {
  const double t = (dynamical - kJ2000) / 36525;
  return (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) / 3600;
}

// The Sun's apparent ecliptic longitude in degrees at a UTC instant (seconds, fractional).
// libnova's ln_get_solar_ecl_coords adds the nutation in longitude but an aberration 360 times
// too small (about 0.06" for 20.5"), which would put every term some 8 minutes late; so the
// apparent longitude is built here from libnova's parts: the geometric longitude (VSOP87, in
// the FK5 frame), the nutation in longitude, and the annual aberration of 20.4898" / R.
double ApparentLongitude(double utcSeconds) {
  const double julianDay = kUnixEpochJulianDay + utcSeconds / kSecondsPerDay;
  const double dynamical = julianDay + DeltaT(julianDay) / kSecondsPerDay;
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(dynamical, &sun);
  ln_nutation nutation{};
  ln_get_nutation(dynamical, &nutation);
  return sun.L + Precession(dynamical) + nutation.longitude - 20.4898 / 3600 / sun.R;
}

// The way from `from` to `to` round the circle, in (−180, 180].
double Turn(double from, double to) noexcept {
  const double d = std::fmod(to - from, 360.0);
  return d > 180 ? d - 360 : d <= -180 ? d + 360 : d;
}

}  // namespace

// The secant method: the first step takes the Sun's mean speed for the slope (its true speed
// differs by at most 3.5 %), later ones the slope between the last two guesses, so that three
// or four positions of the Sun reach a hundredth of a second.
UtcSeconds SolarLongitudeInstant(int year, double longitude) {
  const double newYear = static_cast<double>(UtcMidnight({year, 1, 1}));
  const double nextNewYear = static_cast<double>(UtcMidnight({year + 1, 1, 1}));
  const double sinceEquinox = std::fmod(longitude + 360, 360.0) / kSunDegreesPerDay;
  double t = newYear + (kDaysFromNewYearToEquinox + sinceEquinox) * kSecondsPerDay;
  if (t >= nextNewYear) t -= kDaysPerYear * kSecondsPerDay;
  double slope = kSunDegreesPerDay / kSecondsPerDay;  // degrees a second
  double previousT = 0;
  double previousLongitude = 0;
  for (int step = 0; step < 20; ++step) {
    const double at = ApparentLongitude(t);
    if (step > 0 && t != previousT) slope = Turn(previousLongitude, at) / (t - previousT);
    const double seconds = Turn(at, longitude) / slope;
    previousT = t;
    previousLongitude = at;
    t += seconds;
    if (std::fabs(seconds) < 1e-2) break;
  }
  return static_cast<UtcSeconds>(std::llround(t));
}

double SolarLongitudeAt(UtcSeconds utc) { return ApparentLongitude(static_cast<double>(utc)); }

std::vector<TermInstant> JieOfYears(int firstYear, int lastYear) {
  std::vector<TermInstant> terms;
  if (lastYear < firstYear) return terms;
  terms.reserve(static_cast<std::size_t>(lastYear - firstYear + 1) * kJie.size());
  for (int year = firstYear; year <= lastYear; ++year) {
    for (const SolarTerm& term : kJie) {
      terms.push_back({year, term.name, SolarLongitudeInstant(year, term.longitude)});
    }
  }
  return terms;
}

}  // namespace loshu
