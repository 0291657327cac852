#include "PalaceNotes.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "Afflictions.h"
#include "LoShu.h"
#include "StarPairs.h"

namespace loshu {
namespace {

// The pairs' names in the tooltip, in the order StarPairsOf gives them.
constexpr std::array<std::string_view, 3> kPairLabels{"山向", "向星與年星", "山星與年星"};

std::string Listed(const std::vector<std::string_view>& items, const Wording& words) {
  std::string text;
  for (const std::string_view item : items) {
    if (!text.empty()) text += "、";
    text += words.Term(item);
  }
  return text;
}

}  // namespace

std::vector<std::string> PalaceNotesOf(const TLoPan& chart, int palaceNo,
                                       const std::vector<Occupant>& occupants,
                                       const Wording& words) {
  std::vector<std::string> notes;
  if (!IsPalace(palaceNo)) return notes;
  const TPalace& palace = chart.Palaces[palaceNo];
  const std::array<StarPair, 3> pairs = StarPairsOf(palace);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const StarPair& pair = pairs[i];
    if (pair.reading.empty()) continue;
    std::string line = words.Term(kPairLabels[i]) + ' ' + std::to_string(pair.first) + "、" +
                       std::to_string(pair.second);
    if (!pair.name.empty()) line += ' ' + words.Term(pair.name);
    notes.push_back(line + "：" + words.Term(pair.reading));
  }
  if (const std::string remedy = RemedyOf(palace); !remedy.empty()) {
    notes.push_back("化解：" + words.Term(remedy));
  }
  const std::vector<std::string_view> afflictions =
      AfflictionsIn(YearAfflictionsOf(chart), palaceNo);
  if (!afflictions.empty()) notes.push_back("流年：" + Listed(afflictions, words));
  std::string people;
  for (const Occupant& occupant : occupants) {
    const Kua kua = KuaOf(occupant);
    for (std::size_t i = 0; i < kEightDirections.size(); ++i) {
      if (kua.palaces[i] != palaceNo) continue;
      if (!people.empty()) people += "、";
      people += (occupant.name.empty() ? occupant.birth : occupant.name) + ' ' +
                words.Term(kEightDirections[i]) + (IsGoodDirection(i) ? "（吉）" : "（凶）");
    }
  }
  if (!people.empty()) notes.push_back("住戶：" + people);
  return notes;
}

}  // namespace loshu
