#pragma once

#include <string>

#include "ChartChoice.h"
#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// What the luopan reading of a chart chosen by a bearing says, for the reading after its
// period: the sitting and facing mountains, with 兼 and the two mountains leaned toward when
// the bearing leans, the lean's kind, the void, the school's rules where they are not the
// default ones ("（3°起兼）"), and the chart it leads to: "癸山丁向兼丑未 出卦 大空亡 → 替卦". The
// last part says which chart is in use and why: "→ 替卦" (or "→ 替卦同下卦") as the bearing calls
// for it, "→ 宜替卦 手選下卦" when 替卦 was turned off by hand although called for, "→ 手選替卦"
// when turned on by hand although not; nothing when the ordinary chart is used and called for.
// Empty when the chart was not chosen by a bearing.
std::string BearingWords(const ChartChoice& choice, const TLoPan& chart,
                         const Wording& words = ChartTerms());

}  // namespace loshu
