#pragma once

#include <string>

#include "CivilDate.h"
#include "Instants.h"

// Instants written as ISO 8601 date-times, for the outputs that scripts read.
namespace loshu {

// "2026-12-15": four digits of year, two of month and day.
std::string IsoDate(const CivilDate& date);

// "2026-02-03T20:01:58Z".
std::string IsoUtc(UtcSeconds utc);

// The local date-time in a zone, with the zone's offset at that instant:
// "2026-02-04T04:01:58+08:00" ("+00:00" for UTC; an offset of odd seconds, as some zones kept
// before 1920, is written "+00:44:30").
std::string IsoLocal(UtcSeconds utc, const UtcOffset& zone);

}  // namespace loshu
