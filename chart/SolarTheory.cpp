#include "SolarTheory.h"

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
  // libnova hands back the nutation it computed last for any day within 0.1 of it, which would
  // make a position, and so a term's second, depend on what was asked before; asking for a day
  // far off first makes it compute this one's.
  ln_nutation nutation{};
  ln_get_nutation(dynamical - 1, &nutation);
  ln_get_nutation(dynamical, &nutation);
  return sun.L + Precession(dynamical) + nutation.longitude - 20.4898 / 3600 / sun.R;
}

// The Sun's apparent longitude by the short series of Meeus (Astronomical Algorithms, ch. 25),
// within about 0.01°, and how fast it moves, in degrees a day; both at a UTC instant, ΔT and
// the nutation left out (a few minutes of the Sun's motion at most). Cheap enough to bring the
// solver's first guess to within a quarter of an hour of the term.
struct RoughSun {
  double longitude;
  double degreesPerDay;
};

RoughSun RoughSunAt(double utcSeconds) noexcept {
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  const double t = (kUnixEpochJulianDay + utcSeconds / kSecondsPerDay - kJ2000) / 36525;
  const double anomaly = (357.52911 + 35999.05029 * t) * kRadiansPerDegree;
  const double centre = 1.914602 * std::sin(anomaly) + 0.019993 * std::sin(2 * anomaly) +
                        0.000289 * std::sin(3 * anomaly);
  const double centreRate = 1.914602 * std::cos(anomaly) + 2 * 0.019993 * std::cos(2 * anomaly) +
                            3 * 0.000289 * std::cos(3 * anomaly);
  return {280.46646 + 36000.76983 * t + centre - 0.00569,
          (36000.76983 + 35999.05029 * kRadiansPerDegree * centreRate) / 36525};
}

// The way from `from` to `to` round the circle, in (−180, 180].
double Turn(double from, double to) noexcept {
  const double d = std::fmod(to - from, 360.0);
  return d > 180 ? d - 360 : d <= -180 ? d + 360 : d;
}

}  // namespace

// Two Newton steps on the short series bring the first guess near the term, and the secant
// method on the full theory finishes: its first step takes the short series' speed for the
// slope, later ones the slope between the last two positions, so that three positions of the
// Sun reach a hundredth of a second.
UtcSeconds TheoryLongitudeInstant(int year, double longitude) {
  const double newYear = static_cast<double>(UtcMidnight({year, 1, 1}));
  const double nextNewYear = static_cast<double>(UtcMidnight({year + 1, 1, 1}));
  const double sinceEquinox = std::fmod(longitude + 360, 360.0) / kSunDegreesPerDay;
  double t = newYear + (kDaysFromNewYearToEquinox + sinceEquinox) * kSecondsPerDay;
  if (t >= nextNewYear) t -= kDaysPerYear * kSecondsPerDay;
  double slope = 0;  // degrees a second
  for (int step = 0; step < 2; ++step) {
    const RoughSun rough = RoughSunAt(t);
    slope = rough.degreesPerDay / kSecondsPerDay;
    t += Turn(rough.longitude, longitude) / slope;
  }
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

}  // namespace loshu
