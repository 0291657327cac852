#pragma once

#include <string>

#include "CastChart.h"
#include "Instants.h"
#include "Wording.h"

// The client report's reading, line by line, in words. All texts are UTF-8.
namespace loshu {

// The period in use and what gave it: "元運：八運（依建造日期 2005-06-01）", the building's date
// being its local date in `zone`; "元運：九運（依指定的元運）" for a period chosen; else
// "元運：九運（依流年 民國115年）".
std::string PeriodSourceWords(const CastChart& cast, const UtcOffset& zone,
                              const Wording& words = ChartTerms());

// The sitting and facing, and what the bearing says of them:
// "坐向：坐子向午（依所選山向，未量度數）" without a bearing, else "坐向：向
// 187.2°，坐 7.2°，坐子向午，離中線 +7.2°", then "，不兼" or "，坐子兼癸、向午兼丁（同陰陽）", and
// "，犯小空亡" on a void, and "（依3°起兼之說）" when the school's rules are not the default ones.
std::string OrientationWords(const CastChart& cast, const Wording& terms = ChartTerms());

}  // namespace loshu
