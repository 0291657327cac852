#include "Readings.h"

#include <string_view>
#include <vector>

#include "Gates.h"
#include "Heading.h"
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

// The two periods a chart is judged in: its own, natal one, by which its patterns and gates
// are read, and its year's, by which its stars live or die now. Most charts have one period.
struct Periods {
  int natal;
  int now;
  bool differ() const noexcept { return natal != now; }
};

Periods PeriodsOf(const TLoPan& chart) noexcept { return {chart.Period, YearPeriodOf(chart)}; }

// "（八運）"
std::string InBrackets(const std::string& text) { return "（" + text + "）"; }

std::string StarsText(const TPalace& palace, int period) {
  const Timely timely = TimelyIn(palace, period);
  if (timely.mountain.empty() || timely.facing.empty()) return {};
  return "山星" + std::to_string(palace.MountainStar) + std::string(timely.mountain) + "，向星" +
         std::to_string(palace.FacingStar) + std::string(timely.facing);
}

// The stars judged now; where the building's own period differs, named, and judged in that
// one too: "山星6死，向星3死（九運）；八運時山星6退，向星3死".
std::string TimelinessText(const TPalace& palace, const Periods& periods) {
  std::string text = StarsText(palace, periods.now);
  if (text.empty() || !periods.differ()) return text;
  text += InBrackets(PeriodName(periods.now));
  Append(text, "；", PeriodName(periods.natal) + "時" + StarsText(palace, periods.natal));
  return text;
}

std::string UsableText(bool usable) { return usable ? "可用" : "不可用"; }

std::string LabelsText(const TPalace& palace) {
  std::string text;
  for (const std::string_view label : PalaceLabelsOf(palace)) Append(text, "、", label);
  return text;
}

// "正城門（巽山）不可用"; where the periods differ, in each: "正城門（巽山）八運不可用，九運可用".
std::string GateText(const TLoPan& chart, int palaceNo, const Periods& periods) {
  for (const Gate& gate : GatesOf(chart)) {
    if (gate.palace != palaceNo) continue;
    std::string text = std::string(gate.gate) + InBrackets(std::string(gate.mountain) + "山");
    if (!periods.differ()) return text + UsableText(gate.usable);
    return text + PeriodName(periods.natal) + UsableText(gate.usable) + "，" +
           PeriodName(periods.now) + UsableText(UsableIn(gate, periods.now));
  }
  return {};
}

// A usable gate in the reading's line, "正城門巽"; where the periods differ, with the periods it
// is usable in: "正城門巽（八運）", "副城門離（九運）", "正城門坎（八運、九運）". Empty when it
// is usable in none.
std::string UsableGateText(const Gate& gate, const Periods& periods) {
  const bool now = UsableIn(gate, periods.now);
  if (!gate.usable && !(periods.differ() && now)) return {};
  std::string text = std::string(gate.gate) + std::string(Palace(gate.palace).name);
  if (!periods.differ()) return text;
  std::string in;
  if (gate.usable) Append(in, "、", PeriodName(periods.natal));
  if (now) Append(in, "、", PeriodName(periods.now));
  return text + InBrackets(in);
}

}  // namespace

std::string RobberyAndGatesReading(const TLoPan& chart) {
  std::string reading;
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    Append(reading, " ", RobberyText(*robbery));
  }
  const Periods periods = PeriodsOf(chart);
  for (const Gate& gate : GatesOf(chart)) Append(reading, " ", UsableGateText(gate, periods));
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
  const Periods periods = PeriodsOf(chart);
  std::string reading;
  Append(reading, "；", TimelinessText(palace, periods));
  Append(reading, "；", LabelsText(palace));
  Append(reading, "；", GateText(chart, palaceNo, periods));
  if (!reading.empty()) reading += "。";
  return reading;
}

}  // namespace loshu
