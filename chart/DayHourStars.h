#pragma once

#include <string_view>

#include "CivilDate.h"
#include "Ganzhi.h"
#include "Instants.h"

// The stars of the day (日家紫白) and of the hour (時家紫白), for choosing dates. Both run up
// (陽遁) from the winter solstice and down (陰遁) from the summer solstice. Dates are local
// dates in the zone given; years 1900 to 2100.
namespace loshu {

enum class Dun { Yang, Yin };

// "陽遁" or "陰遁".
std::string_view DunName(Dun dun) noexcept;

struct DayStar {
  CivilDate date;  // the local date
  Ganzhi ganzhi{0};
  int star = 0;  // 1 to 9
  Dun dun = Dun::Yang;
  // The 甲子 day its half started on, the one nearest the local date of the solstice (of two
  // equally near, the later): star 1 for 陽遁, 9 for 陰遁, then one up or down a day.
  CivilDate halfStart;
};

// The day's star of a local date, the solstices' dates taken in `zone`.
DayStar DayStarOf(const CivilDate& date, const UtcOffset& zone);

struct HourStar {
  // The day the hour belongs to: from 23:00 on, the next one (子初換日), whose 子 hour it is.
  DayStar day;
  int branch = 0;  // the two-hour period: 0 子 (23:00 to 01:00), 1 丑, ... 11 亥
  Ganzhi ganzhi{0};
  int star = 0;  // 1 to 9
  // 陽遁 from the exact instant of the winter solstice to that of the summer solstice.
  Dun dun = Dun::Yang;
};

// The hour's star at an instant, its hour and day counted in `zone`.
HourStar HourStarOf(UtcSeconds utc, const UtcOffset& zone);

}  // namespace loshu
