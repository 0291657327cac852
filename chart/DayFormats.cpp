#include "DayFormats.h"

#include <cstdio>

namespace loshu {
namespace {

// "2026-12-15": four digits of year, two of month and day.
std::string IsoDate(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

std::vector<DayStar> DaysOfMonth(int year, int month, const UtcOffset& zone) {
  std::vector<DayStar> days;
  if (month < 1 || month > 12) return days;
  const int count = DaysInMonth(year, month);
  days.reserve(static_cast<std::size_t>(count));
  for (int day = 1; day <= count; ++day) days.push_back(DayStarOf({year, month, day}, zone));
  return days;
}

void DayMembers(JsonWriter& json, const DayStar& day) {
  json.Key("ganzhi").String(day.ganzhi.Name()).Key("star").Int(day.star);
  json.Key("dun").String(DunName(day.dun));
}

std::string DayJsonLine(const DayStar& day) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject().Key("date").String(IsoDate(day.date));
  DayMembers(json, day);
  json.EndObject();
  return out;
}

std::string DayTextLine(const DayStar& day) {
  return IsoDate(day.date) + ' ' + day.ganzhi.Name() + ' ' + std::to_string(day.star) + ' ' +
         std::string(DunName(day.dun));
}

MomentStars MomentStarsOf(const LocalMoment& moment) {
  if (!moment.hasTime) return {DayStarOf(LocalDate(moment.utc, moment.zone), moment.zone), {}};
  const HourStar hour = HourStarOf(moment.utc, moment.zone);
  return {hour.day, hour};
}

}  // namespace loshu
