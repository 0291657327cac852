#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CivilDate.h"

// The sexagenary cycle (干支): ten heavenly stems and twelve earthly branches paired in a cycle
// of sixty, which names years, months, days and hours.
namespace loshu {

inline constexpr std::array<std::string_view, 10> kStems{"甲", "乙", "丙", "丁", "戊",
                                                         "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranches{"子", "丑", "寅", "卯", "辰", "巳",
                                                            "午", "未", "申", "酉", "戌", "亥"};

// One place in the cycle: 0 is 甲子, 1 乙丑, ... 59 癸亥.
class Ganzhi {
 public:
  // Any whole number, counted round the cycle: 60 is 甲子 again, -1 is 癸亥.
  explicit constexpr Ganzhi(std::int64_t n) noexcept
      : index_(static_cast<int>((n % 60 + 60) % 60)) {}

  constexpr int Index() const noexcept { return index_; }
  constexpr int StemIndex() const noexcept { return index_ % 10; }    // 0 甲 to 9 癸
  constexpr int BranchIndex() const noexcept { return index_ % 12; }  // 0 子 to 11 亥
  constexpr std::string_view Stem() const noexcept {
    return kStems[static_cast<std::size_t>(StemIndex())];
  }
  constexpr std::string_view Branch() const noexcept {
    return kBranches[static_cast<std::size_t>(BranchIndex())];
  }
  std::string Name() const { return std::string(Stem()) + std::string(Branch()); }

 private:
  int index_;
};

// The Gregorian year's, as it is named from its 立春: AD 4 was a 甲子 year, so 2026 is 丙午.
constexpr Ganzhi YearGanzhi(int gregorianYear) noexcept {
  return Ganzhi(std::int64_t{gregorianYear} - 4);
}

// The day's. The cycle of days has run unbroken for millennia; 1970-01-01 was a 辛巳 day
// (index 17).
constexpr Ganzhi DayGanzhi(const CivilDate& date) noexcept {
  return Ganzhi(DaysFromCivil(date) + 17);
}

}  // namespace loshu
