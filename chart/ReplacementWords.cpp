/*
 * Names the replacement chart and builds the report's sentence on whether 替卦 is used, giving its
 * reason by a fixed precedence: chosen by hand, the bearing's lean, a bearing without lean, a
 * chart marked as replacement, or no bearing.
 */
#include "ReplacementWords.h"

#include "Phrase.h"

namespace loshu {

std::string_view ReplacementName(const TLoPan& chart) {
  return chart.SameStarsAsOrdinary() ? "替卦同下卦" : "替卦";
}

std::string ReplacementReason(const ChartChoice& choice, const TLoPan& chart, bool byHand,
                              const Wording& words) {
  // Null when no bearing was measured, so each branch below tests one pointer.
  const BearingReading* bearing = choice.bearing ? &*choice.bearing : nullptr;
  std::string why;
  if (byHand) {
    why = words.Term("手動選定");
  } else if (bearing && (bearing->replacement || bearing->lean != Lean::None)) {
    why = Phrase(words, bearing->replacement ? "兼{lean}，須用替卦" : "兼{lean}，用下卦",
                 {{"{lean}", words.Term(LeanName(bearing->lean))}});
  } else if (bearing) {
    why = words.Term("不兼，用下卦");
  } else if (chart.Replacement) {
    why = words.Term("所選");
  } else {
    why = words.Term("未量度數，用下卦");
  }
  if (!chart.Replacement) return Phrase(words, "替卦：不用（{why}）", {{"{why}", std::move(why)}});
  // Only a chart that uses 替卦 gets the note that its stars match the ordinary chart's.
  if (chart.SameStarsAsOrdinary()) {
    why = Joined(words, "{a}；{b}", {why, words.Term(ReplacementName(chart))});
  }
  return Phrase(words, "替卦：用（{why}）", {{"{why}", std::move(why)}});
}

}  // namespace loshu
