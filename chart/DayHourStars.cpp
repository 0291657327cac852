#include "DayHourStars.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "LoShu.h"
#include "SolarTerms.h"

namespace loshu {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

struct Half {
  std::int64_t start = 0;  // days since 1970-01-01, a 甲子 day
  Dun dun = Dun::Yang;
};

// The 甲子 day nearest a day: a cycle of sixty puts one at most thirty days away, and 甲午
// (index 30), thirty from both, takes the later.
std::int64_t NearestJiazi(std::int64_t days) noexcept {
  const int index = DayGanzhi(CivilFromDays(days)).Index();
  return index < 30 ? days - index : days + (60 - index);
}

Half HalfOf(int year, const SolarTerm& solstice, Dun dun, const UtcOffset& zone) {
  const CivilDate local = LocalDate(SolarLongitudeInstant(year, solstice.longitude), zone);
  return {NearestJiazi(DaysFromCivil(local)), dun};
}

// The 子 hour's star by the day's branch, in threes: 子午卯酉, 丑辰未戌, 寅巳申亥.
constexpr std::array<int, 3> kYangFirstHour{1, 4, 7};
constexpr std::array<int, 3> kYinFirstHour{9, 6, 3};

}  // namespace

std::string_view DunName(Dun dun) noexcept { return dun == Dun::Yang ? "陽遁" : "陰遁"; }

// The half holding a date started at the latest half start on or before it. A winter half can
// start as late as 20 January, so the previous year's two solstices are candidates too.
DayStar DayStarOf(const CivilDate& date, const UtcOffset& zone) {
  const std::int64_t day = DaysFromCivil(date);
  Half half{DaysFromCivil({date.year - 2, 1, 1}), Dun::Yang};
  for (const int year : {date.year - 1, date.year}) {
    for (const Half& candidate : {HalfOf(year, kSummerSolstice, Dun::Yin, zone),
                                  HalfOf(year, kWinterSolstice, Dun::Yang, zone)}) {
      if (candidate.start <= day && candidate.start > half.start) half = candidate;
    }
  }
  const std::int64_t since = day - half.start;
  const int star = half.dun == Dun::Yang ? Star(1 + since) : Star(9 - since);
  return {date, DayGanzhi(date), star, half.dun, CivilFromDays(half.start)};
}

HourStar HourStarOf(UtcSeconds utc, const UtcOffset& zone) {
  const std::int64_t local = LocalSeconds(utc, zone);
  std::int64_t day = FloorDiv(local, kSecondsPerDay);
  const int hour = static_cast<int>((local - day * kSecondsPerDay) / kSecondsPerHour);
  if (hour == 23) ++day;  // 子初換日: the 子 hour from 23:00 opens the next day
  const int branch = (hour + 1) / 2 % 12;

  HourStar result;
  result.day = DayStarOf(CivilFromDays(day), zone);
  result.branch = branch;
  // 五鼠遁: the 子 hour's stem is 甲 on 甲 and 己 days, 丙 on 乙 and 庚 days, and so on, two
  // stems on per day stem, which is twelve places on in the cycle of sixty.
  result.ganzhi = Ganzhi(12 * (result.day.ganzhi.Index() % 5) + branch);

  const int gregorian = UtcDate(utc).year;
  const bool afterWinter = utc >= SolarLongitudeInstant(gregorian, kWinterSolstice.longitude);
  const bool afterSummer = utc >= SolarLongitudeInstant(gregorian, kSummerSolstice.longitude);
  result.dun = afterWinter || !afterSummer ? Dun::Yang : Dun::Yin;

  const auto group = static_cast<std::size_t>(result.day.ganzhi.BranchIndex() % 3);
  result.star = result.dun == Dun::Yang ? Star(kYangFirstHour[group] + branch)
                                        : Star(kYinFirstHour[group] - branch);
  return result;
}

}  // namespace loshu
