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

std::string RobberyText(const Robbery& robbery, const Wording& words) {
  std::string text = words.Term(robbery.kind);
  if (!robbery.applies) text += "（" + words.Term(robbery.fuyinPlate) + words.Term("不可用") + "）";
  if (robbery.fanyin) text += "（" + words.Term(robbery.fanyinPlate) + "）";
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

std::string StarsText(const TPalace& palace, int period, const Wording& words) {
  const Timely timely = TimelyIn(palace, period);
  if (timely.mountain.empty() || timely.facing.empty()) return {};
  return "山星" + std::to_string(palace.MountainStar) + words.Term(timely.mountain) + "，向星" +
         std::to_string(palace.FacingStar) + words.Term(timely.facing);
}

// The stars judged now; where the building's own period differs, named, and judged in that
// one too: "山星6死，向星3死（九運）；八運時山星6退，向星3死".
std::string TimelinessText(const TPalace& palace, const Periods& periods, const Wording& words) {
  std::string text = StarsText(palace, periods.now, words);
  if (text.empty() || !periods.differ()) return text;
  text += InBrackets(words.Term(PeriodName(periods.now)));
  Append(text, "；",
         words.Term(PeriodName(periods.natal)) + "時" + StarsText(palace, periods.natal, words));
  return text;
}

std::string UsableText(bool usable, const Wording& words) {
  return words.Term(usable ? "可用" : "不可用");
}

std::string LabelsText(const TPalace& palace, const Wording& words) {
  std::string text;
  for (const std::string_view label : PalaceLabelsOf(palace)) Append(text, "、", words.Term(label));
  return text;
}

// "正城門（巽山）不可用"; where the periods differ, in each: "正城門（巽山）八運不可用，九運可用".
std::string GateText(const TLoPan& chart, int palaceNo, const Periods& periods,
                     const Wording& words) {
  for (const Gate& gate : GatesOf(chart)) {
    if (gate.palace != palaceNo) continue;
    std::string text = words.Term(gate.gate) + InBrackets(words.Term(gate.mountain) + "山");
    if (!periods.differ()) return text + UsableText(gate.usable, words);
    return text + words.Term(PeriodName(periods.natal)) + UsableText(gate.usable, words) + "，" +
           words.Term(PeriodName(periods.now)) + UsableText(UsableIn(gate, periods.now), words);
  }
  return {};
}

// A usable gate in the reading's line, "正城門巽"; where the periods differ, with the periods it
// is usable in: "正城門巽（八運）", "副城門離（九運）", "正城門坎（八運、九運）". Empty when it
// is usable in none.
std::string UsableGateText(const Gate& gate, const Periods& periods, const Wording& words) {
  const bool now = UsableIn(gate, periods.now);
  if (!gate.usable && !(periods.differ() && now)) return {};
  std::string text = words.Term(gate.gate) + words.Term(Palace(gate.palace).name);
  if (!periods.differ()) return text;
  std::string in;
  if (gate.usable) Append(in, "、", words.Term(PeriodName(periods.natal)));
  if (now) Append(in, "、", words.Term(PeriodName(periods.now)));
  return text + InBrackets(in);
}

}  // namespace

std::string RobberyAndGatesReading(const TLoPan& chart, const Wording& words) {
  std::string reading;
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    Append(reading, " ", RobberyText(*robbery, words));
  }
  const Periods periods = PeriodsOf(chart);
  for (const Gate& gate : GatesOf(chart)) {
    Append(reading, " ", UsableGateText(gate, periods, words));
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
  const Periods periods = PeriodsOf(chart);
  std::string reading;
  Append(reading, "；", TimelinessText(palace, periods, words));
  Append(reading, "；", LabelsText(palace, words));
  Append(reading, "；", GateText(chart, palaceNo, periods, words));
  if (!reading.empty()) reading += "。";
  return reading;
}

}  // namespace loshu
