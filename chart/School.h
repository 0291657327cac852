#pragma once

#include <array>
#include <string>

#include "Wording.h"

// The two rules of the luopan that practitioners' schools read differently: how far off a
// mountain's centre line a lean (兼) starts, and whether a lean into a neighbour of the same
// polarity (同陰陽) calls for 替卦. A plain value, passed to where a bearing is read.
namespace loshu {

// Where a lean may start, in degrees off the centre line: the outer 3° of either side, or 4.5°.
inline constexpr double kWideLeanFrom = 4.5;
inline constexpr double kNarrowLeanFrom = 3;
inline constexpr std::array<double, 2> kLeanFroms{kNarrowLeanFrom, kWideLeanFrom};

struct School {
  // A bearing further than this off the centre line leans: kWideLeanFrom or kNarrowLeanFrom.
  double leanFrom = kWideLeanFrom;
  // Whether a 同陰陽 lean calls for 替卦 as the other two kinds do.
  bool samePolarityReplacement = false;

  friend constexpr bool operator==(const School& a, const School& b) noexcept {
    return a.leanFrom == b.leanFrom && a.samePolarityReplacement == b.samePolarityReplacement;
  }
  friend constexpr bool operator!=(const School& a, const School& b) noexcept { return !(a == b); }
};

// Whether degrees is one of kLeanFroms.
constexpr bool IsLeanFrom(double degrees) noexcept {
  for (const double from : kLeanFroms) {
    if (degrees == from) return true;
  }
  return false;
}

constexpr bool IsDefault(const School& school) noexcept { return school == School{}; }

// The rules of a school that differ from the default, in words: "3°起兼", "同陰陽用替卦", or
// both joined by "、", in `words`; empty for the default school, whose rules go without saying.
std::string SchoolNote(const School& school, const Wording& words = ChartTerms());

}  // namespace loshu
