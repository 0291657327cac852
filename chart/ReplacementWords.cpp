#include "ReplacementWords.h"

namespace loshu {

std::string_view ReplacementName(const TLoPan& chart) {
  return chart.SameStarsAsOrdinary() ? "替卦同下卦" : "替卦";
}

std::string ReplacementReason(const ChartChoice& choice, const TLoPan& chart, bool byHand,
                              const Wording& words) {
  const BearingReading* bearing = choice.bearing ? &*choice.bearing : nullptr;
  std::string why;
  if (byHand) {
    why = "手動選定";
  } else if (bearing && bearing->replacement) {
    why = "兼" + words.Term(LeanName(bearing->lean)) + "，須用替卦";
  } else if (bearing && bearing->lean != Lean::None) {
    why = "兼" + words.Term(LeanName(bearing->lean)) + "，用下卦";
  } else if (bearing) {
    why = "不兼，用下卦";
  } else if (chart.Replacement) {
    why = "所選";
  } else {
    why = "未量度數，用下卦";
  }
  if (!chart.Replacement) return "替卦：不用（" + why + "）";
  if (chart.SameStarsAsOrdinary()) why += "；" + words.Term(ReplacementName(chart));
  return "替卦：用（" + why + "）";
}

}  // namespace loshu
