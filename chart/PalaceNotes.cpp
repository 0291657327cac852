/*
 * Builds the lines of a palace's tooltip in a fixed order: the star pairs that have a reading, the
 * remedy, the year's afflictions in the palace, then the occupants for whom the palace is one of
 * the eight directions. Each line comes from a Phrase template with named fields, so `words` can
 * word it; a section with nothing to say adds no line. A palace number outside 1 to 9 gives no
 * lines.
 */
#include "PalaceNotes.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "Afflictions.h"
#include "LoShu.h"
#include "Phrase.h"
#include "StarPairs.h"

namespace loshu {
namespace {

// The pairs' names in the tooltip, in the order StarPairsOf gives them.
constexpr std::array<std::string_view, 3> kPairLabels{"山向", "向星與年星", "山星與年星"};

// Each item becomes its term in `words` first, then all are joined with the {a}、{b} pattern.
std::string Listed(const std::vector<std::string_view>& items, const Wording& words) {
  std::vector<std::string> worded;
  for (const std::string_view item : items) worded.push_back(words.Term(item));
  return Joined(words, "{a}、{b}", worded);
}

}  // namespace

std::vector<std::string> PalaceNotesOf(const TLoPan& chart, int palaceNo,
                                       const std::vector<Occupant>& occupants,
                                       const Wording& words) {
  std::vector<std::string> notes;
  // Checked before chart.Palaces is read by palace number.
  if (!IsPalace(palaceNo)) return notes;
  const TPalace& palace = chart.Palaces[palaceNo];
  const std::array<StarPair, 3> pairs = StarPairsOf(palace, words);
  // The index also picks the pair's label from kPairLabels, so the two orders must match.
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const StarPair& pair = pairs[i];
    if (pair.reading.empty()) continue;
    const std::initializer_list<PhraseField> fields{
        {"{pair}", words.Term(kPairLabels[i])},
        {"{first}", std::to_string(pair.first)},
        {"{second}", std::to_string(pair.second)},
        {"{name}", pair.name.empty() ? std::string() : words.Term(pair.name)},
        {"{reading}", pair.reading}};
    // The name field is filled either way, but only the second template uses it; a pair without a
    // name goes straight from its stars to the reading.
    notes.push_back(pair.name.empty()
                        ? Phrase(words, "{pair} {first}、{second}：{reading}", fields)
                        : Phrase(words, "{pair} {first}、{second} {name}：{reading}", fields));
  }
  if (std::string remedy = RemedyOf(palace, words); !remedy.empty()) {
    notes.push_back(Phrase(words, "化解：{remedy}", {{"{remedy}", std::move(remedy)}}));
  }
  const std::vector<std::string_view> afflictions =
      AfflictionsIn(YearAfflictionsOf(chart), palaceNo);
  if (!afflictions.empty()) {
    notes.push_back(
        Phrase(words, "流年：{afflictions}", {{"{afflictions}", Listed(afflictions, words)}}));
  }
  std::vector<std::string> people;
  for (const Occupant& occupant : occupants) {
    const Kua kua = KuaOf(occupant);
    // Each direction whose palace is this one adds an entry, marked 吉 for the four good directions
    // and 凶 for the rest; an occupant without a name is shown by the birth as written.
    for (std::size_t i = 0; i < kEightDirections.size(); ++i) {
      if (kua.palaces[i] != palaceNo) continue;
      people.push_back(
          Phrase(words, IsGoodDirection(i) ? "{who} {direction}（吉）" : "{who} {direction}（凶）",
                 {{"{who}", occupant.name.empty() ? occupant.birth : occupant.name},
                  {"{direction}", words.Term(kEightDirections[i])}}));
    }
  }
  if (!people.empty()) {
    notes.push_back(
        Phrase(words, "住戶：{people}", {{"{people}", Joined(words, "{a}、{b}", people)}}));
  }
  return notes;
}

}  // namespace loshu
