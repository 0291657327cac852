#pragma once

#include <string>

#include "ChartChoice.h"
#include "LoPan.h"
#include "Wording.h"

namespace loshu {

// The readings that follow the chart's patterns (ReadingOf) in one line: its 七星打劫 by kind,
// with "（山星伏吟不可用）" or "（向星伏吟不可用）" when a whole-plate 伏吟 keeps it from
// applying and "（山星反吟）" or "（向星反吟）" when a plate is 反吟, then each usable city gate
// with its palace's trigram, separated by single spaces: "真打劫 正城門巽". Empty when the chart
// has none of them.
std::string RobberyAndGatesReading(const TLoPan& chart, const Wording& words = ChartTerms());

// The whole reading in one line: the period and the patterns (ReadingOf), then the robbery and
// the usable gates after a space when there are any: "八運 雙星到向 真打劫 正城門巽".
std::string FullReadingOf(const TLoPan& chart, const Wording& words = ChartTerms());
// The same for a chart as chosen, with the words of its bearing (ReadingOf(choice, chart)).
std::string FullReadingOf(const ChartChoice& choice, const TLoPan& chart,
                          const Wording& words = ChartTerms());

// One palace of a flown chart in words, for its tooltip and its description: the timeliness of
// its mountain and facing stars in the period of the chart's year, its labels (PalaceLabelsOf)
// and whether it is a city gate, clause by clause:
// "山星7生，向星5死；山星伏吟、山向合十；正城門（巽山）不可用。" A clause with nothing to say
// is left out; the whole is empty for a chart without a sitting mountain.
std::string PalaceReadingOf(const TLoPan& chart, int palaceNo, const Wording& words = ChartTerms());

}  // namespace loshu
