#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "LoPan.h"

namespace loshu {

// 七星打劫: a chart whose period's two stars both reach the facing palace (雙星到向) can "rob" the
// coming periods when the facing palace lies on one of the two lines of three palaces, 離 9,
// 震 3, 乾 6 (離宮打劫, the true robbery) or 坎 1, 巽 4, 兌 7 (坎宮打劫, the false one), and the
// facing stars of that line are exactly the period's group of three (1-4-7, 2-5-8 or 3-6-9).
// 坤 and 艮 lie on neither line. The texts are static UTF-8.
struct Robbery {
  std::string_view kind;       // "真打劫" (facing 9, 3 or 6) or "假打劫" (facing 1, 4 or 7)
  std::array<int, 3> palaces;  // the line: 9 3 6 or 1 4 7, in that order
  std::string_view group;      // the period's group, smallest first: "147", "258" or "369"
  // False when a plate is 伏吟: the chart meets the rule but cannot use it.
  bool applies;
  // A plate is 反吟: noted, and the robbery still applies.
  bool fanyin;
  // The whole-plate pattern behind each flag, as PatternsOf names it: "山星伏吟" or "向星伏吟"
  // when it does not apply, "山星反吟" or "向星反吟" when fanyin; otherwise empty.
  std::string_view fuyinPlate;
  std::string_view fanyinPlate;
};

// The chart's 七星打劫, ordinary or replacement chart alike, read from its flown stars; none when
// the chart does not meet all three conditions or has no sitting mountain.
std::optional<Robbery> RobberyOf(const TLoPan& chart);

}  // namespace loshu
