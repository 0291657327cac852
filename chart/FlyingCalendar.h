#pragma once

#include <array>
#include <string_view>

#include "Instants.h"

// The flying-star calendar: the year turns at 立春 and the month at each 節, at their exact
// instants, whatever the time zone.
namespace loshu {

// The instants the calendar answers for: 1900-01-01 00:00 UTC to 2100-12-31 23:59:59 UTC (the
// months at either end reach into 1899 and 2101, which is fine).
bool InCalendarRange(UtcSeconds utc) noexcept;

// One solar month: 1 寅月, from 立春, to 12 丑月, from 小寒 of the next Gregorian year.
struct SolarMonth {
  int number = 0;           // 1 to 12, the chart's month number
  std::string_view branch;  // "寅" for 1 ... "丑" for 12
  std::string_view term;    // the 節 it starts at: "立春" for 1 ... "小寒" for 12
  UtcSeconds from = 0;      // its 節's instant: the month holds from <= t < until
  UtcSeconds until = 0;     // the next 節's instant
};

struct FlyingDate {
  int year = 0;  // the flying year, a ROC year (Gregorian − 1911) that turns at 立春
  SolarMonth month;
};

// The flying year and solar month holding an instant (InCalendarRange). An instant between
// 1 January and 立春 belongs to the previous Gregorian year, in its 子月 or 丑月.
FlyingDate FlyingDateOf(UtcSeconds utc);

// The flying year (a ROC year) of an instant: FlyingDateOf's inside the calendar's range, and
// outside it the ROC year of its UTC date, the nearest answer there is. Every "year of now"
// asks this.
int FlyingYearAt(UtcSeconds utc);

// The twelve months of a flying year (ROC year; Gregorian 1900 to 2100), month 1 first.
std::array<SolarMonth, 12> MonthsOfFlyingYear(int rocYear);

// The star in the centre of month `month` (1 to 12) of a ROC year, as the chart's palaces hold it.
int MonthCentreStar(int rocYear, int month);

// The natal period (1 to 9) of a building built or moved into at an instant (InCalendarRange):
// periods of twenty flying years each, period 1 from 立春 1864, so period 9 from 立春 2024.
int NatalPeriodOf(UtcSeconds utc);

}  // namespace loshu
