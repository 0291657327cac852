/*
 * Writes dates and instants as ISO 8601 text. DateTimeOf splits a count of seconds into a civil
 * date and a time of day. IsoUtc adds "Z" to that text, and IsoLocal adds the zone's offset.
 */
#include "IsoTime.h"

#include <cstdio>
#include <cstdlib>

namespace loshu {
namespace {

// The date and time of seconds counted from 1970-01-01 00:00 on some clock, without a zone.
std::string DateTimeOf(std::int64_t seconds) {
  const CivilDate date = CivilFromDays(FloorDiv(seconds, kSecondsPerDay));
  // Because the division rounds down, the seconds of the day stay within 0 to 86399 even before
  // 1970, so -1 becomes 1969-12-31T23:59:59.
  const std::int64_t ofDay = seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                static_cast<int>(ofDay % 60));
  return text;
}

std::string OffsetText(int offset) {
  const int size = std::abs(offset);
  char text[16];
  // An offset of whole minutes is written as ±hh:mm; otherwise the seconds are added, so 2670
  // becomes +00:44:30.
  if (size % 60 == 0) {
    std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', size / 3600,
                  size / 60 % 60);
  } else {
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", offset < 0 ? '-' : '+', size / 3600,
                  size / 60 % 60, size % 60);
  }
  return text;
}

}  // namespace

std::string IsoDate(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string IsoUtc(UtcSeconds utc) { return DateTimeOf(utc) + 'Z'; }

std::string IsoLocal(UtcSeconds utc, const UtcOffset& zone) {
  // The zone is asked only once, so the shifted time and the written offset always agree.
  const int offset = zone(utc);
  return DateTimeOf(utc + offset) + OffsetText(offset);
}

}  // namespace loshu
