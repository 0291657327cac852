#pragma once

// Years of the Republic of China calendar, which the program is asked for: ROC 1 is AD 1912.
// The program draws charts from ROC 1 to ROC 189, AD 2100: period 9 runs to 2043, and a
// chart is cast for the century a practitioner plans for.
namespace loshu {

inline constexpr int kRocOffset = 1911;  // ROC year = Gregorian year - 1911
inline constexpr int kFirstRocYear = 1;
inline constexpr int kLastRocYear = 189;  // AD 2100

constexpr int GregorianOfRoc(int rocYear) noexcept { return rocYear + kRocOffset; }
constexpr bool IsDrawnRocYear(int rocYear) noexcept {
  return kFirstRocYear <= rocYear && rocYear <= kLastRocYear;
}

}  // namespace loshu
