#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DayHourStars.h"
#include "JsonWriter.h"
#include "LocalMoment.h"
#include "Wording.h"

// The stars of the days and the hours as text, for scripts and terminals. All texts are UTF-8.
namespace loshu {

// Every day of a month (1 to 12) of a Gregorian year, in order, with its 干支 and day star, the
// solstices' dates taken in `zone`.
std::vector<DayStar> DaysOfMonth(int year, int month, const UtcOffset& zone);

// A day as one compact JSON object, without a line end:
// {"date":"2026-12-15","ganzhi":"癸亥","star":1,"dun":"陰遁"}.
std::string DayJsonLine(const DayStar& day);
// A day as a line of text, without a line end, its names in `words`: "2026-12-15 癸亥 1 陰遁".
std::string DayTextLine(const DayStar& day, const Wording& words = ChartTerms());

// The day's fields as a JSON object's members, "ganzhi", "star" and "dun", without braces.
void DayMembers(JsonWriter& json, const DayStar& day);

// The day and the hour of a moment. From 23:00 the day is the next one (子初換日), as for the
// hour; a date without a time has no hour.
struct MomentStars {
  DayStar day;
  std::optional<HourStar> hour;
};
MomentStars MomentStarsOf(const LocalMoment& moment);

}  // namespace loshu
