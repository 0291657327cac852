/*
 * Builds the text readings of a flown chart: a one-line robbery-and-gates reading that follows the
 * pattern reading, and a reading of one palace as clauses. Each text is made through the Phrase
 * and Term of the given Wording, so templates and terms are put into words together. A Periods
 * pair carries the chart's own period and its year's period; where the two differ, star timeliness
 * and gate usability are given in both. Helpers return an empty string when they have nothing to
 * say, and Append and the clause list drop those, so no stray separator is left.
 */
#include "Readings.h"

#include <string_view>
#include <vector>

#include "Gates.h"
#include "Heading.h"
#include "LoShu.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "Phrase.h"
#include "Robbery.h"
#include "Timeliness.h"

namespace loshu {
namespace {

// Appends `part` to `text`, after `separator` unless the text is still empty.
void Append(std::string& text, std::string_view separator, std::string_view part) {
  // An empty part adds nothing, not even the separator, so a chart without a robbery or with an
  // unusable gate leaves no doubled space.
  if (part.empty()) return;
  if (!text.empty()) text += separator;
  text += part;
}

std::string RobberyText(const Robbery& robbery, const Wording& words) {
  std::string text = words.Term(robbery.kind);
  // Not applying means a whole-plate 伏吟 blocks the robbery, and fuyinPlate names which plate.
  if (!robbery.applies) {
    text = Phrase(words, "{robbery}（{plate}不可用）",
                  {{"{robbery}", std::move(text)}, {"{plate}", words.Term(robbery.fuyinPlate)}});
  }
  // Checked after the 伏吟 note and wrapping the text built so far, so a chart with both flags ends
  // with the 反吟 note: "{kind}（{fuyin}不可用）（{fanyin}）".
  if (robbery.fanyin) {
    text = Phrase(words, "{robbery}（{plate}）",
                  {{"{robbery}", std::move(text)}, {"{plate}", words.Term(robbery.fanyinPlate)}});
  }
  return text;
}

// The two periods a chart is judged in: its own, natal one, by which its patterns and gates
// are read, and its year's, by which its stars live or die now. Most charts have one period.
struct Periods {
  int natal;
  int now;
  bool differ() const noexcept { return natal != now; }
};

// The natal period is the chart's own Period; the present one comes from the chart's year through
// YearPeriodOf.
Periods PeriodsOf(const TLoPan& chart) noexcept { return {chart.Period, YearPeriodOf(chart)}; }

std::string StarsText(const TPalace& palace, int period, const Wording& words) {
  const Timely timely = TimelyIn(palace, period);
  // When either star has no timeliness term in this period, the whole clause is dropped rather
  // than shown half.
  if (timely.mountain.empty() || timely.facing.empty()) return {};
  return Phrase(words, "山星{mountain}{mountainTimely}，向星{facing}{facingTimely}",
                {{"{mountain}", std::to_string(palace.MountainStar)},
                 {"{mountainTimely}", words.Term(timely.mountain)},
                 {"{facing}", std::to_string(palace.FacingStar)},
                 {"{facingTimely}", words.Term(timely.facing)}});
}

// The stars judged now; where the building's own period differs, named, and judged in that
// one too: "山星6死，向星3死（九運）；八運時山星6退，向星3死".
std::string TimelinessText(const TPalace& palace, const Periods& periods, const Wording& words) {
  std::string text = StarsText(palace, periods.now, words);
  // An empty present-period clause is returned as it is, so the natal period's clause is never
  // shown on its own.
  if (text.empty() || !periods.differ()) return text;
  return Phrase(words, "{stars}（{now}）；{natal}時{natalStars}",
                {{"{stars}", std::move(text)},
                 {"{now}", words.Term(PeriodName(periods.now))},
                 {"{natal}", words.Term(PeriodName(periods.natal))},
                 {"{natalStars}", StarsText(palace, periods.natal, words)}});
}

std::string UsableText(bool usable, const Wording& words) {
  return words.Term(usable ? "可用" : "不可用");
}

std::string LabelsText(const TPalace& palace, const Wording& words) {
  std::vector<std::string> labels;
  for (const std::string_view label : PalaceLabelsOf(palace)) labels.push_back(words.Term(label));
  return Joined(words, "{a}、{b}", labels);
}

// "正城門（巽山）不可用"; where the periods differ, in each: "正城門（巽山）八運不可用，九運可用".
std::string GateText(const TLoPan& chart, int palaceNo, const Periods& periods,
                     const Wording& words) {
  // Only the first gate found at this palace is described; a palace that is no gate gives an empty
  // clause.
  for (const Gate& gate : GatesOf(chart)) {
    if (gate.palace != palaceNo) continue;
    // One field list serves both templates; the same-period one uses only the gate, mountain and
    // usable fields.
    const std::initializer_list<PhraseField> fields{
        {"{gate}", words.Term(gate.gate)},
        {"{mountain}", words.Term(gate.mountain)},
        {"{usable}", UsableText(gate.usable, words)},
        {"{natal}", words.Term(PeriodName(periods.natal))},
        {"{now}", words.Term(PeriodName(periods.now))},
        {"{usableNow}", UsableText(UsableIn(gate, periods.now), words)}};
    // gate.usable is the verdict in the natal period; the present period's comes from UsableIn.
    if (!periods.differ()) return Phrase(words, "{gate}（{mountain}山）{usable}", fields);
    return Phrase(words, "{gate}（{mountain}山）{natal}{usable}，{now}{usableNow}", fields);
  }
  return {};
}

// A usable gate in the reading's line, "正城門巽"; where the periods differ, with the periods it
// is usable in: "正城門巽（八運）", "副城門離（九運）", "正城門坎（八運、九運）". Empty when it
// is usable in none.
std::string UsableGateText(const Gate& gate, const Periods& periods, const Wording& words) {
  const bool now = UsableIn(gate, periods.now);
  // Empty when the gate is unusable in the natal period, unless the periods differ and it is
  // usable now: with periods 8 and 9, natal unusable and usable in 9, it reads
  // "{gate}{trigram}（九運）".
  if (!gate.usable && !(periods.differ() && now)) return {};
  const std::string gateName = words.Term(gate.gate);
  const std::string trigram = words.Term(Palace(gate.palace).name);
  if (!periods.differ()) {
    return Phrase(words, "{gate}{trigram}", {{"{gate}", gateName}, {"{trigram}", trigram}});
  }
  // The natal period is listed before the present one, so a gate usable in both reads "（八運、九運）".
  std::vector<std::string> in;
  if (gate.usable) in.push_back(words.Term(PeriodName(periods.natal)));
  if (now) in.push_back(words.Term(PeriodName(periods.now)));
  return Phrase(
      words, "{gate}{trigram}（{periods}）",
      {{"{gate}", gateName}, {"{trigram}", trigram}, {"{periods}", Joined(words, "{a}、{b}", in)}});
}

}  // namespace

std::string RobberyAndGatesReading(const TLoPan& chart, const Wording& words) {
  std::string reading;
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    Append(reading, " ", RobberyText(*robbery, words));
  }
  const Periods periods = PeriodsOf(chart);
  // Each gate is added in the order GatesOf gives them, after the robbery if there is one.
  for (const Gate& gate : GatesOf(chart)) {
    Append(reading, " ", UsableGateText(gate, periods, words));
  }
  return reading;
}

std::string FullReadingOf(const TLoPan& chart, const Wording& words) {
  // A default ChartChoice stands for a chart without a bearing or other choice.
  return FullReadingOf(ChartChoice(), chart, words);
}

std::string FullReadingOf(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  std::string reading = ReadingOf(choice, chart, words);
  // The robbery and gates follow the pattern reading after one space, and only when there are any.
  Append(reading, " ", RobberyAndGatesReading(chart, words));
  return reading;
}

std::string PalaceReadingOf(const TLoPan& chart, int palaceNo, const Wording& words) {
  // Palaces is indexed by palace number, so a number failing IsPalace is turned away before the
  // lookup.
  if (chart.SittingPalace() == 0 || !IsPalace(palaceNo)) return {};
  const TPalace& palace = chart.Palaces[palaceNo];
  const Periods periods = PeriodsOf(chart);
  std::vector<std::string> clauses;
  // The clauses keep a fixed order, timeliness, labels, gate; each is taken by value so it can be
  // moved into the list.
  for (std::string clause : {TimelinessText(palace, periods, words), LabelsText(palace, words),
                             GateText(chart, palaceNo, periods, words)}) {
    if (!clause.empty()) clauses.push_back(std::move(clause));
  }
  if (clauses.empty()) return {};
  // The kept clauses are joined by "；" and the whole is closed with "。".
  return Phrase(words, "{clauses}。", {{"{clauses}", Joined(words, "{a}；{b}", clauses)}});
}

}  // namespace loshu
