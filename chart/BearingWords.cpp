#include "BearingWords.h"

#include "ReplacementWords.h"

namespace loshu {
namespace {

std::string ChartInUse(const BearingReading& reading, const TLoPan& chart, const Wording& words) {
  if (reading.replacement) {
    return chart.Replacement ? " → " + words.Term(ReplacementName(chart))
                             : " → " + words.Term("宜替卦") + ' ' + words.Term("手選下卦");
  }
  return chart.Replacement ? " → 手選" + words.Term(ReplacementName(chart)) : std::string();
}

}  // namespace

std::string BearingWords(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  if (!choice.bearing) return {};
  const BearingReading& reading = *choice.bearing;
  std::string text =
      words.Term(reading.mountain) + "山" + words.Term(reading.facingMountain) + "向";
  if (!reading.leansTo.empty()) {
    text += "兼" + words.Term(reading.leansTo) + words.Term(reading.facingLeansTo);
  }
  if (reading.lean != Lean::None) text += " " + words.Term(LeanName(reading.lean));
  if (reading.kongwang != Kongwang::None) text += " " + words.Term(KongwangName(reading.kongwang));
  if (const std::string note = SchoolNote(reading.school); !note.empty()) {
    text += "（" + note + "）";
  }
  return text + ChartInUse(reading, chart, words);
}

}  // namespace loshu
