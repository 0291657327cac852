#pragma once

#include <string>
#include <string_view>

#include "ChartOptions.h"

namespace loshu {

// ROC year = Gregorian year - 1911.
inline constexpr int kRocOffset = 1911;
// The sitting mountain a chart has until one is chosen.
inline constexpr std::string_view kDefaultSitting = "丙";

// One chart as the user chooses it: everything that decides its stars. A plain value, so a way
// in (a list, an argument, a file) fills it and every way out reads it.
struct ChartChoice {
  int year = 0;                          // ROC year
  std::string sitting{kDefaultSitting};  // the sitting mountain's name, UTF-8
  ChartOptions options;                  // the natal period and 替卦
};

}  // namespace loshu
