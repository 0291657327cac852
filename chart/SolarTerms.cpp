#include "SolarTerms.h"

#include <cmath>
#include <cstddef>

#include "KeptTerms.h"
#include "SolarTheory.h"

namespace loshu {

// The 24 terms of the calendar's years were worked out when the program was built; another
// year or longitude asks the Sun's theory.
UtcSeconds SolarLongitudeInstant(int year, double longitude) {
  const double step = longitude / kDegreesPerTerm;
  if (year >= kFirstSolarYear && year <= kLastSolarYear && step >= 0 && step < kTermsPerYear &&
      step == std::floor(step)) {
    return kKeptTerms[static_cast<std::size_t>(year - kFirstSolarYear)]
                     [static_cast<std::size_t>(step)];
  }
  return TheoryLongitudeInstant(year, longitude);
}

std::vector<TermInstant> JieOfYears(int firstYear, int lastYear) {
  std::vector<TermInstant> terms;
  if (lastYear < firstYear) return terms;
  terms.reserve(static_cast<std::size_t>(lastYear - firstYear + 1) * kJie.size());
  for (int year = firstYear; year <= lastYear; ++year) {
    for (const SolarTerm& term : kJie) {
      terms.push_back({year, term.name, SolarLongitudeInstant(year, term.longitude)});
    }
  }
  return terms;
}

}  // namespace loshu
