/*
 * Finds 七星打劫 in a flown chart in three checks: both of the period's stars at the facing palace,
 * the facing palace on one of the two lines of three, then the line's facing stars matching the
 * period's group. Any failed check gives no robbery; a match also records the whole-plate 伏吟 and
 * 反吟 that qualify it.
 */
#include "Robbery.h"

#include <algorithm>
#include <cstddef>

#include "LoShu.h"
#include "Patterns.h"

namespace loshu {
namespace {

struct Line {
  std::array<int, 3> palaces;
  std::string_view kind;
};
// The two lines share no palace, so at most one can hold the facing palace.
constexpr std::array<Line, 2> kLines{{
    {{9, 3, 6}, "真打劫"},
    {{1, 4, 7}, "假打劫"},
}};

// The groups by their smallest star 1 to 3.
constexpr std::array<std::string_view, 3> kGroups{"147", "258", "369"};

}  // namespace

std::optional<Robbery> RobberyOf(const TLoPan& chart) {
  const int sitting = chart.SittingPalace();
  // Both a sitting mountain and a period from 1 to 9 are needed before any palace is looked up.
  if (sitting == 0 || !IsStar(chart.Period)) return std::nullopt;
  const int facing = Opposite(sitting);
  const TPalace& front = chart.Palaces[facing];
  if (front.MountainStar != chart.Period || front.FacingStar != chart.Period) return std::nullopt;

  const auto line = std::find_if(kLines.begin(), kLines.end(), [&](const Line& l) {
    return std::find(l.palaces.begin(), l.palaces.end(), facing) != l.palaces.end();
  });
  // A facing palace of 2 or 8 lies on neither line.
  if (line == kLines.end()) return std::nullopt;

  std::array<int, 3> stars{};
  std::transform(line->palaces.begin(), line->palaces.end(), stars.begin(),
                 [&](int palace) { return chart.Palaces[palace].FacingStar; });
  // Sorted so that the line's order of palaces does not matter for the comparison.
  std::sort(stars.begin(), stars.end());
  // The period's group starts at its remainder class: period 8 gives (8 - 1) % 3 + 1 = 2, so the
  // stars must be 2, 5, 8; period 9 gives 3, 6, 9.
  const int smallest = (chart.Period - 1) % 3 + 1;
  if (stars != std::array<int, 3>{smallest, smallest + 3, smallest + 6}) return std::nullopt;

  const std::string_view fuyin = WholePlateFuyinOf(chart);
  const std::string_view fanyin = WholePlateFanyinOf(chart);
  // It applies only when no whole-plate 伏吟 was found, and fanyin is set when a whole-plate 反吟 was.
  return Robbery{line->kind,    line->palaces,   kGroups[static_cast<std::size_t>(smallest - 1)],
                 fuyin.empty(), !fanyin.empty(), fuyin,
                 fanyin};
}

}  // namespace loshu
