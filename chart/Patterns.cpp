#include "Patterns.h"

#include <array>
#include <cstddef>

#include "BearingWords.h"
#include "Heading.h"
#include "LoShu.h"

namespace loshu {
namespace {

// The stars of one plate by palace 1 to 9; index 0 is unused.
using Plate = std::array<int, 10>;

Plate PlateOf(const TPalaces& chart, int TPalace::*star) {
  Plate plate{};
  for (const TPalace& palace : chart.Palaces) {
    if (IsPalace(palace.PalaceNo)) plate[static_cast<std::size_t>(palace.PalaceNo)] = palace.*star;
  }
  return plate;
}

// True when holds(p) is true for every palace p, 1 to 9.
template <typename Holds>
bool EveryPalace(Holds holds) {
  for (std::size_t p = 1; p <= 9; ++p) {
    if (!holds(p)) return false;
  }
  return true;
}

// The palace where `star` stands on a plate; 0 when it stands nowhere.
int PalaceOfStar(const Plate& plate, int star) {
  for (std::size_t p = 1; p <= 9; ++p) {
    if (plate[p] == star) return static_cast<int>(p);
  }
  return 0;
}

// Where the period's mountain star and facing star land, each at the sitting or the facing
// palace, names the chart.
struct Landing {
  bool mountainAtSitting;
  bool facingAtSitting;
  std::string_view label;
};
constexpr std::array<Landing, 4> kLandings{{
    {true, false, "旺山旺向"},
    {false, true, "上山下水"},
    {true, true, "雙星到坐"},
    {false, false, "雙星到向"},
}};

// A plate read on its own, against its palaces and the period stars.
bool AllAtHome(const Plate& plate, const Plate&) {  // 伏吟
  return EveryPalace([&](std::size_t p) { return plate[p] == static_cast<int>(p); });
}
bool AllOppositeHome(const Plate& plate, const Plate&) {  // 反吟
  return EveryPalace([&](std::size_t p) { return plate[p] + static_cast<int>(p) == 10; });
}
bool AllMakeTenWithPeriod(const Plate& plate, const Plate& period) {  // 合十
  return EveryPalace([&](std::size_t p) { return plate[p] + period[p] == 10; });
}

struct PlatePattern {
  std::string_view mountainLabel;
  std::string_view facingLabel;
  bool (*holds)(const Plate& plate, const Plate& period);
};
constexpr PlatePattern kFuyin{"山星伏吟", "向星伏吟", AllAtHome};
constexpr PlatePattern kFanyin{"山星反吟", "向星反吟", AllOppositeHome};
constexpr std::array<PlatePattern, 3> kPlatePatterns{{
    kFuyin,
    kFanyin,
    {"山星合十", "向星合十", AllMakeTenWithPeriod},
}};

// The label of the first plate, mountain or facing, that holds `pattern`; empty when neither
// does or the chart has no sitting mountain.
std::string_view PlateHolding(const TLoPan& chart, const PlatePattern& pattern) {
  if (chart.SittingPalace() == 0) return {};
  const Plate period = PlateOf(chart, &TPalace::PeriodStar);
  if (pattern.holds(PlateOf(chart, &TPalace::MountainStar), period)) return pattern.mountainLabel;
  if (pattern.holds(PlateOf(chart, &TPalace::FacingStar), period)) return pattern.facingLabel;
  return {};
}

// The three stars of a palace (period, mountain, facing) read together.
bool IsRun(int a, int b, int c) {  // three different stars in a row round the cycle: 8 9 1
  if (!IsStar(a) || !IsStar(b) || !IsStar(c) || a == b || b == c || a == c) return false;
  // One of the three starts the run: the two stars after it round the cycle are the others.
  const auto has = [&](int star) { return a == star || b == star || c == star; };
  for (const int first : {a, b, c}) {
    const int second = StarAfter(first);
    if (has(second) && has(StarAfter(second))) return true;
  }
  return false;
}
bool IsOneGroup(int a, int b, int c) {  // three different stars of 1 4 7, 2 5 8 or 3 6 9
  return IsStar(a) && IsStar(b) && IsStar(c) && a != b && b != c && a != c && a % 3 == b % 3 &&
         b % 3 == c % 3;
}

struct ThreeStarPattern {
  std::string_view label;
  bool (*holds)(int period, int mountain, int facing);
};
constexpr std::array<ThreeStarPattern, 2> kThreeStarPatterns{{
    {"連珠三般", IsRun},
    {"父母三般", IsOneGroup},
}};

}  // namespace

std::vector<std::string_view> PatternsOf(const TLoPan& chart) {
  std::vector<std::string_view> patterns;
  const int sitting = chart.SittingPalace();
  if (sitting == 0) return patterns;
  const int facing = Opposite(sitting);

  const Plate period = PlateOf(chart, &TPalace::PeriodStar);
  const Plate mountains = PlateOf(chart, &TPalace::MountainStar);
  const Plate facings = PlateOf(chart, &TPalace::FacingStar);

  const int mountainLands = PalaceOfStar(mountains, chart.Period);
  const int facingLands = PalaceOfStar(facings, chart.Period);
  for (const Landing& landing : kLandings) {
    if (mountainLands == (landing.mountainAtSitting ? sitting : facing) &&
        facingLands == (landing.facingAtSitting ? sitting : facing)) {
      patterns.push_back(landing.label);
    }
  }
  for (const PlatePattern& pattern : kPlatePatterns) {
    if (pattern.holds(mountains, period)) patterns.push_back(pattern.mountainLabel);
    if (pattern.holds(facings, period)) patterns.push_back(pattern.facingLabel);
  }
  for (const ThreeStarPattern& pattern : kThreeStarPatterns) {
    if (EveryPalace(
            [&](std::size_t p) { return pattern.holds(period[p], mountains[p], facings[p]); })) {
      patterns.push_back(pattern.label);
    }
  }
  return patterns;
}

std::string_view WholePlateFuyinOf(const TLoPan& chart) { return PlateHolding(chart, kFuyin); }

std::string_view WholePlateFanyinOf(const TLoPan& chart) { return PlateHolding(chart, kFanyin); }

std::string PatternWords(const TLoPan& chart, const Wording& words) {
  std::string text;
  for (const std::string_view pattern : PatternsOf(chart)) {
    text += ' ';
    text += words.Term(pattern);
  }
  return text;
}

std::string ReadingOf(const TLoPan& chart, const Wording& words) {
  return PeriodWords(chart, words) + PatternWords(chart, words);
}

// With a bearing the 替卦 state comes last in its words, after the reasons for it.
std::string ReadingOf(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  if (!choice.bearing) return ReadingOf(chart, words);
  return words.Term(PeriodName(chart.Period)) + ' ' + BearingWords(choice, chart, words) +
         PatternWords(chart, words);
}

}  // namespace loshu
