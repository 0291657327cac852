#include "Heading.h"

#include "LoShu.h"
#include "Phrase.h"
#include "RocYear.h"

namespace loshu {

std::string PeriodName(int period) {
  return IsStar(period) ? std::string(Numeral(period)) + "運" : std::string();
}

std::string PeriodWords(const TLoPan& chart, const Wording& words) {
  std::string text = words.Term(PeriodName(chart.Period));
  if (chart.Replacement)
    text += ' ' + words.Term(chart.SameStarsAsOrdinary() ? "替卦同下卦" : "替卦");
  return text;
}

std::string YearAndMountainsOf(const TLoPan& chart, const Wording& words) {
  // The heading is a term of its own, so that a language puts the year in its own calendar
  // ({roc} or {ad}) and the mountains in its own order.
  const int year = chart.Palaces[kCentre].Year;
  return Phrase(words, kHeadingTerm,
                {{"{roc}", std::to_string(year)},
                 {"{ad}", std::to_string(GregorianOfRoc(year))},
                 {"{sitting}", words.Term(chart.Sitting)},
                 {"{facing}", words.Term(chart.FacingMountain())}});
}

std::string HeadingOf(const TLoPan& chart, const Wording& words) {
  return YearAndMountainsOf(chart, words) + ' ' + PeriodWords(chart, words);
}

}  // namespace loshu
