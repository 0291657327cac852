#include "ReportWords.h"

#include <cstdio>

#include "Bearing.h"
#include "Heading.h"
#include "IsoTime.h"

namespace loshu {
namespace {

// "187.2°": degrees to a tenth.
std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return std::string(text) + "°";
}

std::string SignedDegrees(double value) { return (value > 0 ? "+" : "") + Degrees(value); }

}  // namespace

std::string PeriodSourceWords(const CastChart& cast, const UtcOffset& zone, const Wording& words) {
  const ChartChoice& choice = cast.choice();
  const std::string period = "元運：" + words.Term(PeriodName(cast.chart().Period));
  if (choice.built)
    return period + "（依建造日期 " + IsoDate(LocalDate(*choice.built, zone)) + "）";
  if (choice.options.period != 0) return period + "（依指定的元運）";
  return period + "（依流年 民國" + std::to_string(choice.year) + "年）";
}

std::string OrientationWords(const CastChart& cast, const Wording& terms) {
  const TLoPan& chart = cast.chart();
  const std::string mountains =
      "坐" + terms.Term(chart.Sitting) + "向" + terms.Term(chart.FacingMountain());
  if (!cast.choice().bearing) return "坐向：" + mountains + "（依所選山向，未量度數）";
  const BearingReading& bearing = *cast.choice().bearing;
  std::string words = "坐向：向 " + Degrees(bearing.facingDegrees) + "，坐 " +
                      Degrees(bearing.sittingDegrees) + "，" + mountains + "，離中線 " +
                      SignedDegrees(bearing.offset);
  if (bearing.leansTo.empty()) {
    words += "，不兼";
  } else {
    words += "，坐" + terms.Term(bearing.mountain) + "兼" + terms.Term(bearing.leansTo) + "、向" +
             terms.Term(bearing.facingMountain) + "兼" + terms.Term(bearing.facingLeansTo) + "（" +
             terms.Term(LeanName(bearing.lean)) + "）";
  }
  if (bearing.kongwang != Kongwang::None)
    words += "，犯" + terms.Term(KongwangName(bearing.kongwang));
  if (const std::string note = SchoolNote(bearing.school); !note.empty()) {
    words += "（依" + note + "之說）";
  }
  return words;
}

}  // namespace loshu
