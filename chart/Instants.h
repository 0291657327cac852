#pragma once

#include <cstdint>
#include <functional>

#include "CivilDate.h"

// Moments as the calendar reckons them: whole seconds of UTC since 1970-01-01 00:00, and the
// local dates and times of a time zone that the caller supplies.
namespace loshu {

using UtcSeconds = std::int64_t;

// A time zone: the offset from UTC, in seconds (east positive: +28800 for Asia/Taipei), in
// force at a UTC instant. The window and the command line wrap their time zone library in one.
using UtcOffset = std::function<int(UtcSeconds utc)>;

inline constexpr std::int64_t kSecondsPerDay = 86400;

// A zone that keeps one offset all year.
inline UtcOffset FixedOffset(int seconds) {
  return [seconds](UtcSeconds) { return seconds; };
}

// Rounded down, also before 1970.
constexpr std::int64_t FloorDiv(std::int64_t n, std::int64_t d) noexcept {
  return (n - ((n % d) + d) % d) / d;
}

// The UTC instant at 00:00:00 UTC of a date, and the UTC date of an instant.
constexpr UtcSeconds UtcMidnight(const CivilDate& date) noexcept {
  return DaysFromCivil(date) * kSecondsPerDay;
}
constexpr CivilDate UtcDate(UtcSeconds utc) noexcept {
  return CivilFromDays(FloorDiv(utc, kSecondsPerDay));
}

// The instant's local time in a zone, in seconds since 1970-01-01 00:00 local.
inline std::int64_t LocalSeconds(UtcSeconds utc, const UtcOffset& zone) { return utc + zone(utc); }
inline CivilDate LocalDate(UtcSeconds utc, const UtcOffset& zone) {
  return CivilFromDays(FloorDiv(LocalSeconds(utc, zone), kSecondsPerDay));
}

}  // namespace loshu
