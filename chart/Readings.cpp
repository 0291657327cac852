#include "Readings.h"

#include <string_view>
#include <vector>

#include "Gates.h"
#include "LoShu.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "Robbery.h"
#include "Timeliness.h"

namespace loshu {
namespace {

// Appends `part` to `text`, after `separator` unless the text is still empty.
void Append(std::string& text, std::string_view separator, std::string_view part) {
  if (part.empty()) return;
  if (!text.empty()) text += separator;
  text += part;
}

std::string RobberyText(const Robbery& robbery, const Wording& words) {
  std::string text = words.Term(robbery.kind);
  if (!robbery.applies) text += "（" + words.Term(robbery.fuyinPlate) + words.Term("不可用") + "）";
  if (robbery.fanyin) text += "（" + words.Term(robbery.fanyinPlate) + "）";
  return text;
}

std::string StarsText(const TPalace& palace, const Wording& words) {
  const Timely timely = TimelyOf(palace);
  if (timely.mountain.empty() || timely.facing.empty()) return {};
  return "山星" + std::to_string(palace.MountainStar) + words.Term(timely.mountain) + "，向星" +
         std::to_string(palace.FacingStar) + words.Term(timely.facing);
}

std::string LabelsText(const TPalace& palace, const Wording& words) {
  std::string text;
  for (const std::string_view label : PalaceLabelsOf(palace)) Append(text, "、", words.Term(label));
  return text;
}

std::string GateText(const TLoPan& chart, int palaceNo, const Wording& words) {
  for (const Gate& gate : GatesOf(chart)) {
    if (gate.palace != palaceNo) continue;
    return words.Term(gate.gate) + "（" + words.Term(gate.mountain) + "山）" +
           words.Term(gate.usable ? "可用" : "不可用");
  }
  return {};
}

}  // namespace

std::string RobberyAndGatesReading(const TLoPan& chart, const Wording& words) {
  std::string reading;
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    Append(reading, " ", RobberyText(*robbery, words));
  }
  for (const Gate& gate : GatesOf(chart)) {
    if (!gate.usable) continue;
    Append(reading, " ", words.Term(gate.gate) + words.Term(Palace(gate.palace).name));
  }
  return reading;
}

std::string FullReadingOf(const TLoPan& chart, const Wording& words) {
  return FullReadingOf(ChartChoice(), chart, words);
}

std::string FullReadingOf(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  std::string reading = ReadingOf(choice, chart, words);
  Append(reading, " ", RobberyAndGatesReading(chart, words));
  return reading;
}

std::string PalaceReadingOf(const TLoPan& chart, int palaceNo, const Wording& words) {
  if (chart.SittingPalace() == 0 || !IsPalace(palaceNo)) return {};
  const TPalace& palace = chart.Palaces[palaceNo];
  std::string reading;
  Append(reading, "；", StarsText(palace, words));
  Append(reading, "；", LabelsText(palace, words));
  Append(reading, "；", GateText(chart, palaceNo, words));
  if (!reading.empty()) reading += "。";
  return reading;
}

}  // namespace loshu
