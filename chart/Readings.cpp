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

std::string RobberyText(const Robbery& robbery) {
  std::string text(robbery.kind);
  if (!robbery.applies) text += "（" + std::string(robbery.fuyinPlate) + "不可用）";
  if (robbery.fanyin) text += "（" + std::string(robbery.fanyinPlate) + "）";
  return text;
}

std::string StarsText(const TPalace& palace) {
  const Timely timely = TimelyOf(palace);
  if (timely.mountain.empty() || timely.facing.empty()) return {};
  return "山星" + std::to_string(palace.MountainStar) + std::string(timely.mountain) + "，向星" +
         std::to_string(palace.FacingStar) + std::string(timely.facing);
}

std::string LabelsText(const TPalace& palace) {
  std::string text;
  for (const std::string_view label : PalaceLabelsOf(palace)) Append(text, "、", label);
  return text;
}

std::string GateText(const TLoPan& chart, int palaceNo) {
  for (const Gate& gate : GatesOf(chart)) {
    if (gate.palace != palaceNo) continue;
    return std::string(gate.gate) + "（" + std::string(gate.mountain) + "山）" +
           (gate.usable ? "可用" : "不可用");
  }
  return {};
}

}  // namespace

std::string RobberyAndGatesReading(const TLoPan& chart) {
  std::string reading;
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    Append(reading, " ", RobberyText(*robbery));
  }
  for (const Gate& gate : GatesOf(chart)) {
    if (!gate.usable) continue;
    Append(reading, " ", std::string(gate.gate) + std::string(Palace(gate.palace).name));
  }
  return reading;
}

std::string FullReadingOf(const TLoPan& chart) { return FullReadingOf(ChartChoice(), chart); }

std::string FullReadingOf(const ChartChoice& choice, const TLoPan& chart) {
  std::string reading = ReadingOf(choice, chart);
  Append(reading, " ", RobberyAndGatesReading(chart));
  return reading;
}

std::string PalaceReadingOf(const TLoPan& chart, int palaceNo) {
  if (chart.SittingPalace() == 0 || !IsPalace(palaceNo)) return {};
  const TPalace& palace = chart.Palaces[palaceNo];
  std::string reading;
  Append(reading, "；", StarsText(palace));
  Append(reading, "；", LabelsText(palace));
  Append(reading, "；", GateText(chart, palaceNo));
  if (!reading.empty()) reading += "。";
  return reading;
}

}  // namespace loshu
