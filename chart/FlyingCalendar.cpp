#include "FlyingCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "LoShu.h"
#include "NullSurface.h"
#include "SolarTerms.h"
#include "UNPalace.h"

namespace loshu {
namespace {

constexpr int kRocOffset = 1911;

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

bool InCalendarRange(UtcSeconds utc) noexcept {
  return UtcMidnight({kFirstSolarYear, 1, 1}) <= utc &&
         utc < UtcMidnight({kLastSolarYear + 1, 1, 1});
}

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

// The Sun's longitude at the instant names its month (寅月 from 315°, thirty degrees each), and
// the month with the date its flying year; the month's own two 節, as MonthsOfFlyingYear gives
// them, then settle an instant within a second of either, stepping to the neighbour. Two terms
// and one position of the Sun, where all thirteen terms of the year would take seven times as long.
FlyingDate FlyingDateOf(UtcSeconds utc) {
  const double sinceLichun = std::fmod(std::fmod(SolarLongitudeAt(utc) - 315, 360.0) + 360, 360.0);
  int month = std::min(static_cast<int>(sinceLichun / 30), 11) + 1;
  // 子月 starts in December and 丑月 in January; both end in the next Gregorian year.
  const CivilDate date = UtcDate(utc);
  int gregorian = month == 12 || (month == 11 && date.month == 1) ? date.year - 1 : date.year;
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

// The chart's own palaces hold the month stars; the centre's is read from them.
int MonthCentreStar(int rocYear, int month) {
  NullSurface surface;
  const TPalaces palaces(rocYear, 0, surface);
  return palaces.Palaces[kCentre].MonthStars[month];
}

// The chart's twenty-year periods run from ROC 13 (1924, period 4), which is 立春 1864 plus
// sixty years; the flying year places the instant among them.
int NatalPeriodOf(UtcSeconds utc) {
  int gregorian = UtcDate(utc).year;
  if (utc < MonthStart(gregorian, 1)) --gregorian;
  return PeriodOf(gregorian - kRocOffset);
}

}  // namespace loshu
