#pragma once

#include "Instants.h"

// The Sun's theory behind the solar terms: libnova's VSOP87 position with the nutation and
// the aberration. The program's build runs it once to keep the terms of the calendar's years
// (KeptTerms); at run time only other years and longitudes ask it.
namespace loshu {

// The UTC instant, rounded to the second, within Gregorian year `year` (counted in UTC) at which
// the Sun's apparent longitude reaches `longitude`, as SolarLongitudeInstant promises it.
UtcSeconds TheoryLongitudeInstant(int year, double longitude);

// The Sun's apparent ecliptic longitude (degrees, not reduced to 0–360) at a UTC instant. One
// position costs about a third of a term worked out anew.
double SolarLongitudeAt(UtcSeconds utc);

}  // namespace loshu
