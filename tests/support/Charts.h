#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "LoPan.h"
#include "RecordingSurface.h"
#include "Redraw.h"

// Charts and texts that several chart tests build their cases from.

// The chart of natal period `period` (0 follows the year) and `sitting`, ordinary or 替卦, for
// ROC 113, which carries the year stars; cast and drawn by the redraw onto `surface`.
inline TLoPan Chart(RecordingSurface& surface, int period, std::string_view sitting,
                    bool replacement = false) {
  return loshu::Redraw(
      surface,
      loshu::CastChart({113, std::string(sitting), loshu::ChartOptions{period, replacement}}),
      471, 471);
}

// Every chart of periods 1 to 9 and the 24 mountains (216), each ordinary and then, with
// `replacements`, 替卦 too (432): each(period, sitting, replacement).
template <typename Each>
void ForEveryChart(bool replacements, Each each) {
  for (const bool replacement : {false, true}) {
    if (replacement && !replacements) break;
    for (int period = 1; period <= 9; ++period) {
      for (const std::string_view sitting : loshu::kMountainsClockwise)
        each(period, sitting, replacement);
    }
  }
}

// Labels or patterns one a word: "雙星到坐 向星伏吟".
inline std::string Joined(const std::vector<std::string_view>& labels) {
  std::string text;
  for (const std::string_view label : labels) {
    if (!text.empty()) text += ' ';
    text += label;
  }
  return text;
}

inline bool Has(const std::vector<std::string_view>& labels, std::string_view label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}
