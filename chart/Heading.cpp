#include "Heading.h"

#include "LoShu.h"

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
  return "民國" + std::to_string(chart.Palaces[kCentre].Year) + "年 坐" +
         words.Term(chart.Sitting) + "向" + words.Term(chart.FacingMountain());
}

std::string HeadingOf(const TLoPan& chart, const Wording& words) {
  return YearAndMountainsOf(chart, words) + ' ' + PeriodWords(chart, words);
}

}  // namespace loshu
