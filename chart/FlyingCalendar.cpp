#include "FlyingCalendar.h"

#include <cstddef>

#include "LoShu.h"
#include "RocYear.h"
#include "SolarTerms.h"
#include "UNPalace.h"

namespace loshu {
namespace {

// The months' earthly branches, from 寅 for the month of 立春.
constexpr std::array<std::string_view, 12> kMonthBranches{"寅", "卯", "辰", "巳", "午", "未",
                                                          "申", "酉", "戌", "亥", "子", "丑"};

// kJie runs from 小寒 (the flying year's month 12); month m starts at kJie[m % 12].
constexpr const SolarTerm& TermOfMonth(int month) noexcept {
  return kJie[static_cast<std::size_t>(month % 12)];
}

// The Gregorian year in which month m of the flying year that starts in `gregorian` begins.
constexpr int TermYear(int gregorian, int month) noexcept {
  return month == 12 ? gregorian + 1 : gregorian;
}

UtcSeconds MonthStart(int gregorian, int month) {
  return SolarLongitudeInstant(TermYear(gregorian, month), TermOfMonth(month).longitude);
}

SolarMonth MonthOf(int month, UtcSeconds from, UtcSeconds until) {
  return {month, kMonthBranches[static_cast<std::size_t>(month - 1)], TermOfMonth(month).name, from,
          until};
}

// Month m's neighbours, with the flying year (by its Gregorian year) they belong to.
void PreviousMonth(int& gregorian, int& month) noexcept {
  if (--month == 0) {
    month = 12;
    --gregorian;
  }
}

void NextMonth(int& gregorian, int& month) noexcept {
  if (++month == 13) {
    month = 1;
    ++gregorian;
  }
}

}  // namespace

// Each month's end is the next one's start, and the year's last month ends at the next 立春.
std::array<SolarMonth, 12> MonthsOfFlyingYear(int rocYear) {
  const int gregorian = rocYear + kRocOffset;
  std::array<UtcSeconds, 13> starts{};
  for (int month = 1; month <= 12; ++month) starts[month - 1] = MonthStart(gregorian, month);
  starts[12] = MonthStart(gregorian + 1, 1);
  std::array<SolarMonth, 12> months;
  for (int month = 1; month <= 12; ++month) {
    months[month - 1] = MonthOf(month, starts[month - 1], starts[month]);
  }
  return months;
}

// A 節 falls between the 3rd and the 9th of its Gregorian month (小寒 in January, 立春 in
// February, ...), so the month that the instant's own Gregorian month starts is at most one
// away from the instant's; the months' own two 節, as MonthsOfFlyingYear gives them, then
// settle it, stepping to the neighbour.
FlyingDate FlyingDateOf(UtcSeconds utc) {
  const CivilDate date = UtcDate(utc);
  // 丑月 starts in January and belongs to the flying year before.
  int month = date.month == 1 ? 12 : date.month - 1;
  int gregorian = date.month == 1 ? date.year - 1 : date.year;
  UtcSeconds from = MonthStart(gregorian, month);
  while (utc < from) {
    PreviousMonth(gregorian, month);
    from = MonthStart(gregorian, month);
  }
  for (;;) {
    int nextGregorian = gregorian;
    int next = month;
    NextMonth(nextGregorian, next);
    const UtcSeconds until = MonthStart(nextGregorian, next);
    if (utc < until) return {gregorian - kRocOffset, MonthOf(month, from, until)};
    gregorian = nextGregorian;
    month = next;
    from = until;
  }
}

int FlyingYearAt(UtcSeconds utc) {
  return InCalendarRange(utc) ? FlyingDateOf(utc).year : UtcDate(utc).year - kRocOffset;
}

// The centre holds the month's own star: the first month's, counted down.
int MonthCentreStar(int rocYear, int month) {
  return MonthStar(FirstMonthCentreOf(rocYear), month);
}

// The chart's twenty-year periods run from ROC 13 (1924, period 4), which is 立春 1864 plus
// sixty years; the flying year places the instant among them.
int NatalPeriodOf(UtcSeconds utc) {
  int gregorian = UtcDate(utc).year;
  if (utc < MonthStart(gregorian, 1)) --gregorian;
  return PeriodOf(gregorian - kRocOffset);
}

}  // namespace loshu
