#include "Formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "DayFormats.h"
#include "FlyingCalendar.h"
#include "Gates.h"
#include "Heading.h"
#include "IsoTime.h"
#include "LoShu.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "Readings.h"
#include "Robbery.h"
#include "Timeliness.h"

namespace loshu {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The lead bytes of UTF-8 sequences of two, three and four bytes: the bits the lead byte
// keeps and the smallest code point the length may carry (anything less is overlong).
struct SequenceKind {
  unsigned char firstLead;
  unsigned char lastLead;
  int length;
  unsigned char leadBits;
  char32_t smallest;
};
constexpr std::array<SequenceKind, 3> kSequenceKinds{{
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
}};

// The code point that starts at `at`, moving `at` past it. A byte that starts no well-formed
// sequence gives U+FFFD and is passed over on its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  for (const SequenceKind& kind : kSequenceKinds) {
    if (lead < kind.firstLead || lead > kind.lastLead) continue;
    const auto length = static_cast<std::size_t>(kind.length);
    if (text.size() - at < length) break;
    char32_t code = lead & kind.leadBits;
    bool wellFormed = true;
    for (std::size_t i = 1; i < length; ++i) {
      wellFormed = wellFormed && (byte(at + i) & 0xC0) == 0x80;
      code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = 0xD800 <= code && code <= 0xDFFF;
    if (!wellFormed || code < kind.smallest || code > 0x10FFFF || surrogate) break;
    at += length;
    return code;
  }
  ++at;
  return kReplacementCharacter;
}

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

// How JSON writes the control characters it has short escapes for.
struct ShortEscape {
  char32_t code;
  std::string_view escape;
};
constexpr std::array<ShortEscape, 7> kShortEscapes{{
    {'"', "\\\""},
    {'\\', "\\\\"},
    {'\b', "\\b"},
    {'\f', "\\f"},
    {'\n', "\\n"},
    {'\r', "\\r"},
    {'\t', "\\t"},
}};

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t code = NextCodePoint(text, at);
    const auto shortEscape = std::find_if(kShortEscapes.begin(), kShortEscapes.end(),
                                          [code](const ShortEscape& e) { return e.code == code; });
    if (shortEscape != kShortEscapes.end()) {
      out += shortEscape->escape;
    } else if (code < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[code >> 4];
      out += kHex[code & 0xF];
    } else if (code == kReplacementCharacter) {
      out += "\xEF\xBF\xBD";  // also in place of bytes that are not UTF-8
    } else {
      out.append(text.substr(start, at - start));
    }
  }
  out += '"';
}

template <typename Items, typename Append>
void AppendJsonArray(std::string& out, const Items& items, Append append) {
  out += '[';
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += ',';
    first = false;
    append(item);
  }
  out += ']';
}

void AppendNumber(std::string& out, int value) {
  if (0 <= value && value <= 9) {  // every star
    out += static_cast<char>('0' + value);
    return;
  }
  std::array<char, 12> digits;  // the longest int, "-2147483648"
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

int YearOf(const TLoPan& chart) { return chart.Palaces[kCentre].Year; }

std::string_view TrigramOf(int palaceNo) {
  return IsPalace(palaceNo) ? Palace(palaceNo).name : std::string_view{};
}

// The period star as a numeral; any other number in digits.
std::string PeriodText(int star) {
  return IsStar(star) ? std::string(Numeral(star)) : std::to_string(star);
}

// The texts of one palace on the 4 x 4 grid of places of its cell, by row and column.
using CellTexts = std::array<std::array<std::string, 4>, 4>;

CellTexts CellTextsOf(const TPalace& palace) {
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
  at(kTrigramPlace) = std::string(TrigramOf(palace.PalaceNo));
  at(kNumeralPlace) = std::string(Numeral(palace.PeriodStar));
  return texts;
}

void AppendPadded(std::string& out, const std::string& text, int width) {
  out += text;
  out.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
}

// The compass directions of the palaces 1 to 9; the centre, 中宮, has none.
constexpr std::array<std::string_view, 9> kDirections{"北",   "西南", "東",   "東南", "",
                                                      "西北", "西",   "東北", "南"};

// "（北）" after a palace's name; nothing for the centre and for a number that is no palace.
std::string DirectionOf(int palaceNo) {
  const std::string_view direction =
      IsPalace(palaceNo) ? kDirections[static_cast<std::size_t>(palaceNo - 1)] : "";
  return direction.empty() ? std::string() : "（" + std::string(direction) + "）";
}

// The deeper readings in the JSON line, after the chart's own fields.

void AppendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// A name or label, or null when there is none.
void AppendNameOrNull(std::string& out, std::string_view label) {
  if (label.empty()) {
    out += "null";
  } else {
    AppendJsonString(out, label);
  }
}

// Each palace's "labels" and "timely", inside its object.
void AppendPalaceReadings(std::string& out, const TPalace& palace) {
  out += ",\"labels\":";
  AppendJsonArray(out, PalaceLabelsOf(palace),
                  [&](std::string_view label) { AppendJsonString(out, label); });
  const Timely timely = TimelyOf(palace);
  out += ",\"timely\":{\"mountain\":";
  AppendNameOrNull(out, timely.mountain);
  out += ",\"facing\":";
  AppendNameOrNull(out, timely.facing);
  out += '}';
}

// "robbery" and "gates", after the palaces.
void AppendChartReadings(std::string& out, const TLoPan& chart) {
  out += ",\"robbery\":";
  if (const std::optional<Robbery> robbery = RobberyOf(chart)) {
    out += "{\"kind\":";
    AppendJsonString(out, robbery->kind);
    out += ",\"palaces\":";
    AppendJsonArray(out, robbery->palaces, [&](int palaceNo) { AppendNumber(out, palaceNo); });
    out += ",\"group\":";
    AppendJsonString(out, robbery->group);
    out += ",\"applies\":";
    AppendJsonBool(out, robbery->applies);
    out += ",\"fanyin\":";
    AppendJsonBool(out, robbery->fanyin);
    out += '}';
  } else {
    out += "null";
  }
  out += ",\"gates\":";
  AppendJsonArray(out, GatesOf(chart), [&](const Gate& gate) {
    out += "{\"gate\":";
    AppendJsonString(out, gate.gate);
    out += ",\"palace\":";
    AppendNumber(out, gate.palace);
    out += ",\"mountain\":";
    AppendJsonString(out, gate.mountain);
    out += ",\"star\":";
    AppendNumber(out, gate.star);
    out += ",\"arriving\":";
    AppendNumber(out, gate.arriving);
    out += ",\"usable\":";
    AppendJsonBool(out, gate.usable);
    out += '}';
  });
}

// "day", and "hour" when the moment has a time of day.
void AppendMomentStars(std::string& out, const LocalMoment& moment) {
  const MomentStars stars = MomentStarsOf(moment);
  out += ",\"day\":{";
  AppendDayMembers(out, stars.day);
  out += '}';
  if (stars.hour) {
    out += ",\"hour\":{\"ganzhi\":\"" + stars.hour->ganzhi.Name() + "\",\"star\":";
    AppendNumber(out, stars.hour->star);
    out += '}';
  }
}

// What a chart's choice came from, after the chart's own fields in its JSON line.

// Degrees to 12 decimals at most, trailing zeros dropped: a bearing is read to a tenth of a
// degree at best, and a sitting worked out as facing − 180 (7.199999999999989 for 187.2) is
// then written as it was meant (7.2).
void AppendDegrees(std::string& out, double degrees) {
  std::array<char, 32> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), degrees,
                                    std::chars_format::fixed, 12);
  std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
  if (text.find('.') != std::string_view::npos) {
    text = text.substr(0, text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  out += text == "-0" ? "0" : text;
}

void AppendBearing(std::string& out, const BearingReading& reading) {
  out += ",\"bearing\":{\"facing_degrees\":";
  AppendDegrees(out, reading.facingDegrees);
  out += ",\"sitting_degrees\":";
  AppendDegrees(out, reading.sittingDegrees);
  out += ",\"mountain\":";
  AppendJsonString(out, reading.mountain);
  out += ",\"offset\":";
  AppendDegrees(out, reading.offset);
  out += ",\"leans_to\":";
  AppendNameOrNull(out, reading.leansTo);
  out += ",\"lean\":";
  AppendNameOrNull(out, LeanName(reading.lean));
  out += ",\"replacement\":";
  AppendJsonBool(out, reading.replacement);
  out += ",\"kongwang\":";
  AppendNameOrNull(out, KongwangName(reading.kongwang));
  out += '}';
}

void AppendMonth(std::string& out, const TLoPan& chart, UtcSeconds moment, const UtcOffset& zone) {
  const SolarMonth month = FlyingDateOf(moment).month;
  out += ",\"month\":{\"number\":";
  AppendNumber(out, month.number);
  out += ",\"branch\":";
  AppendJsonString(out, month.branch);
  out += ",\"term\":";
  AppendJsonString(out, month.term);
  out += ",\"from\":";
  AppendJsonString(out, IsoLocal(month.from, zone));
  out += ",\"until\":";
  AppendJsonString(out, IsoLocal(month.until, zone));
  out += ",\"centre\":";
  AppendNumber(out, chart.Palaces[kCentre].MonthStars[month.number]);
  out += '}';
}

}  // namespace

int DisplayWidth(std::string_view utf8) noexcept {
  int width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += WidthOf(NextCodePoint(utf8, at));
  return width;
}

std::string JsonLine(const TLoPan& chart, const std::optional<LocalMoment>& lookedAt) {
  // A line is some 1,500 bytes; scripts ask for thousands of them, so it is built in one buffer.
  std::string out;
  out.reserve(2048);
  const auto number = [&out](std::string_view key, int value) {
    out += key;
    AppendNumber(out, value);
  };
  number("{\"year\":", YearOf(chart));
  out += ",\"sitting\":";
  AppendJsonString(out, chart.Sitting);
  out += ",\"facing\":";
  AppendJsonString(out, chart.FacingMountain());
  number(",\"period\":", chart.Period);
  out += ",\"replacement\":";
  out += chart.Replacement ? "true" : "false";
  out += ",\"patterns\":";
  AppendJsonArray(out, PatternsOf(chart),
                  [&](std::string_view pattern) { AppendJsonString(out, pattern); });
  out += ",\"palaces\":";
  AppendJsonArray(out, chart.Palaces, [&](const TPalace& palace) {
    number("{\"palace\":", palace.PalaceNo);
    out += ",\"trigram\":";
    AppendJsonString(out, TrigramOf(palace.PalaceNo));
    number(",\"period\":", palace.PeriodStar);
    number(",\"mountain\":", palace.MountainStar);
    number(",\"facing\":", palace.FacingStar);
    number(",\"year\":", palace.YearStar);
    out += ",\"months\":";
    AppendJsonArray(out, palace.MonthStars, [&](int star) { AppendNumber(out, star); });
    AppendPalaceReadings(out, palace);
    out += '}';
  });
  AppendChartReadings(out, chart);
  if (lookedAt) AppendMomentStars(out, *lookedAt);
  out += '}';
  return out;
}

std::string JsonLine(const CastChart& cast, const UtcOffset& zone, bool timeOfDay) {
  const ChartChoice& choice = cast.choice();
  const TLoPan& chart = cast.chart();
  std::optional<LocalMoment> lookedAt;
  if (choice.moment) lookedAt.emplace(*choice.moment, zone, timeOfDay);
  std::string out = JsonLine(chart, lookedAt);
  out.pop_back();  // the chart's closing brace: the choice's fields follow its own
  if (choice.bearing) AppendBearing(out, *choice.bearing);
  if (choice.moment) AppendMonth(out, chart, *choice.moment, zone);
  out += '}';
  return out;
}

// The grid is drawn with ASCII: box-drawing characters are of ambiguous width and take two
// columns in many Chinese terminals, which would break the alignment.
namespace {

std::string TextOf(const ChartChoice& choice, const TLoPan& chart) {
  std::array<CellTexts, 9> cells;
  std::array<int, 4> widths{};  // of the four columns of places, the same in every cell
  for (const TPalace& palace : chart.Palaces) {
    if (!IsPalace(palace.PalaceNo)) continue;
    CellTexts& texts = cells[static_cast<std::size_t>(palace.PalaceNo - 1)];
    texts = CellTextsOf(palace);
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

  std::array<std::array<int, 3>, 3> grid{};  // palace numbers by row and column, south on top
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    const PalaceFacts& facts = Palace(palaceNo);
    grid[static_cast<std::size_t>(facts.row)][static_cast<std::size_t>(facts.column)] = palaceNo;
  }

  std::string border = "+";
  for (int column = 0; column < 3; ++column) {
    border.append(static_cast<std::size_t>(cellWidth), '-');
    border += '+';
  }
  border += '\n';

  std::string out = HeadingOf(chart) + '\n' + FullReadingOf(choice, chart) + '\n';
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
  return out;
}

}  // namespace

std::string PlainText(const TLoPan& chart) { return TextOf(ChartChoice{}, chart); }

std::string PlainText(const CastChart& cast) { return TextOf(cast.choice(), cast.chart()); }

namespace {

std::string WordsOf(const ChartChoice& choice, const TLoPan& chart) {
  std::string out = YearAndMountainsOf(chart) + ' ' + FullReadingOf(choice, chart) + "。\n";
  for (const TPalace& palace : chart.Palaces) {
    out += std::string(TrigramOf(palace.PalaceNo)) + "宮" + DirectionOf(palace.PalaceNo) +
           "：運星" + PeriodText(palace.PeriodStar) + "，山星" +
           std::to_string(palace.MountainStar) + "，向星" + std::to_string(palace.FacingStar) +
           "，年星" + std::to_string(palace.YearStar) + "，月星";
    for (int m = 1; m <= 12; ++m) {
      if (m > 1) out += "、";
      out += std::to_string(palace.MonthStars[m]);
    }
    out += "。" + PalaceReadingOf(chart, palace.PalaceNo) + '\n';
  }
  return out;
}

}  // namespace

std::string Describe(const TLoPan& chart) { return WordsOf(ChartChoice{}, chart); }

std::string Describe(const CastChart& cast) { return WordsOf(cast.choice(), cast.chart()); }

}  // namespace loshu
