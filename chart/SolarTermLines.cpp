#include "SolarTermLines.h"

#include "IsoTime.h"
#include "JsonWriter.h"

namespace loshu {

std::string TermJsonLine(const TermInstant& term, const UtcOffset& zone) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject().Key("year").Int(term.year).Key("term").String(term.name);
  json.Key("utc").String(IsoUtc(term.utc)).Key("local").String(IsoLocal(term.utc, zone));
  json.EndObject();
  return out;
}

std::string TermTextLine(const TermInstant& term, const UtcOffset& zone) {
  return std::to_string(term.year) + ' ' + std::string(term.name) + ' ' + IsoLocal(term.utc, zone) +
         " (" + IsoUtc(term.utc) + ")\n";
}

}  // namespace loshu
