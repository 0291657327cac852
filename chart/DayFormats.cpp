/*
 * Lists a month's day stars and writes days as compact JSON or worded text lines. DayMembers holds
 * the shared JSON fields, so DayJsonLine only adds the date around them. MomentStarsOf picks the
 * day and hour for a moment.
 */
#include "DayFormats.h"

#include "IsoTime.h"

namespace loshu {

std::vector<DayStar> DaysOfMonth(int year, int month, const UtcOffset& zone) {
  std::vector<DayStar> days;
  // An out-of-range month returns an empty list before DaysInMonth would index its table with it.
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

std::string DayTextLine(const DayStar& day, const Wording& words) {
  return IsoDate(day.date) + ' ' + words.Term(day.ganzhi.Name()) + ' ' + std::to_string(day.star) +
         ' ' + words.Term(DunName(day.dun));
}

MomentStars MomentStarsOf(const LocalMoment& moment) {
  // Without a time, the day is the plain local date, with no 23:00 shift.
  if (!moment.hasTime) return {DayStarOf(LocalDate(moment.utc, moment.zone), moment.zone), {}};
  const HourStar hour = HourStarOf(moment.utc, moment.zone);
  // With a time, the day is taken from the hour, so an instant at 23:30 gets the next date's star.
  return {hour.day, hour};
}

}  // namespace loshu
