/*
 * Lists solar terms year by year and writes each one as a JSON object or a terminal line.
 * TermsOfYears builds the list from JieOfYears, and the two line writers each format one
 * TermInstant against a UtcOffset.
 */
#include "SolarTermLines.h"

#include <algorithm>
#include <array>

#include "IsoTime.h"
#include "JsonWriter.h"

namespace loshu {
namespace {

// The 12 中氣, each 15° after the 節 of the same place in kJie.
constexpr std::array<SolarTerm, 12> kZhongqi{{
    {"大寒", 300},
    {"雨水", 330},
    {"春分", 0},
    {"穀雨", 30},
    {"小滿", 60},
    kSummerSolstice,
    {"大暑", 120},
    {"處暑", 150},
    {"秋分", 180},
    {"霜降", 210},
    {"小雪", 240},
    kWinterSolstice,
}};

// Matches by name against kJie only, so any other name, every 中氣 included, is labelled 中氣 by
// TermJsonLine.
bool IsJie(std::string_view name) noexcept {
  return std::any_of(kJie.begin(), kJie.end(),
                     [name](const SolarTerm& term) { return term.name == name; });
}

}  // namespace

std::vector<TermInstant> TermsOfYears(int firstYear, int lastYear, bool allTerms) {
  std::vector<TermInstant> terms = JieOfYears(firstYear, lastYear);
  if (!allTerms) return terms;
  std::vector<TermInstant> all;
  all.reserve(terms.size() * 2);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    all.push_back(terms[i]);
    // JieOfYears gives twelve 節 a year in kJie order, so i % 12 pairs each with the 中氣 15° later:
    // 小寒 (285°) with 大寒 (300°), 大雪 (255°) with 冬至 (270°).
    const SolarTerm& zhongqi = kZhongqi[i % kZhongqi.size()];
    all.push_back(
        {terms[i].year, zhongqi.name, SolarLongitudeInstant(terms[i].year, zhongqi.longitude)});
  }
  return all;
}

std::string TermJsonLine(const TermInstant& term, const UtcOffset& zone) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject().Key("year").Int(term.year).Key("term").String(term.name);
  json.Key("utc").String(IsoUtc(term.utc)).Key("local").String(IsoLocal(term.utc, zone));
  json.Key("kind").String(IsJie(term.name) ? "節" : "中氣");
  json.EndObject();
  return out;
}

std::string TermTextLine(const TermInstant& term, const UtcOffset& zone, const Wording& words) {
  return std::to_string(term.year) + ' ' + words.Term(term.name) + ' ' + IsoLocal(term.utc, zone) +
         " (" + IsoUtc(term.utc) + ")\n";
}

}  // namespace loshu
