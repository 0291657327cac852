#pragma once

#include <string>
#include <string_view>

#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// A period's name, "一運" to "九運" (the id of its term); empty for a number that is no period.
std::string PeriodName(int period);

// The period in use as the reading words it: "九運", then " 替卦" for a replacement chart, or
// " 替卦同下卦" when its stars are the ordinary chart's.
std::string PeriodWords(const TLoPan& chart, const Wording& words = ChartTerms());

// The one heading of a chart, in the terminal text, the words for screen readers, titles and
// pages: the ROC year, the sitting and facing mountains and the period words,
// "民國113年 坐丙向壬 九運".
std::string HeadingOf(const TLoPan& chart, const Wording& words = ChartTerms());

// The id of the heading's first part, whose words hold its fields: the ROC year {roc} or the
// Gregorian {ad}, and the {sitting} and {facing} mountains.
inline constexpr std::string_view kHeadingTerm = "民國{roc}年 坐{sitting}向{facing}";

// The heading's first part, the ROC year and the mountains: "民國113年 坐丙向壬".
std::string YearAndMountainsOf(const TLoPan& chart, const Wording& words = ChartTerms());

}  // namespace loshu
