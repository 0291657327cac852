#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Instants.h"
#include "Wording.h"

// The people who live in a building and their 命卦 (life trigram) of the 八宅 school: the
// star of their solar year of birth, which tells the four directions that suit them and the
// four that do not.
namespace loshu {

enum class Sex { Male, Female };

// "male" or "female", as files and JSON write it; nullopt for any other word.
std::string_view SexName(Sex sex) noexcept;
std::optional<Sex> SexNamed(std::string_view name) noexcept;

// One occupant: the name (empty when none was given), the birth as it was written
// ("1980-05-01", or with a time) and the instant it names in its zone.
struct Occupant {
  std::string name;
  std::string birth;
  UtcSeconds born = 0;
  Sex sex = Sex::Male;
};

// The eight directions of the 八宅 school, the four good ones first.
inline constexpr std::array<std::string_view, 8> kEightDirections{"生氣", "天醫", "延年", "伏位",
                                                                  "禍害", "六煞", "五鬼", "絕命"};
constexpr bool IsGoodDirection(std::size_t index) noexcept { return index < 4; }

struct Kua {
  int number = 0;                // 1 to 9 but 5
  std::string_view group;        // "東四命" (1, 3, 4, 9) or "西四命" (2, 6, 7, 8)
  std::array<int, 8> palaces{};  // the palace of each of kEightDirections
};

// The 命卦 of a solar year (a Gregorian year that begins at 立春): for a man the year's centre
// star, 2 in place of 5; for a woman its counterpart (the two make 6 or 15), 8 in place of 5.
int KuaNumber(int solarYear, Sex sex) noexcept;
// The group and the eight directions of a 命卦 1 to 9 but 5.
Kua KuaOf(int number) noexcept;
// An occupant's, from the flying year of the birth (InCalendarRange).
Kua KuaOf(const Occupant& occupant);

// An occupant in a line of text:
// "林美華 1980-05-01 女 命卦4 東四命 生氣坎 天醫離 延年震 伏位巽 禍害乾 六煞兌 五鬼坤 絕命艮",
// its terms shown in `words`.
std::string OccupantLine(const Occupant& occupant, const Wording& words = ChartTerms());

}  // namespace loshu
