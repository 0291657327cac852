#include "Heading.h"

#include "LoShu.h"

namespace loshu {

std::string PeriodName(int period) {
  return IsStar(period) ? std::string(Numeral(period)) + "運" : std::string();
}

std::string PeriodWords(const TLoPan& chart) {
  std::string words = PeriodName(chart.Period);
  if (chart.Replacement) words += chart.SameStarsAsOrdinary() ? " 替卦同下卦" : " 替卦";
  return words;
}

std::string YearAndMountainsOf(const TLoPan& chart) {
  return "民國" + std::to_string(chart.Palaces[kCentre].Year) + "年 坐" + chart.Sitting + "向" +
         std::string(chart.FacingMountain());
}

std::string HeadingOf(const TLoPan& chart) {
  return YearAndMountainsOf(chart) + ' ' + PeriodWords(chart);
}

}  // namespace loshu
