#pragma once

#include <string>

#include "Instants.h"
#include "SolarTerms.h"

// The solar terms listed one a line, for the command line.
namespace loshu {

// One term as a JSON object, without a line end:
// {"year":2026,"term":"立春","utc":"2026-02-03T20:01:58Z","local":"2026-02-04T04:01:58+08:00"}.
std::string TermJsonLine(const TermInstant& term, const UtcOffset& zone);

// One term for the terminal, local time first, with '\n':
// "2026 立春 2026-02-04T04:01:58+08:00 (2026-02-03T20:01:58Z)".
std::string TermTextLine(const TermInstant& term, const UtcOffset& zone);

}  // namespace loshu
