#include "Occupants.h"

#include <cstddef>
#include <vector>

#include "FlyingCalendar.h"
#include "LoShu.h"
#include "Phrase.h"
#include "RocYear.h"

namespace loshu {
namespace {

// A trigram's three lines, bit 0 the bottom one, set for yang; by palace 1 to 9 (the centre
// has none).
constexpr std::array<int, 9> kLinesByPalace{0b010, 0b000, 0b001, 0b110, 0,
                                            0b111, 0b011, 0b100, 0b101};

int PalaceOfLines(int lines) noexcept {
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    if (palaceNo != kCentre && kLinesByPalace[static_cast<std::size_t>(palaceNo - 1)] == lines) {
      return palaceNo;
    }
  }
  return 0;
}

// The eight directions by changing the lines of one's own trigram one at a time, top, middle,
// bottom, middle, top, middle, bottom, middle: each change reaches the next direction, and the
// last comes home to 伏位.
constexpr int kTop = 0b100;
constexpr int kMiddle = 0b010;
constexpr int kBottom = 0b001;
struct Change {
  int line;
  std::size_t direction;  // into kEightDirections
};
constexpr std::array<Change, 8> kChanges{{{kTop, 0},       // 生氣
                                          {kMiddle, 6},    // 五鬼
                                          {kBottom, 2},    // 延年
                                          {kMiddle, 5},    // 六煞
                                          {kTop, 4},       // 禍害
                                          {kMiddle, 1},    // 天醫
                                          {kBottom, 7},    // 絕命
                                          {kMiddle, 3}}};  // 伏位

}  // namespace

std::string_view SexName(Sex sex) noexcept { return sex == Sex::Male ? "male" : "female"; }

std::optional<Sex> SexNamed(std::string_view name) noexcept {
  if (name == "male") return Sex::Male;
  if (name == "female") return Sex::Female;
  return std::nullopt;
}

int KuaNumber(int solarYear, Sex sex) noexcept {
  const int centre = YearCentreOf(solarYear - kRocOffset);
  if (sex == Sex::Male) return centre == kCentre ? 2 : centre;
  const int counterpart = Star(std::int64_t{6} - centre);
  return counterpart == kCentre ? 8 : counterpart;
}

Kua KuaOf(int number) noexcept {
  Kua kua;
  kua.number = number;
  const bool east = number == 1 || number == 3 || number == 4 || number == 9;
  kua.group = east ? "東四命" : "西四命";
  if (!IsStar(number) || number == kCentre) return kua;
  int lines = kLinesByPalace[static_cast<std::size_t>(number - 1)];
  for (const Change& change : kChanges) {
    lines ^= change.line;
    kua.palaces[change.direction] = PalaceOfLines(lines);
  }
  return kua;
}

Kua KuaOf(const Occupant& occupant) {
  return KuaOf(KuaNumber(GregorianOfRoc(FlyingDateOf(occupant.born).year), occupant.sex));
}

std::string OccupantLine(const Occupant& occupant, const Wording& words) {
  const Kua kua = KuaOf(occupant);
  std::string line;
  if (!occupant.name.empty()) line += occupant.name + ' ';
  std::vector<std::string> directions;
  for (std::size_t i = 0; i < kEightDirections.size(); ++i) {
    directions.push_back(Phrase(words, "{direction}{palace}",
                                {{"{direction}", words.Term(kEightDirections[i])},
                                 {"{palace}", words.Term(Palace(kua.palaces[i]).name)}}));
  }
  line += Phrase(words, "{birth} {sex} 命卦{kua} {group} {directions}",
                 {{"{birth}", occupant.birth},
                  {"{sex}", words.Term(occupant.sex == Sex::Male ? "男" : "女")},
                  {"{kua}", std::to_string(kua.number)},
                  {"{group}", words.Term(kua.group)},
                  {"{directions}", Joined(words, "{a} {b}", directions)}});
  return line;
}

}  // namespace loshu
