#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "ChartChoice.h"
#include "Formats.h"

namespace {

using loshu::JsonWriter;

std::string Quoted(std::string_view text) {
  std::string out;
  JsonWriter(out).String(text);
  return out;
}

struct Escape {
  std::string_view text;
  std::string_view json;
};

class JsonStringTest : public testing::TestWithParam<Escape> {};

// JSON escapes the quote, the backslash and every control character below U+0020 (the five
// with short forms as \b \f \n \r \t, the rest as \u00XX); everything else, DEL and Chinese
// included, is written as it is, and a byte that starts no UTF-8 character becomes U+FFFD.
TEST_P(JsonStringTest, EscapesWhatJsonRequires) {
  EXPECT_EQ(Quoted(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringTest,
    testing::Values(
        Escape{"", R"("")"}, Escape{{}, R"("")"}, Escape{"丙", R"("丙")"},
        Escape{R"(王 "小明")", R"("王 \"小明\"")"}, Escape{R"(C:\case\)", R"("C:\\case\\")"},
        Escape{"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        Escape{std::string_view("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        Escape{"\x7f~", "\"\x7f~\""}, Escape{"大門\"在\\東南\n", R"("大門\"在\\東南\n")"},
        Escape{"a\xff"
               "b",
               "\"a\xEF\xBF\xBD"
               "b\""},
        Escape{"\xE4\xB8", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // a cut 丙
        Escape{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong '/'
        Escape{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
        // Three-byte characters beside broken ones: each kept or replaced on its own.
        Escape{"丙\xE4\xB8", "\"丙\xEF\xBF\xBD\xEF\xBF\xBD\""},  // whole, then cut
        Escape{"\xE4\xB8"
               "A丙",
               "\"\xEF\xBF\xBD\xEF\xBF\xBD"
               "A丙\""},  // cut by an ASCII letter
        Escape{"\xE0\x80\xAF",
               "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // overlong '/', in three bytes
        Escape{"\xEF\xBF\xBD丁", "\"\xEF\xBF\xBD丁\""},      // U+FFFD itself stays one
        Escape{"\xEF\xBF\xBF", "\"\xEF\xBF\xBF\""},          // U+FFFF, a character all the same
        Escape{"\xF0\x9F\x98\x80坎", "\"\xF0\x9F\x98\x80坎\""}));  // four bytes, then three

// Commas go between members and between an array's items, at every depth, and nowhere else.
TEST(JsonWriterTest, SeparatesMembersAndItemsAtEveryDepth) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject().Key("a").Int(-12).Key("b").BeginArray().EndArray();
  json.Key("c").Array(std::vector<int>{1, 10, 100}, [](JsonWriter& w, int n) { w.Int(n); });
  json.Key("d").BeginObject().Key("e").Null().Key("f").Bool(true).EndObject();
  json.Key("g").BeginArray().BeginObject().EndObject().BeginObject().Key("h").Bool(false);
  json.EndObject().EndArray().EndObject();
  EXPECT_EQ(out, R"({"a":-12,"b":[],"c":[1,10,100],"d":{"e":null,"f":true},"g":[{},{"h":false}]})");
}

// Decimals to twelve places with the trailing zeros dropped: 187.2 − 180 is written 7.2.
TEST(JsonWriterTest, WritesDecimalsAsMeant) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray().Decimal(187.2 - 180).Decimal(0).Decimal(-0.0).Decimal(359.95);
  json.Decimal(15).Decimal(-1e-13).EndArray();
  EXPECT_EQ(out, "[7.2,0,0,359.95,15,0]");
}

// A writer taken up after an object's last member adds its own with a comma before it.
TEST(JsonWriterTest, GoesOnAfterAnObjectsMembers) {
  std::string out = R"({"year":113)";
  JsonWriter::AfterMember(out).Key("case").BeginObject().Key("notes").String("").EndObject();
  out += '}';
  EXPECT_EQ(out, R"({"year":113,"case":{"notes":""}})");
}

// Text already written as JSON goes in as it is, separated like any value; a plain string the
// caller appends itself is quoted, and null when the caller appends nothing.
TEST(JsonWriterTest, TakesValuesWrittenElsewhere) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray().Encoded(R"({"a":[1,2]})").Encoded(R"("乙")");
  json.PlainStringOrNull([](std::string& text) { text += "坎宮"; });
  json.PlainStringOrNull([](std::string&) {}).Int(7).EndArray();
  EXPECT_EQ(out, R"([{"a":[1,2]},"乙","坎宮",null,7])");
}

// The writer gathers its pieces before the string gets them: everything is there as soon as a
// value at the top is whole, while the writer is still in hand.
TEST(JsonWriterTest, HandsOverEachWholeValueAtOnce) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray().Int(1);
  json.EndArray();
  EXPECT_EQ(out, "[1]");
  json.String("丙");  // a second value, after a comma like any
  EXPECT_EQ(out, R"([1],"丙")");
  std::string members = "{";
  JsonWriter::AfterMember(members).Key("a").Int(40);
  EXPECT_EQ(members, R"({,"a":40)");
}

// Pieces of every size, around and across the size in which the writer gathers them (strings
// and encoded values of thousands of bytes, names of 28 letters and longer), land in order.
TEST(JsonWriterTest, WritesPiecesLargerThanItGathers) {
  std::string out;
  std::string expected = "{";
  JsonWriter json(out);
  json.BeginObject();
  for (int i = 0; i < 600; ++i) {
    const std::string name(static_cast<std::size_t>(i % 45), 'k');
    const auto length = static_cast<std::size_t>(i * 7 % 3000);
    const bool quotes = i % 2 == 1;  // each quote is written as two characters, \"
    const std::string text(length, quotes ? '"' : 'x');
    const std::string encoded = "[" + std::string(length, '0') + "]";
    json.Key(name).BeginArray().Int(i).String(text).Encoded(encoded).EndArray();

    std::string escaped;
    for (std::size_t c = 0; c < length; ++c) escaped += quotes ? "\\\"" : "x";
    if (i > 0) expected += ',';
    expected += '"' + name + "\":[" + std::to_string(i) + ",\"" + escaped + "\"," + encoded + "]";
  }
  json.EndObject();
  expected += '}';
  EXPECT_EQ(out, expected);

  // Stars, a digit and a comma each, through several blocks, whatever room each leaves.
  std::string stars;
  std::string expectedStars = "[";
  JsonWriter digits(stars);
  digits.BeginArray();
  for (int i = 0; i < 3000; ++i) {
    digits.Int(i % 10);
    expectedStars += (i ? "," : "") + std::to_string(i % 10);
  }
  digits.EndArray();
  EXPECT_EQ(stars, expectedStars + "]");
}

}  // namespace

namespace {

constexpr int kTaipei = 8 * 3600;  // Asia/Taipei, which keeps no summer time

loshu::UtcSeconds TaipeiTime(const loshu::CivilDate& date, int hour, int minute) {
  return loshu::UtcMidnight(date) - kTaipei + hour * 3600 + minute * 60;
}

struct ChartLine {
  const char* what;  // the command line that wrote the expected line
  loshu::ChartChoice choice;
  bool timeOfDay;
};

std::vector<ChartLine> ChartLines() {
  loshu::ChartChoice replacement{60, "子", {8, true}};
  loshu::ChartChoice bearing;
  loshu::ChooseMoment(bearing, TaipeiTime({2026, 12, 15}, 10, 30));
  loshu::ChooseBearing(bearing, *loshu::ReadFacingBearing(187.2));
  loshu::ChartChoice built;
  loshu::ChooseMoment(built, TaipeiTime({2026, 12, 15}, 0, 0));
  loshu::ChooseBearing(built, *loshu::ReadSittingBearing(22.5));
  loshu::ChooseBuilt(built, TaipeiTime({1995, 6, 1}, 0, 0));
  return {
      {"--year 113 --sitting 丙", {113, "丙"}, false},
      {"--year 60 --sitting 子 --period 8 --replacement", replacement, false},
      {"--date 2026-12-15T10:30 --facing-bearing 187.2 --tz Asia/Taipei", bearing, true},
      {"--date 2026-12-15 --sitting-bearing 22.5 --built 1995-06-01 --tz Asia/Taipei", built,
       false},
      {"--year 189 --sitting 亥", {189, "亥"}, false},
  };
}

// The JSON lines of a few charts, one of each kind of member, are byte for byte the lines the
// program wrote before its JSON had one writer (json-lines.jsonl, from `flystar ... --format
// json` with each of the command lines above), but for one member added since: the second and
// the fourth, of natal periods 8 and 7 looked at in years of periods 6 and 9, end each gate
// with its judgement in the year's period (their gates bring back 8 and 2, 2 and 7: none usable).
TEST(JsonLinesTest, StayAsTheProgramWroteThem) {
  std::ifstream file(FLYSTAR_JSON_LINES);
  ASSERT_TRUE(file) << FLYSTAR_JSON_LINES;
  for (const ChartLine& chart : ChartLines()) {
    std::string expected;
    ASSERT_TRUE(std::getline(file, expected)) << chart.what;
    EXPECT_EQ(loshu::JsonLine(loshu::CastChart(chart.choice), loshu::FixedOffset(kTaipei),
                              chart.timeOfDay),
              expected)
        << chart.what;
  }
}

// A line appended to text already there leaves that text as it was and adds the line after it.
TEST(JsonLinesTest, AppendGoesAfterWhatIsThere) {
  for (const ChartLine& chart : ChartLines()) {
    const loshu::CastChart cast(chart.choice);
    std::string lines = "{}\n";
    loshu::AppendJsonLine(lines, cast, loshu::FixedOffset(kTaipei), chart.timeOfDay);
    EXPECT_EQ(lines, "{}\n" + loshu::JsonLine(cast, loshu::FixedOffset(kTaipei), chart.timeOfDay))
        << chart.what;
  }
}

// Month stars that do not count down from the first month's (a chart edited by hand) are
// written as they are.
TEST(JsonLinesTest, WritesMonthStarsAsTheyAre) {
  TLoPan chart = loshu::CastChart({113, "丙", {}}).chart();
  for (int m = 1; m <= 12; ++m) chart.Palaces[2].MonthStars[m] = m <= 9 ? m : 0;
  const std::string line = loshu::JsonLine(chart);
  const auto monthsOf = [&line](int palaceNo) {
    const std::size_t palace = line.find(R"({"palace":)" + std::to_string(palaceNo) + ',');
    const std::size_t months = line.find(R"("months":)", palace);
    return palace == std::string::npos ? std::string() : line.substr(months, 34);
  };
  EXPECT_EQ(monthsOf(2), R"("months":[1,2,3,4,5,6,7,8,9,0,0,0])");
  // The palaces left as cast still count down: in ROC 113, a 辰 year, the first month has 5 in
  // the centre and so 1 in palace 1, 3 in palace 3.
  EXPECT_EQ(monthsOf(1), R"("months":[1,9,8,7,6,5,4,3,2,1,9,8])");
  EXPECT_EQ(monthsOf(3), R"("months":[3,2,1,9,8,7,6,5,4,3,2,1])");
}

}  // namespace
