/*
 * Turns a bearing-chosen chart's reading into words. The mountains phrase is wrapped with 兼 when
 * it leans, then joined with the lean and void names and given the school's note in brackets.
 * ChartInUse's arrow ends it, saying which chart is drawn.
 */
#include "BearingWords.h"

#include <vector>

#include "Phrase.h"
#include "ReplacementWords.h"

namespace loshu {
namespace {

std::string ChartInUse(const BearingReading& reading, const TLoPan& chart, const Wording& words) {
  // Called for: the chart's name when 替卦 is on; otherwise the advice to use it, and that the
  // ordinary chart was picked by hand.
  if (reading.replacement) {
    return chart.Replacement ? " → " + words.Term(ReplacementName(chart))
                             : " → " + words.Term("宜替卦") + ' ' + words.Term("手選下卦");
  }
  // Not called for: only a 替卦 chosen by hand is mentioned, and the ordinary chart adds nothing.
  return chart.Replacement ? " → " + Phrase(words, "手選{chart}",
                                            {{"{chart}", words.Term(ReplacementName(chart))}})
                           : std::string();
}

}  // namespace

std::string BearingWords(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  if (!choice.bearing) return {};
  const BearingReading& reading = *choice.bearing;
  std::string text = Phrase(words, "{sitting}山{facing}向",
                            {{"{sitting}", words.Term(reading.mountain)},
                             {"{facing}", words.Term(reading.facingMountain)}});
  if (!reading.leansTo.empty()) {
    text = Phrase(words, "{mountains}兼{sittingLean}{facingLean}",
                  {{"{mountains}", std::move(text)},
                   {"{sittingLean}", words.Term(reading.leansTo)},
                   {"{facingLean}", words.Term(reading.facingLeansTo)}});
  }
  std::vector<std::string> parts{std::move(text)};
  if (reading.lean != Lean::None) parts.push_back(words.Term(LeanName(reading.lean)));
  if (reading.kongwang != Kongwang::None)
    parts.push_back(words.Term(KongwangName(reading.kongwang)));
  text = Joined(words, "{a} {b}", parts);
  // The default school gives an empty note, and so no brackets.
  if (std::string note = SchoolNote(reading.school, words); !note.empty()) {
    text = Phrase(words, "{reading}（{school}）",
                  {{"{reading}", std::move(text)}, {"{school}", std::move(note)}});
  }
  return text + ChartInUse(reading, chart, words);
}

}  // namespace loshu
