#pragma once

#include <array>
#include <string>
#include <string_view>

#include "UNPalace.h"
#include "Wording.h"

// The star pairs of a palace: its mountain and facing stars together (the building's own), and
// the year star with each of them (the year's visit), each with the school's name for it where
// there is one and a short reading, shaded by the stars' timeliness.
namespace loshu {

struct StarPair {
  std::string_view of;  // "mountain-facing", "facing-year" or "mountain-year"
  int first = 0;        // the stars in that order
  int second = 0;
  std::string_view name;  // "二五交加", or empty where the pair has no name
  std::string reading;
};

// A palace's three pairs, in order: the stars each joins, first the palace's own.
struct PalacePair {
  std::string_view of;
  int TPalace::*first;
  int TPalace::*second;
};
inline constexpr std::array<PalacePair, 3> kPalacePairs{{
    {"mountain-facing", &TPalace::MountainStar, &TPalace::FacingStar},
    {"facing-year", &TPalace::FacingStar, &TPalace::YearStar},
    {"mountain-year", &TPalace::MountainStar, &TPalace::YearStar},
}};

// The traditional name of two stars met in a palace, in either order; empty for none.
std::string_view PairName(int first, int second) noexcept;

// A sentence or two on `first` (the palace's own star) meeting `second`, each judged in
// `period`: "傳統上，…". Every ordered pair of stars 1 to 9 has one, composed in `words`.
std::string PairReading(int first, int second, int period, const Wording& words = ChartTerms());

// The palace's three pairs, in the order mountain-facing, facing-year, mountain-year, judged in
// the period of its year, their readings in `words`.
std::array<StarPair, 3> StarPairsOf(const TPalace& palace, const Wording& words = ChartTerms());

// What tradition does in the palace, in one sentence, or empty when nothing calls for it: the
// five-element remedy for an untimely 2, 3 or 7 and for any 5 (and the year's 2 and 5), and
// what stirs a timely facing star (water, movement) or mountain star (stillness, height).
std::string RemedyOf(const TPalace& palace, const Wording& words = ChartTerms());
// Whether the year's star brings a remedy of its own (2 and 5 do): a remedy depends on the year
// star no further.
constexpr bool YearStarCallsForRemedy(int star) noexcept { return star == 2 || star == 5; }
// The same appended to `out`; nothing when nothing calls for it. In the chart's own terms it is
// made of the program's own words only, which JSON never escapes.
void AppendRemedy(std::string& out, const TPalace& palace, const Wording& words = ChartTerms());

}  // namespace loshu
