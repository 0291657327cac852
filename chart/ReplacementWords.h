#pragma once

#include <string>
#include <string_view>

#include "ChartChoice.h"
#include "LoPan.h"
#include "Wording.h"

// What the readings say of 替卦: whether it is used and why.
namespace loshu {

// The replacement chart's name: "替卦", or "替卦同下卦" when its stars are the ordinary chart's,
// since then the replacement changes nothing.
std::string_view ReplacementName(const TLoPan& chart);

// Whether the chart uses 替卦 and why, for the report's reading: "替卦：用（兼出卦，須用替卦）",
// "替卦：不用（不兼，用下卦）", ...: chosen by hand (`byHand`), called for by the bearing's lean,
// a lean or none that does not call for it, or no bearing measured; "；替卦同下卦" after the
// reason when the replacement changes nothing.
std::string ReplacementReason(const ChartChoice& choice, const TLoPan& chart, bool byHand,
                              const Wording& words = ChartTerms());

}  // namespace loshu
