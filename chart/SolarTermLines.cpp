#include "SolarTermLines.h"

#include "IsoTime.h"

namespace loshu {

// The term's name comes from the table of 節, plain Chinese characters with nothing to escape.
std::string TermJsonLine(const TermInstant& term, const UtcOffset& zone) {
  return "{\"year\":" + std::to_string(term.year) + ",\"term\":\"" + std::string(term.name) +
         "\",\"utc\":\"" + IsoUtc(term.utc) + "\",\"local\":\"" + IsoLocal(term.utc, zone) + "\"}";
}

std::string TermTextLine(const TermInstant& term, const UtcOffset& zone) {
  return std::to_string(term.year) + ' ' + std::string(term.name) + ' ' + IsoLocal(term.utc, zone) +
         " (" + IsoUtc(term.utc) + ")\n";
}

}  // namespace loshu
