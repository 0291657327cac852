#pragma once

#include <utility>

#include "Instants.h"

namespace loshu {

// A moment as a person gave it: its instant, the time zone its date and hour are counted in,
// and whether a time of day came with the date. A date alone names a day but no hour, so it
// has a day star and no hour star.
struct LocalMoment {
  LocalMoment(UtcSeconds instant, UtcOffset timeZone, bool timeGiven)
      : utc(instant), zone(std::move(timeZone)), hasTime(timeGiven) {}

  UtcSeconds utc;
  UtcOffset zone;
  bool hasTime;
};

}  // namespace loshu
