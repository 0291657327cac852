#include "BearingWords.h"

#include "ReplacementWords.h"

namespace loshu {
namespace {

std::string ChartInUse(const BearingReading& reading, const TLoPan& chart) {
  if (reading.replacement) {
    return chart.Replacement ? " → " + std::string(ReplacementName(chart))
                             : std::string(" → 宜替卦 手選下卦");
  }
  return chart.Replacement ? " → 手選" + std::string(ReplacementName(chart)) : std::string();
}

}  // namespace

std::string BearingWords(const ChartChoice& choice, const TLoPan& chart) {
  if (!choice.bearing) return {};
  const BearingReading& reading = *choice.bearing;
  std::string words =
      std::string(reading.mountain) + "山" + std::string(reading.facingMountain) + "向";
  if (!reading.leansTo.empty()) {
    words += "兼" + std::string(reading.leansTo) + std::string(reading.facingLeansTo);
  }
  if (reading.lean != Lean::None) words += " " + std::string(LeanName(reading.lean));
  if (reading.kongwang != Kongwang::None)
    words += " " + std::string(KongwangName(reading.kongwang));
  return words + ChartInUse(reading, chart);
}

}  // namespace loshu
