#include "Formats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "Afflictions.h"
#include "CodePoints.h"
#include "DayFormats.h"
#include "FlyingCalendar.h"
#include "Gates.h"
#include "Heading.h"
#include "IsoTime.h"
#include "JsonWriter.h"
#include "LoShu.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "PeriodTexts.h"
#include "Phrase.h"
#include "Readings.h"
#include "Robbery.h"
#include "StarPairs.h"
#include "StarPairsJson.h"
#include "Timeliness.h"

namespace loshu {
namespace {

// The blocks of wide and fullwidth characters, which a terminal gives two columns.
struct CodeRange {
  char32_t first;
  char32_t last;
};
constexpr std::array<CodeRange, 14> kWideRanges{{
    {0x1100, 0x115F},    // Hangul leading consonants
    {0x2E80, 0x303E},    // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, bopomofo, CJK compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE10, 0xFE19},    // vertical forms
    {0xFE30, 0xFE6F},    // CJK compatibility forms, small forms
    {0xFF00, 0xFF60},    // fullwidth forms
    {0xFFE0, 0xFFE6},    // fullwidth signs
    {0x1F300, 0x1F64F},  // pictographs and emoticons
    {0x20000, 0x3FFFD},  // CJK extensions B and beyond
}};

int WidthOf(char32_t code) noexcept {
  if (code < 0x20 || (0x7F <= code && code < 0xA0)) return 0;
  for (const CodeRange& range : kWideRanges) {
    if (range.first <= code && code <= range.last) return 2;
  }
  return 1;
}

int YearOf(const TLoPan& chart) { return chart.Palaces[kCentre].Year; }

// The period star as a numeral; any other number in digits.
std::string PeriodText(int star) {
  return IsStar(star) ? std::string(Numeral(star)) : std::to_string(star);
}

// The texts of one palace on the 4 x 4 grid of places of its cell, by row and column.
using CellTexts = std::array<std::array<std::string, 4>, 4>;

CellTexts CellTextsOf(const TPalace& palace, const Wording& words) {
  CellTexts texts;
  const auto at = [&](TextPlace place) -> std::string& {
    return texts[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column)];
  };
  for (int m = 1; m <= 12; ++m) {
    at(kMonthPlaces[static_cast<std::size_t>(m - 1)]) = std::to_string(palace.MonthStars[m]);
  }
  at(kYearStarPlace) = std::to_string(palace.YearStar);
  at(kMountainFacingPlace) =
      std::to_string(palace.MountainStar) + ' ' + std::to_string(palace.FacingStar);
  at(kTrigramPlace) = words.Term(TrigramOf(palace.PalaceNo));
  at(kNumeralPlace) = IsStar(palace.PeriodStar) ? words.Term(Numeral(palace.PeriodStar)) : "";
  return texts;
}

void AppendPadded(std::string& out, const std::string& text, int width) {
  out += text;
  out.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
}

// A palace's twelve month stars count down from its first month's, 9 following 1: as JSON,
// "[1,9,8,7,6,5,4,3,2,1,9,8]", one of nine texts, by the first month's star.
constexpr std::size_t kMonthsBytes = 25;
constexpr std::array<std::array<char, kMonthsBytes>, 9> kMonthsJson = [] {
  std::array<std::array<char, kMonthsBytes>, 9> texts{};
  for (int first = 1; first <= 9; ++first) {
    std::array<char, kMonthsBytes>& text = texts[static_cast<std::size_t>(first - 1)];
    std::size_t at = 0;
    text[at++] = '[';
    for (int m = 1; m <= 12; ++m) {
      if (m > 1) text[at++] = ',';
      text[at++] = static_cast<char>('0' + MonthStar(first, m));
    }
    text[at] = ']';
  }
  return texts;
}();

// A palace's first members, "palace":1,"trigram":"坎", which follow from its number alone: one
// of nine texts, each trigram one character of three bytes that JSON keeps as it is.
struct PalaceHead {
  std::array<char, 32> text{};
  std::size_t size = 0;
};
constexpr std::array<PalaceHead, 9> kPalaceHeads = [] {
  std::array<PalaceHead, 9> heads{};
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    PalaceHead& head = heads[static_cast<std::size_t>(palaceNo - 1)];
    const auto put = [&head](std::string_view piece) {
      for (const char c : piece) head.text[head.size++] = c;
    };
    put(R"("palace":)");
    head.text[head.size++] = static_cast<char>('0' + palaceNo);
    put(R"(,"trigram":")");
    put(TrigramOf(palaceNo));
    put(R"(")");
  }
  return heads;
}();

void Months(JsonWriter& json, const TPalace& palace) {
  const int first = palace.MonthStars[1];
  bool countsDown = IsStar(first);
  for (int m = 2; countsDown && m <= 12; ++m) {
    countsDown = palace.MonthStars[m] == StarBefore(palace.MonthStars[m - 1]);
  }
  if (countsDown) {
    const auto& text = kMonthsJson[static_cast<std::size_t>(first - 1)];
    json.Encoded(std::string_view(text.data(), text.size()));
  } else {
    json.Array(palace.MonthStars, [](JsonWriter& m, int star) { m.Int(star); });
  }
}

// The deeper readings in the JSON line, after the chart's own fields.

// A name or label, or null when there is none.
void NameOrNull(JsonWriter& json, std::string_view label) {
  if (label.empty()) {
    json.Null();
  } else {
    json.String(label);
  }
}

void Strings(JsonWriter& json, const std::vector<std::string_view>& texts) {
  json.Array(texts, [](JsonWriter& w, std::string_view text) { w.String(text); });
}

// A palace's "labels" and "timely", which follow from its number, its period star and its
// mountain and facing stars, judged in the year's period.
void LabelsAndTimeliness(JsonWriter& json, const TPalace& palace) {
  json.Key("labels");
  Strings(json, PalaceLabelsOf(palace));
  const Timely timely = TimelyOf(palace);
  json.Key("timely").BeginObject().Key("mountain");
  NameOrNull(json, timely.mountain);
  json.Key("facing");
  NameOrNull(json, timely.facing);
  json.EndObject();
}

// Each palace's "labels", "timely", "pairs" and "remedy", inside its object. A period's charts
// of every mountain hold thousands of palaces but 729 labels and timeliness at most, one for
// each palace number and pair of stars (the period star follows from the building's period):
// each is written the first time and copied whole after that, like the pairs and the remedies.
void PalaceReadings(JsonWriter& json, const TPalace& palace, int natalPeriod) {
  const int period = PeriodOf(palace.Year);
  if (IsPalace(palace.PalaceNo) && IsStar(palace.MountainStar) && IsStar(palace.FacingStar) &&
      IsStar(period) && IsStar(natalPeriod) &&
      palace.PeriodStar == FlyForward(natalPeriod, palace.PalaceNo)) {
    thread_local PeriodTexts<9 * 81> states;  // each thread its own: no look-up waits on a lock
    const auto digit = [](int n) { return static_cast<std::size_t>(n - 1); };
    const std::size_t index =
        (digit(palace.PalaceNo) * 9 + digit(palace.MountainStar)) * 9 + digit(palace.FacingStar);
    json.Members(states.Text(period * 10 + natalPeriod, index, [&palace](JsonWriter& members) {
      LabelsAndTimeliness(members, palace);
    }));
  } else {
    LabelsAndTimeliness(json, palace);
  }
  json.Key("pairs");
  StarPairsValue(json, palace);
  json.Key("remedy");
  RemedyValue(json, palace);
}

// "robbery" and "gates", after the palaces.
void ChartReadings(JsonWriter& json, const TLoPan& chart) {
  json.Key("robbery");
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    json.BeginObject().Key("kind").String(robbery->kind).Key("palaces");
    json.Array(robbery->palaces, [](JsonWriter& w, int palaceNo) { w.Int(palaceNo); });
    json.Key("group").String(robbery->group);
    json.Key("applies").Bool(robbery->applies).Key("fanyin").Bool(robbery->fanyin).EndObject();
  } else {
    json.Null();
  }
  // "usable" is judged in the chart's own period; a building of an earlier period than its
  // year's has its gates judged in the year's too, which names its period.
  const int yearPeriod = YearPeriodOf(chart);
  const bool periodsDiffer = yearPeriod != chart.Period;
  json.Key("gates").Array(GatesOf(chart), [&](JsonWriter& w, const Gate& gate) {
    w.BeginObject().Key("gate").String(gate.gate).Key("palace").Int(gate.palace);
    w.Key("mountain").String(gate.mountain).Key("star").Int(gate.star);
    w.Key("arriving").Int(gate.arriving).Key("usable").Bool(gate.usable);
    if (periodsDiffer) {
      w.Key("in_year_period").BeginObject().Key("period").Int(yearPeriod);
      w.Key("usable").Bool(UsableIn(gate, yearPeriod)).EndObject();
    }
    w.EndObject();
  });
}

// "day", and "hour" when the moment has a time of day.
void MomentStarsMembers(JsonWriter& json, const LocalMoment& moment) {
  const MomentStars stars = MomentStarsOf(moment);
  json.Key("day").BeginObject();
  DayMembers(json, stars.day);
  json.EndObject();
  if (stars.hour) {
    json.Key("hour").BeginObject().Key("ganzhi").String(stars.hour->ganzhi.Name());
    json.Key("star").Int(stars.hour->star).EndObject();
  }
}

// The chart's own members, from "year" to the deeper readings.
void ChartMembers(JsonWriter& json, const TLoPan& chart,
                  const std::optional<LocalMoment>& lookedAt) {
  json.Key("year").Int(YearOf(chart));
  json.Key("sitting").String(chart.Sitting).Key("facing").String(chart.FacingMountain());
  json.Key("period").Int(chart.Period).Key("replacement").Bool(chart.Replacement);
  json.Key("patterns");
  Strings(json, PatternsOf(chart));
  json.Key("palaces").Array(chart.Palaces, [&chart](JsonWriter& w, const TPalace& palace) {
    // A chart's palaces are numbered 1 to 9, each in its place.
    const PalaceHead& head = kPalaceHeads[static_cast<std::size_t>(palace.PalaceNo - 1)];
    w.BeginObject().Members(std::string_view(head.text.data(), head.size));
    w.Key("period").Int(palace.PeriodStar).Key("mountain").Int(palace.MountainStar);
    w.Key("facing").Int(palace.FacingStar).Key("year").Int(palace.YearStar);
    w.Key("months");
    Months(w, palace);
    PalaceReadings(w, palace, chart.Period);
    w.Key("cell").BeginArray().Int(palace.Cell.column).Int(palace.Cell.row).EndArray();
    w.EndObject();
  });
  ChartReadings(json, chart);
  if (lookedAt) MomentStarsMembers(json, *lookedAt);
}

// Which way the chart is turned, after every other member of the chart's line.
void OrientationMember(JsonWriter& json, const TLoPan& chart) {
  json.Key("orientation").String(NameOf(chart.Turned));
}

// What a chart's choice came from, after the chart's own fields in its JSON line.

void Bearing(JsonWriter& json, const BearingReading& reading) {
  json.Key("bearing").BeginObject();
  json.Key("facing_degrees").Decimal(reading.facingDegrees);
  json.Key("sitting_degrees").Decimal(reading.sittingDegrees);
  json.Key("mountain").String(reading.mountain).Key("offset").Decimal(reading.offset);
  json.Key("leans_to");
  NameOrNull(json, reading.leansTo);
  json.Key("lean");
  NameOrNull(json, LeanName(reading.lean));
  json.Key("replacement").Bool(reading.replacement).Key("kongwang");
  NameOrNull(json, KongwangName(reading.kongwang));
  // The school's rules, only where they are not the default ones (the lines read as before).
  if (!IsDefault(reading.school)) {
    json.Key("school").BeginObject().Key("lean_from").Decimal(reading.school.leanFrom);
    json.Key("same_polarity_replacement").Bool(reading.school.samePolarityReplacement);
    json.EndObject();
  }
  json.EndObject();
}

void Month(JsonWriter& json, const TLoPan& chart, UtcSeconds moment, const UtcOffset& zone) {
  const SolarMonth month = FlyingDateOf(moment).month;
  json.Key("month").BeginObject().Key("number").Int(month.number);
  json.Key("branch").String(month.branch).Key("term").String(month.term);
  json.Key("from").String(IsoLocal(month.from, zone));
  json.Key("until").String(IsoLocal(month.until, zone));
  json.Key("centre").Int(chart.Palaces[kCentre].MonthStars[month.number]);
  const MonthAfflictions afflictions = MonthAfflictionsOf(chart, month.number);
  json.Key("wuhuang").Int(afflictions.wuhuang).Key("erhei").Int(afflictions.erhei).EndObject();
}

void Afflictions(JsonWriter& json, const TLoPan& chart) {
  const YearAfflictions a = YearAfflictionsOf(chart);
  const auto place = [&json](const char* key, const BranchPlace& branch) {
    json.Key(key).BeginObject().Key("mountain").String(branch.mountain);
    json.Key("palace").Int(branch.palace).EndObject();
  };
  json.Key("afflictions").BeginObject();
  place("taisui", a.taisui);
  place("suipo", a.suipo);
  json.Key("sansha").BeginObject().Key("mountains");
  json.Array(a.sansha, [](JsonWriter& w, std::string_view mountain) { w.String(mountain); });
  json.Key("palace").Int(a.sanshaPalace).EndObject();
  json.Key("wuhuang").Int(a.wuhuang).Key("erhei").Int(a.erhei).EndObject();
}

// A line is some 8,500 bytes with the star pairs' readings; scripts ask for thousands of them,
// so it is built in one buffer.
constexpr std::size_t kLineBytes = 12 * 1024;

}  // namespace

int DisplayWidth(std::string_view utf8) noexcept {
  int width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += WidthOf(NextCodePoint(utf8, at));
  return width;
}

std::string JsonLine(const TLoPan& chart, const std::optional<LocalMoment>& lookedAt) {
  std::string out;
  out.reserve(kLineBytes);
  JsonWriter json(out);
  json.BeginObject();
  ChartMembers(json, chart, lookedAt);
  OrientationMember(json, chart);
  json.EndObject();
  return out;
}

void OccupantMembers(JsonWriter& json, const Occupant& occupant, bool named) {
  if (named) json.Key("name").String(occupant.name);
  json.Key("birth").String(occupant.birth).Key("sex").String(SexName(occupant.sex));
  const Kua kua = KuaOf(occupant);
  json.Key("kua").Int(kua.number).Key("group").String(kua.group);
  json.Key("directions").BeginObject();
  for (std::size_t i = 0; i < kEightDirections.size(); ++i) {
    json.Key(kEightDirections[i]).Int(kua.palaces[i]);
  }
  json.EndObject();
}

std::string OccupantsMember(const std::vector<Occupant>& occupants) {
  std::string out;
  JsonWriter json = JsonWriter::AfterMember(out);
  json.Key("occupants").Array(occupants, [](JsonWriter& w, const Occupant& occupant) {
    w.BeginObject();
    OccupantMembers(w, occupant, true);
    w.EndObject();
  });
  return out;
}

std::string JsonLine(const CastChart& cast, const UtcOffset& zone, bool timeOfDay,
                     const std::optional<Occupant>& occupant) {
  std::string out;
  out.reserve(kLineBytes);
  AppendJsonLine(out, cast, zone, timeOfDay, occupant);
  return out;
}

void AppendJsonLine(std::string& out, const CastChart& cast, const UtcOffset& zone, bool timeOfDay,
                    const std::optional<Occupant>& occupant) {
  const ChartChoice& choice = cast.choice();
  const TLoPan& chart = cast.chart();
  std::optional<LocalMoment> lookedAt;
  if (choice.moment) lookedAt.emplace(*choice.moment, zone, timeOfDay);
  JsonWriter json(out);
  json.BeginObject();
  ChartMembers(json, chart, lookedAt);
  if (choice.bearing) Bearing(json, *choice.bearing);
  if (choice.moment) Month(json, chart, *choice.moment, zone);
  OrientationMember(json, chart);
  Afflictions(json, chart);
  if (occupant) {
    json.Key("occupant").BeginObject();
    OccupantMembers(json, *occupant, false);
    json.EndObject();
  }
  json.EndObject();
}

// The named star pairs, palace by palace: "星組 坎二五交加 離一四同宮、火燒天門", or "星組 無".
std::string PairNamesLine(const TLoPan& chart, const Wording& words) {
  std::string line;
  for (const TPalace& palace : chart.Palaces) {
    std::vector<std::string_view> named;  // a palace names a pair once, however many it holds
    std::vector<std::string> names;
    for (const StarPair& pair : StarPairsOf(palace)) {
      if (pair.name.empty() || std::find(named.begin(), named.end(), pair.name) != named.end()) {
        continue;
      }
      named.push_back(pair.name);
      names.push_back(words.Term(pair.name));
    }
    if (names.empty()) continue;
    const std::initializer_list<PhraseField> fields{
        {"{line}", line},
        {"{trigram}", words.Term(TrigramOf(palace.PalaceNo))},
        {"{names}", Joined(words, "{a}、{b}", names)}};
    line = line.empty() ? Phrase(words, "星組 {trigram}{names}", fields)
                        : Phrase(words, "{line} {trigram}{names}", fields);
  }
  return line.empty() ? words.Term("星組 無") : line;
}

// The grid is drawn with ASCII: box-drawing characters are of ambiguous width and take two
// columns in many Chinese terminals, which would break the alignment.
namespace {

std::string TextOf(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  std::array<CellTexts, 9> cells;
  std::array<int, 4> widths{};  // of the four columns of places, the same in every cell
  for (const TPalace& palace : chart.Palaces) {
    if (!IsPalace(palace.PalaceNo)) continue;
    CellTexts& texts = cells[static_cast<std::size_t>(palace.PalaceNo - 1)];
    texts = CellTextsOf(palace, words);
    for (const auto& row : texts) {
      for (std::size_t column = 0; column < 4; ++column) {
        widths[column] = std::max(widths[column], DisplayWidth(row[column]));
      }
    }
  }
  // One space inside each side of a cell and three between its columns of places, so that the
  // mountain and facing stars ("8 1") stand apart from the month star beside them.
  int cellWidth = 2 + 3 * 3;
  for (const int width : widths) cellWidth += width;

  std::array<std::array<int, 3>, 3> grid{};  // palace numbers by row and column, as turned
  for (const TPalace& palace : chart.Palaces) {
    grid[static_cast<std::size_t>(palace.Cell.row)][static_cast<std::size_t>(palace.Cell.column)] =
        palace.PalaceNo;
  }

  std::string border = "+";
  for (int column = 0; column < 3; ++column) {
    border.append(static_cast<std::size_t>(cellWidth), '-');
    border += '+';
  }
  border += '\n';

  std::string out = HeadingOf(chart, words) + '\n' + FullReadingOf(choice, chart, words) + '\n';
  for (const auto& gridRow : grid) {
    out += border;
    for (std::size_t textRow = 0; textRow < 4; ++textRow) {
      out += '|';
      for (const int palaceNo : gridRow) {
        const auto& texts = cells[static_cast<std::size_t>(palaceNo - 1)][textRow];
        out += ' ';
        for (std::size_t column = 0; column < 4; ++column) {
          if (column > 0) out += "   ";
          AppendPadded(out, texts[column], widths[column]);
        }
        out += " |";
      }
      out += '\n';
    }
  }
  out += border;
  out += AfflictionsLine(YearAfflictionsOf(chart), words) + '\n';
  out += PairNamesLine(chart, words) + '\n';
  return out;
}

}  // namespace

std::string PlainText(const TLoPan& chart, const Wording& words) {
  return TextOf(ChartChoice{}, chart, words);
}

std::string PlainText(const CastChart& cast, const Wording& words) {
  return TextOf(cast.choice(), cast.chart(), words);
}

namespace {

std::string WordsOf(const ChartChoice& choice, const TLoPan& chart, const Wording& words) {
  std::string out = Phrase(words, "{heading} {reading}。",
                           {{"{heading}", YearAndMountainsOf(chart, words)},
                            {"{reading}", FullReadingOf(choice, chart, words)}}) +
                    '\n';
  for (const TPalace& palace : chart.Palaces) {
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(palace.MonthStars[m]));
    const std::string_view direction = Direction(palace.PalaceNo);
    const std::initializer_list<PhraseField> fields{
        {"{trigram}", words.Term(TrigramOf(palace.PalaceNo))},
        {"{direction}", direction.empty() ? std::string() : words.Term(direction)},
        {"{period}", PeriodText(palace.PeriodStar)},
        {"{periodStar}", std::to_string(palace.PeriodStar)},
        {"{mountain}", std::to_string(palace.MountainStar)},
        {"{facing}", std::to_string(palace.FacingStar)},
        {"{year}", std::to_string(palace.YearStar)},
        {"{months}", Joined(words, "{a}、{b}", months)},
        {"{reading}", PalaceReadingOf(chart, palace.PalaceNo, words)}};
    // The centre has no direction to name.
    out += Phrase(words,
                  direction.empty()
                      ? "{trigram}宮：運星{period}，山星{mountain}，向星{facing}，年星{year}，"
                        "月星{months}。{reading}"
                      : "{trigram}宮（{direction}）：運星{period}，山星{mountain}，向星{facing}，"
                        "年星{year}，月星{months}。{reading}",
                  fields);
    out += '\n';
  }
  return out;
}

}  // namespace

std::string Describe(const TLoPan& chart, const Wording& words) {
  return WordsOf(ChartChoice{}, chart, words);
}

std::string Describe(const CastChart& cast, const Wording& words) {
  return WordsOf(cast.choice(), cast.chart(), words);
}

}  // namespace loshu
