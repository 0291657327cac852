#pragma once

#include <string_view>

#include "UNPalace.h"

namespace loshu {

// How timely a star is in a period, as a static UTF-8 label: "旺" the period's own number, "生"
// the next two (9 followed by 1), "退" the one before, "死" the rest. Empty unless both are 1 to
// 9.
std::string_view TimelinessOf(int star, int period) noexcept;

// The period of the year a chart is cast for, by which its stars are judged now: an older
// building keeps the stars of its natal period, but they live or die by the year's.
int YearPeriodOf(const TPalaces& chart) noexcept;

// The timeliness of a palace's mountain and facing stars in a period.
struct Timely {
  std::string_view mountain;
  std::string_view facing;
};
Timely TimelyIn(const TPalace& palace, int period) noexcept;
// The same in the period of its year, by which the stars are judged now.
Timely TimelyOf(const TPalace& palace) noexcept;

}  // namespace loshu
