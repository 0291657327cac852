#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ChartChoice.h"
#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// The patterns (格局) a practitioner reads from a flown chart's period, mountain and facing
// stars, in this order: where the period's two stars land (旺山旺向, 上山下水, 雙星到坐 or
// 雙星到向; an ordinary chart has exactly one of them, a replacement chart may have none), then
// 山星伏吟, 向星伏吟, 山星反吟, 向星反吟, 山星合十, 向星合十, 連珠三般 and 父母三般. A chart
// without a sitting mountain has none. The labels are static UTF-8 texts.
std::vector<std::string_view> PatternsOf(const TLoPan& chart);

// The whole-plate 伏吟 (every star of the plate at home) and 反吟 (every star opposite its
// home) among PatternsOf(chart): "山星伏吟" or "向星伏吟", "山星反吟" or "向星反吟"; empty when
// neither plate has it. Only one plate can: both need 5 in the centre, which only a plate
// starting from a 5 has (no replacement star is 5), and the sitting and facing palaces hold
// different period stars.
std::string_view WholePlateFuyinOf(const TLoPan& chart);
std::string_view WholePlateFanyinOf(const TLoPan& chart);

// The patterns, each after a single space: " 雙星到坐 山星反吟"; empty when there are none.
std::string PatternWords(const TLoPan& chart, const Wording& words = ChartTerms());

// The chart's reading in one line: the period words (PeriodWords: the period, and the 替卦
// state of a replacement chart), then the patterns: "八運 替卦 向星合十".
std::string ReadingOf(const TLoPan& chart, const Wording& words = ChartTerms());

// The reading of a chart as chosen, which every way out shows (the window, the text, the words
// for screen readers): for a chart chosen by a bearing, the period, the bearing's words
// (BearingWords, which say which chart is in use) and the patterns,
// "九運 癸山丁向兼丑未 出卦 大空亡 → 替卦 雙星到坐"; otherwise ReadingOf(chart).
std::string ReadingOf(const ChartChoice& choice, const TLoPan& chart,
                      const Wording& words = ChartTerms());

}  // namespace loshu
