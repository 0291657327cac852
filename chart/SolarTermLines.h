#pragma once

#include <string>
#include <vector>

#include "Instants.h"
#include "SolarTerms.h"
#include "Wording.h"

// The solar terms listed one a line, for the command line.
namespace loshu {

// The terms of each Gregorian year from firstYear to lastYear, in time order: the 12 節, or with
// `allTerms` all 24 (the 12 中氣 between them, 冬至 and 夏至 among them).
std::vector<TermInstant> TermsOfYears(int firstYear, int lastYear, bool allTerms);

// One term as a JSON object, without a line end, its kind (節 or 中氣) last:
// {"year":2026,"term":"立春","utc":"2026-02-03T20:01:58Z","local":"2026-02-04T04:01:58+08:00",
//  "kind":"節"}.
std::string TermJsonLine(const TermInstant& term, const UtcOffset& zone);

// One term for the terminal, local time first, with '\n', its name in `words`:
// "2026 立春 2026-02-04T04:01:58+08:00 (2026-02-03T20:01:58Z)".
std::string TermTextLine(const TermInstant& term, const UtcOffset& zone,
                         const Wording& words = ChartTerms());

}  // namespace loshu
