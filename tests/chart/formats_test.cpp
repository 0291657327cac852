#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "ChartText.h"
#include "Formats.h"
#include "Gates.h"
#include "LoPan.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "Robbery.h"
#include "StarPairs.h"
#include "Timeliness.h"

namespace {

using namespace loshu;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ROC 113 sitting 丙, facing 壬: year stars 8 9 1 2 3 4 5 6 7, period stars 5 6 7 8 9 1 2 3 4,
// mountain stars 8 7 6 5 4 3 2 1 9, facing stars 1 to 9 by palace 1 to 9. The first month's
// centre is 5, so palace p starts its months from p and counts down. Both 9s stand in palace 9,
// the sitting palace, and the facing stars are all at home: 雙星到坐 and 向星伏吟.
TEST(FormatJson, WritesTheKnownChartExactly) {
  // The readings by hand, in period 9: each palace's labels and timeliness (9 旺, 1 and 2 生,
  // 8 退, the rest 死); no robbery, the stars of 9 being at the sitting; the gates beside 坎 in
  // the column of 壬: 正城門 乾 (戌), whose 1 flies forward by 壬 and puts 2 back, 副城門 艮 (丑),
  // whose 3 flies forward by 甲 and puts 6 back. Each palace stands in its cell of the square
  // 4 9 2 / 3 5 7 / 8 1 6, south up, which closes the line.
  const std::string expected =
      R"({"year":113,"sitting":"丙","facing":"壬","period":9,"replacement":false,)"
      R"("patterns":["雙星到坐","向星伏吟"],"palaces":[)"
      R"({"palace":1,"trigram":"坎","period":5,"mountain":8,"facing":1,"year":8,)"
      R"("months":[1,9,8,7,6,5,4,3,2,1,9,8],)"
      R"("labels":["向星伏吟"],"timely":{"mountain":"退","facing":"生"},"cell":[1,2]},)"
      R"({"palace":2,"trigram":"坤","period":6,"mountain":7,"facing":2,"year":9,)"
      R"("months":[2,1,9,8,7,6,5,4,3,2,1,9],)"
      R"("labels":["向星伏吟"],"timely":{"mountain":"死","facing":"生"},"cell":[2,0]},)"
      R"({"palace":3,"trigram":"震","period":7,"mountain":6,"facing":3,"year":1,)"
      R"("months":[3,2,1,9,8,7,6,5,4,3,2,1],)"
      R"("labels":["向星伏吟","運向合十"],"timely":{"mountain":"死","facing":"死"},"cell":[0,1]},)"
      R"({"palace":4,"trigram":"巽","period":8,"mountain":5,"facing":4,"year":2,)"
      R"("months":[4,3,2,1,9,8,7,6,5,4,3,2],)"
      R"("labels":["向星伏吟"],"timely":{"mountain":"死","facing":"死"},"cell":[0,0]},)"
      R"({"palace":5,"trigram":"中","period":9,"mountain":4,"facing":5,"year":3,)"
      R"("months":[5,4,3,2,1,9,8,7,6,5,4,3],)"
      R"("labels":[],"timely":{"mountain":"死","facing":"死"},"cell":[1,1]},)"
      R"({"palace":6,"trigram":"乾","period":1,"mountain":3,"facing":6,"year":4,)"
      R"("months":[6,5,4,3,2,1,9,8,7,6,5,4],)"
      R"("labels":["向星伏吟"],"timely":{"mountain":"死","facing":"死"},"cell":[2,2]},)"
      R"({"palace":7,"trigram":"兌","period":2,"mountain":2,"facing":7,"year":5,)"
      R"("months":[7,6,5,4,3,2,1,9,8,7,6,5],)"
      R"("labels":["向星伏吟","山星伏吟運星"],"timely":{"mountain":"生","facing":"死"},"cell":[2,1]},)"
      R"({"palace":8,"trigram":"艮","period":3,"mountain":1,"facing":8,"year":6,)"
      R"("months":[8,7,6,5,4,3,2,1,9,8,7,6],)"
      R"("labels":["向星伏吟"],"timely":{"mountain":"生","facing":"退"},"cell":[0,2]},)"
      R"({"palace":9,"trigram":"離","period":4,"mountain":9,"facing":9,"year":7,)"
      R"("months":[9,8,7,6,5,4,3,2,1,9,8,7],)"
      R"("labels":["山星伏吟","向星伏吟"],"timely":{"mountain":"旺","facing":"旺"},"cell":[1,0]}],)"
      R"("robbery":null,"gates":[)"
      R"({"gate":"正城門","palace":6,"mountain":"戌","star":1,"arriving":2,"usable":false},)"
      R"({"gate":"副城門","palace":8,"mountain":"丑","star":3,"arriving":6,"usable":false}],)"
      R"("orientation":"south-up"})";
  // Each palace's star pairs and remedy, which follow its "timely", have tests of their own.
  static const std::regex kPairs(R"re(,"pairs":\[(\{[^{}]*\},?){3}\],"remedy":(null|"[^"]*"))re");
  EXPECT_EQ(std::regex_replace(JsonLine(CastChart({113, "丙", {}}).chart()), kPairs, ""), expected);
}

TEST(FormatJson, CarriesTheNatalPeriodAndTheReplacementChart) {
  // Period 8 sitting 子, replaced: mountain 2 3 4 5 6 7 8 9 1, facing 6 5 4 3 2 1 9 8 7; ROC
  // 115 has the year centre 1 and the first month's centre 8.
  const std::string line = JsonLine(CastChart({115, "子", ChartOptions{8, true}}).chart());
  EXPECT_EQ(line.rfind(R"({"year":115,"sitting":"子","facing":"午","period":8,)"
                       R"("replacement":true,"patterns":["向星合十"],"palaces":[)"
                       R"({"palace":1,"trigram":"坎","period":4,"mountain":2,"facing":6,)"
                       R"("year":6,"months":[4,3,2,1,9,8,7,6,5,4,3,2],)",
                       0),
            0u)
      << line;
  EXPECT_NE(line.find(R"({"palace":5,"trigram":"中","period":8,"mountain":6,"facing":2,)"
                      R"("year":1,"months":[8,7,6,5,4,3,2,1,9,8,7,6],)"),
            std::string::npos)
      << line;
}

// A building of period 8 looked at in ROC 113, of period 9: its gates' "usable" is judged in
// period 8 as ever, and each gate adds its judgement in the year's period, naming it. Sitting 子:
// 巽's 7 flies backward by 酉 onto 8 (usable in 8, not 9), 坤's 5 forward by 坤 onto 2 (neither).
// Within its own period (ROC 100) the line has no such field.
TEST(FormatJson, GatesOfAnEarlierBuildingAreJudgedInTheYearsPeriodToo) {
  const std::string earlier = JsonLine(CastChart({113, "子", ChartOptions{8, false}}).chart());
  const std::string gates =
      R"("gates":[{"gate":"正城門","palace":4,"mountain":"巽","star":7,"arriving":8,)"
      R"("usable":true,"in_year_period":{"period":9,"usable":false}},)"
      R"({"gate":"副城門","palace":2,"mountain":"坤","star":5,"arriving":2,)"
      R"("usable":false,"in_year_period":{"period":9,"usable":false}}],"orientation":"south-up"})";
  ASSERT_GE(earlier.size(), gates.size());
  EXPECT_EQ(earlier.substr(earlier.size() - gates.size()), gates) << earlier;

  const std::string own = JsonLine(CastChart({100, "子", ChartOptions{8, false}}).chart());
  EXPECT_EQ(own.find("in_year_period"), std::string::npos) << own;
  EXPECT_NE(own.find(R"("arriving":8,"usable":true},)"), std::string::npos) << own;
  const std::string following = JsonLine(CastChart({113, "子", {}}).chart());
  EXPECT_EQ(following.find("in_year_period"), std::string::npos) << "the year's own period";
}

TEST(FormatJson, EscapesWhatJsonRequiresAndReplacesBytesThatAreNotUtf8) {
  const CastChart cast({113, "a\"b\\c\n\t\x01\x1f/\x7f\xE4\xB8", {}});
  const TLoPan& chart = cast.chart();
  const std::string line = JsonLine(chart);
  EXPECT_NE(line.find(R"("sitting":"a\"b\\c\n\t\u0001\u001f/)"
                      "\x7f\xEF\xBF\xBD\xEF\xBF\xBD\",\"facing\":\"\","),
            std::string::npos)
      << line;
  EXPECT_NE(line.find(R"("patterns":[],)"), std::string::npos);
  EXPECT_NE(line.find(R"("mountain":0,"facing":0,)"), std::string::npos);
  EXPECT_NE(
      line.find(R"("labels":[],"timely":{"mountain":null,"facing":null},)"
                R"("pairs":[{"of":"mountain-facing","stars":[0,0],"name":null,"reading":""},)"),
      std::string::npos)
      << "no flown stars, nothing to judge";
  EXPECT_NE(line.find(R"(,"remedy":null,"cell":[)"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("robbery":null,"gates":[],"orientation":"south-up"})"), std::string::npos)
      << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

// The line written the way the format is described, from the chart's own fields.
std::string ExpectedLine(const TLoPan& chart, std::string_view sitting, std::string_view facing) {
  std::string line = "{\"year\":" + std::to_string(chart.Palaces[1].Year) + ",\"sitting\":\"" +
                     std::string(sitting) + "\",\"facing\":\"" + std::string(facing) +
                     "\",\"period\":" + std::to_string(chart.Period) +
                     ",\"replacement\":" + (chart.Replacement ? "true" : "false") +
                     ",\"patterns\":[";
  const auto patterns = PatternsOf(chart);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    line += (i ? ",\"" : "\"") + std::string(patterns[i]) + "\"";
  }
  line += "],\"palaces\":[";
  constexpr std::string_view kTrigrams[] = {"坎", "坤", "震", "巽", "中", "乾", "兌", "艮", "離"};
  // [column,row] of palaces 1 to 9 in the square 4 9 2 / 3 5 7 / 8 1 6.
  constexpr std::string_view kCells[] = {"1,2", "2,0", "0,1", "0,0", "1,1",
                                         "2,2", "2,1", "0,2", "1,0"};
  for (int p = 1; p <= 9; ++p) {
    const TPalace& palace = chart.Palaces[p];
    line += std::string(p > 1 ? "," : "") + "{\"palace\":" + std::to_string(p) + ",\"trigram\":\"" +
            std::string(kTrigrams[p - 1]) + "\",\"period\":" + std::to_string(palace.PeriodStar) +
            ",\"mountain\":" + std::to_string(palace.MountainStar) +
            ",\"facing\":" + std::to_string(palace.FacingStar) +
            ",\"year\":" + std::to_string(palace.YearStar) + ",\"months\":[";
    for (int m = 1; m <= 12; ++m) line += (m > 1 ? "," : "") + std::to_string(palace.MonthStars[m]);
    line += "],\"labels\":[";
    const auto labels = PalaceLabelsOf(palace);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      line += (i ? ",\"" : "\"") + std::string(labels[i]) + "\"";
    }
    const Timely timely = TimelyOf(palace);
    line += "],\"timely\":{\"mountain\":\"" + std::string(timely.mountain) + "\",\"facing\":\"" +
            std::string(timely.facing) + "\"},\"pairs\":[";
    const auto pairs = StarPairsOf(palace);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const StarPair& pair = pairs[i];
      line += std::string(i ? "," : "") + "{\"of\":\"" + std::string(pair.of) + "\",\"stars\":[" +
              std::to_string(pair.first) + "," + std::to_string(pair.second) +
              "],\"name\":" + (pair.name.empty() ? "null" : "\"" + std::string(pair.name) + "\"") +
              ",\"reading\":\"" + pair.reading + "\"}";
    }
    const std::string remedy = RemedyOf(palace);
    line += "],\"remedy\":" + (remedy.empty() ? "null" : "\"" + remedy + "\"") + ",\"cell\":[" +
            std::string(kCells[p - 1]) + "]}";
  }
  line += "],\"robbery\":";
  if (const auto robbery = RobberyOf(chart)) {
    line += "{\"kind\":\"" + std::string(robbery->kind) + "\",\"palaces\":[" +
            std::to_string(robbery->palaces[0]) + "," + std::to_string(robbery->palaces[1]) + "," +
            std::to_string(robbery->palaces[2]) + "],\"group\":\"" + std::string(robbery->group) +
            "\",\"applies\":" + (robbery->applies ? "true" : "false") +
            ",\"fanyin\":" + (robbery->fanyin ? "true" : "false") + "}";
  } else {
    line += "null";
  }
  line += ",\"gates\":[";
  const auto gates = GatesOf(chart);
  for (std::size_t i = 0; i < gates.size(); ++i) {
    const Gate& gate = gates[i];
    line += std::string(i ? "," : "") + "{\"gate\":\"" + std::string(gate.gate) +
            "\",\"palace\":" + std::to_string(gate.palace) + ",\"mountain\":\"" +
            std::string(gate.mountain) + "\",\"star\":" + std::to_string(gate.star) +
            ",\"arriving\":" + std::to_string(gate.arriving) +
            ",\"usable\":" + (gate.usable ? "true" : "false");
    // A building of another period has its gates judged in the year's period too.
    if (const int yearPeriod = PeriodOf(chart.Palaces[1].Year); yearPeriod != chart.Period) {
      line += ",\"in_year_period\":{\"period\":" + std::to_string(yearPeriod) +
              ",\"usable\":" + (UsableIn(gate, yearPeriod) ? "true" : "false") + "}";
    }
    line += "}";
  }
  return line + "],\"orientation\":\"south-up\"}";
}

// Every chart of 140 years, each in its year's period and in period 8 in turn (the line's
// labels then follow another period star), of both kinds.
TEST(FormatJson, EveryYearAndMountainAgreesWithTheChart) {
  for (int year = 13; year <= 152; ++year) {
    for (std::size_t i = 0; i < kMountainsClockwise.size(); ++i) {
      const std::string sitting(kMountainsClockwise[i]);
      SCOPED_TRACE(std::to_string(year) + " " + sitting);
      for (const int period : {0, 8}) {
        for (const bool replacement : {false, true}) {
          const CastChart cast({year, sitting, ChartOptions{period, replacement}});
          const TLoPan& chart = cast.chart();
          ASSERT_EQ(JsonLine(chart),
                    ExpectedLine(chart, sitting, kMountainsClockwise[(i + 12) % 24]));
        }
      }
    }
  }
}

// The readings after the palaces, worked by hand in period 9 (period stars 5 6 7 8 9 1 2 3 4
// by palace 1 to 9).
struct ReadingsCase {
  const char* sitting;
  const char* readings;  // from "robbery" to the end of the line
};

void PrintTo(const ReadingsCase& c, std::ostream* os) { *os << c.sitting; }

class FormatJsonReadings : public testing::TestWithParam<ReadingsCase> {};

TEST_P(FormatJsonReadings, FollowThePalaces) {
  const std::string line = JsonLine(CastChart({113, GetParam().sitting, {}}).chart());
  // The orientation alone follows them.
  std::string readings = GetParam().readings;
  readings.insert(readings.size() - 1, R"(,"orientation":"south-up")");
  ASSERT_GE(line.size(), readings.size());
  EXPECT_EQ(line.substr(line.size() - readings.size()), readings) << line;
  EXPECT_EQ(line.find(R"("robbery":)"), line.size() - readings.size() + 1) << "once, at the end";
}

// Sitting 子 facing 午 (離 9): 雙星到坐, no robbery; 正城門 巽 4 (巽 in the column of 午), whose 8
// flies forward by 艮 and puts 7 back on 巽; 副城門 坤 2, whose 6 flies forward by 乾 and puts 3
// back. Sitting 巽 facing 乾 (6): mountain stars fly forward from 8 (by 艮), facing stars
// backward from 1 (by 子), so 乾 holds 9 and 9 and the facing stars of 離 震 乾 are 6 3 9: the
// true robbery of the group 3-6-9, with no whole-plate 伏吟 or 反吟 (neither plate starts from
// 5); 正城門 坎 (子), whose 5 flies backward by 子 itself and puts 9 back, usable; 副城門 兌
// (酉), whose 2 flies forward by 坤 and puts 4 back. Sitting 午 facing 子: the false robbery
// from 坎 (1 4 7 with facing stars 9 6 3), its facing plate flown from 5 backward by 子 and so
// all 反吟; 正城門 乾 (乾), whose 1 flies backward by 子, and 副城門 艮 (艮), whose 3 flies
// backward by 卯, both put 9 back.
INSTANTIATE_TEST_SUITE_P(
    Period9, FormatJsonReadings,
    testing::Values(
        ReadingsCase{"子", R"(,"robbery":null,"gates":[)"
                           R"({"gate":"正城門","palace":4,"mountain":"巽","star":8,"arriving":7,)"
                           R"("usable":false},)"
                           R"({"gate":"副城門","palace":2,"mountain":"坤","star":6,"arriving":3,)"
                           R"("usable":false}]})"},
        ReadingsCase{"巽", R"(,"robbery":{"kind":"真打劫","palaces":[9,3,6],"group":"369",)"
                           R"("applies":true,"fanyin":false},"gates":[)"
                           R"({"gate":"正城門","palace":1,"mountain":"子","star":5,"arriving":9,)"
                           R"("usable":true},)"
                           R"({"gate":"副城門","palace":7,"mountain":"酉","star":2,"arriving":4,)"
                           R"("usable":false}]})"},
        ReadingsCase{"午", R"(,"robbery":{"kind":"假打劫","palaces":[1,4,7],"group":"369",)"
                           R"("applies":true,"fanyin":true},"gates":[)"
                           R"({"gate":"正城門","palace":6,"mountain":"乾","star":1,"arriving":9,)"
                           R"("usable":true},)"
                           R"({"gate":"副城門","palace":8,"mountain":"艮","star":3,"arriving":9,)"
                           R"("usable":true}]})"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The stars of the moment looked at close the line. 2026-12-15 in Asia/Taipei (UTC+8) is a
// 癸亥 day, the last of a 陰遁 half (star 1); at 10:00 its 巳 hour: a 癸 day's 子 hour is 壬子,
// so 巳 is 丁巳, and in 陰遁 a 亥 day's 子 hour is 3, counting down to 7 at 巳. From 23:00 the
// day is the next one, 甲子, the first of the 陽遁 half (star 1), while the hour is still
// 陰遁 until the solstice's instant: the 子 hour of a 子 day, 甲子, is 9.
TEST(FormatJson, EndsWithTheStarsOfTheDayAndTheHourLookedAt) {
  const CastChart cast({115, "子", {}});
  const UtcSeconds midnight = UtcMidnight({2026, 12, 15}) - 8 * 3600;  // local 00:00
  const UtcOffset taipei = FixedOffset(8 * 3600);
  struct Case {
    UtcSeconds utc;
    bool hasTime;
    std::string end;
  };
  const Case cases[] = {
      {midnight + 10 * 3600, true,
       R"(],"day":{"ganzhi":"癸亥","star":1,"dun":"陰遁"},"hour":{"ganzhi":"丁巳","star":7}})"},
      {midnight, false, R"(],"day":{"ganzhi":"癸亥","star":1,"dun":"陰遁"}})"},
      {midnight + 23 * 3600, true,
       R"(],"day":{"ganzhi":"甲子","star":1,"dun":"陽遁"},"hour":{"ganzhi":"甲子","star":9}})"},
  };
  // Only the orientation comes after them.
  const std::string orientation = R"(,"orientation":"south-up"})";
  for (const Case& c : cases) {
    const std::string line = JsonLine(cast.chart(), LocalMoment(c.utc, taipei, c.hasTime));
    const std::string end = c.end.substr(0, c.end.size() - 1) + orientation;
    ASSERT_GE(line.size(), end.size());
    EXPECT_EQ(line.substr(line.size() - end.size()), end) << line;
    const std::string without = JsonLine(cast.chart());
    const std::size_t chartMembers = without.size() - orientation.size();
    EXPECT_EQ(line.substr(0, chartMembers), without.substr(0, chartMembers))
        << "the chart's fields as without a moment";
  }
}

// The columns a line takes in a terminal, counted on its own: ASCII takes one, the Chinese
// characters (three bytes each in UTF-8, U+4E00 to U+9FFF) two. -1 for anything else.
int TerminalColumns(std::string_view line) {
  int columns = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      ++columns;
      ++i;
      continue;
    }
    if ((byte & 0xF0) != 0xE0 || line.size() - i < 3) return -1;
    const unsigned code = (byte & 0x0Fu) << 12 |
                          (static_cast<unsigned char>(line[i + 1]) & 0x3Fu) << 6 |
                          (static_cast<unsigned char>(line[i + 2]) & 0x3Fu);
    if (code < 0x4E00 || code > 0x9FFF) return -1;
    columns += 2;
    i += 3;
  }
  return columns;
}

// The window's cell, south at the top: the month stars round the border clockwise from the
// lower-left corner (1 to 3 up the left side, 4 to 7 along the top, 8 to 10 down the right,
// 11 and 12 back along the bottom), the year star and "mountain facing" in the upper middle,
// the trigram and the period numeral in the lower middle.
TEST(FormatPlainText, ShowsTheKnownChartAsTheWindowDoes) {
  const std::string expected =
      "民國113年 坐丙向壬 九運\n"
      "九運 雙星到坐 向星伏吟\n"
      "+------------------+------------------+------------------+\n"
      "| 1   9    8     7 | 6   5    4     3 | 8   7    6     5 |\n"
      "| 2   2    5 4   6 | 7   7    9 9   2 | 9   9    7 2   4 |\n"
      "| 3   巽   八    5 | 8   離   四    1 | 1   坤   六    3 |\n"
      "| 4   2    3     4 | 9   7    8     9 | 2   9    1     2 |\n"
      "+------------------+------------------+------------------+\n"
      "| 9   8    7     6 | 2   1    9     8 | 4   3    2     1 |\n"
      "| 1   1    6 3   5 | 3   3    4 5   7 | 5   5    2 7   9 |\n"
      "| 2   震   七    4 | 4   中   九    6 | 6   兌   二    8 |\n"
      "| 3   1    2     3 | 5   3    4     5 | 7   5    6     7 |\n"
      "+------------------+------------------+------------------+\n"
      "| 5   4    3     2 | 7   6    5     4 | 3   2    1     9 |\n"
      "| 6   6    1 8   1 | 8   8    8 1   3 | 4   4    3 6   8 |\n"
      "| 7   艮   三    9 | 9   坎   五    2 | 5   乾   一    7 |\n"
      "| 8   6    7     8 | 1   8    9     1 | 6   4    5     6 |\n"
      "+------------------+------------------+------------------+\n"
      "流年 太歲辰（巽） 歲破戌（乾） 三煞巳午未（離） 五黃兌 二黑巽\n"
      "星組 坤二七同道、回祿之災 震一六共宗 巽二五交加 兌二七同道、二五交加 艮一六共宗 "
      "離回祿之災\n";
  EXPECT_EQ(PlainText(CastChart({113, "丙", {}}).chart()), expected);
}

void ExpectAlignedGrid(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  // The heading and the reading, the grid, and the year's afflictions and named pairs under it.
  ASSERT_EQ(lines.size(), 2u + 3 * 5 + 1 + 2);
  ASSERT_EQ(text.back(), '\n');
  const int width = TerminalColumns(lines[2]);
  ASSERT_GT(width, 0);
  for (std::size_t i = 2; i < 2 + 3 * 5 + 1; ++i) {
    EXPECT_EQ(TerminalColumns(lines[i]), width) << lines[i];
    EXPECT_EQ(lines[i].front(), (i - 2) % 5 == 0 ? '+' : '|') << lines[i];
    EXPECT_EQ(lines[i].back(), lines[i].front()) << lines[i];
  }
}

TEST(FormatPlainText, EveryLineOfTheGridHasTheSameWidth) {
  for (const int year : {13, 60, 100, 113, 152}) {
    for (const std::string_view sitting : kMountainsClockwise) {
      for (const bool replacement : {false, true}) {
        SCOPED_TRACE(std::to_string(year) + " " + std::string(sitting));
        ExpectAlignedGrid(PlainText(
            CastChart({year, std::string(sitting), ChartOptions{0, replacement}}).chart()));
      }
    }
  }
}

// Stars of more than one digit widen their column of places in every cell alike.
TEST(FormatPlainText, WideTextsWidenTheirColumnInEveryCell) {
  const CastChart cast({113, "丙", {}});
  TLoPan chart = cast.chart();
  chart.Palaces[1].MountainStar = -12;
  chart.Palaces[9].YearStar = 100;
  const std::string text = PlainText(chart);
  ExpectAlignedGrid(text);
  EXPECT_NE(text.find("| 8   8     -12 1   3 |"), std::string::npos) << text;
  EXPECT_NE(text.find("| 7   100   9 9     2 |"), std::string::npos) << text;
}

// Period 9 sitting 巽: both 9s at 乾, the facing palace, and the facing stars flown backward from
// 1 make 10 with the period stars in every palace; the true robbery, and of the gates only 坎,
// whose 5 flies backward by 子, brings the 9 back.
TEST(FormatPlainText, ReadsTheRobberyAndTheUsableGatesAfterThePatterns) {
  const std::vector<std::string> lines = Lines(PlainText(CastChart({113, "巽", {}}).chart()));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "九運 雙星到向 向星合十 真打劫 正城門坎");
}

TEST(FormatPlainText, WithoutASittingMountain) {
  const std::string text = PlainText(CastChart({113, "X", {}}).chart());
  ExpectAlignedGrid(text);
  EXPECT_EQ(Lines(text)[1], "九運");
  EXPECT_NE(text.find("0 0"), std::string::npos);
}

// Each palace's reading as worked for the JSON line above: the timeliness in period 9, the
// labels, and the gates 乾 (戌) and 艮 (丑), neither usable.
TEST(FormatDescribe, SaysEachPalaceWithItsStarsInWords) {
  EXPECT_EQ(Describe(CastChart({113, "丙", {}}).chart()),
            "民國113年 坐丙向壬 九運 雙星到坐 向星伏吟。\n"
            "坎宮（北）：運星五，山星8，向星1，年星8，月星1、9、8、7、6、5、4、3、2、1、9、8。"
            "山星8退，向星1生；向星伏吟。\n"
            "坤宮（西南）：運星六，山星7，向星2，年星9，月星2、1、9、8、7、6、5、4、3、2、1、9。"
            "山星7死，向星2生；向星伏吟。\n"
            "震宮（東）：運星七，山星6，向星3，年星1，月星3、2、1、9、8、7、6、5、4、3、2、1。"
            "山星6死，向星3死；向星伏吟、運向合十。\n"
            "巽宮（東南）：運星八，山星5，向星4，年星2，月星4、3、2、1、9、8、7、6、5、4、3、2。"
            "山星5死，向星4死；向星伏吟。\n"
            "中宮：運星九，山星4，向星5，年星3，月星5、4、3、2、1、9、8、7、6、5、4、3。"
            "山星4死，向星5死。\n"
            "乾宮（西北）：運星一，山星3，向星6，年星4，月星6、5、4、3、2、1、9、8、7、6、5、4。"
            "山星3死，向星6死；向星伏吟；正城門（戌山）不可用。\n"
            "兌宮（西）：運星二，山星2，向星7，年星5，月星7、6、5、4、3、2、1、9、8、7、6、5。"
            "山星2生，向星7死；向星伏吟、山星伏吟運星。\n"
            "艮宮（東北）：運星三，山星1，向星8，年星6，月星8、7、6、5、4、3、2、1、9、8、7、6。"
            "山星1生，向星8退；向星伏吟；副城門（丑山）不可用。\n"
            "離宮（南）：運星四，山星9，向星9，年星7，月星9、8、7、6、5、4、3、2、1、9、8、7。"
            "山星9旺，向星9旺；山星伏吟、向星伏吟。\n");
}

TEST(FormatDescribe, SaysTheReplacementChart) {
  const std::vector<std::string> lines =
      Lines(Describe(CastChart({100, "子", ChartOptions{0, true}}).chart()));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "民國100年 坐子向午 八運 替卦 向星合十 正城門巽。");
  // Palace 1: period star 4, mountain 2, facing 6; ROC 100's year centre 7 gives it 3.
  EXPECT_EQ(lines[1].rfind("坎宮（北）：運星四，山星2，向星6，年星3，月星", 0), 0u) << lines[1];
}

struct WidthCase {
  const char* text;
  int columns;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class FormatWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(FormatWidth, CountsChineseCharactersAsTwoColumns) {
  EXPECT_EQ(DisplayWidth(GetParam().text), GetParam().columns) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, FormatWidth,
                         testing::Values(WidthCase{"", 0}, WidthCase{"8 1", 3}, WidthCase{"坎", 2},
                                         WidthCase{"九運 替卦", 9}, WidthCase{"a\tb\n", 2},
                                         WidthCase{"\xEF\xBC\xA1", 2},      // fullwidth A
                                         WidthCase{"\xC3\xA9", 1},          // é
                                         WidthCase{"\xF0\xA0\x80\x80", 2},  // U+20000
                                         WidthCase{"\xE4\xB8", 2},          // two stray bytes
                                         WidthCase{"\xC0\xAF", 2},          // an overlong '/'
                                         WidthCase{"\xED\xA0\x80", 3}),     // a surrogate
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
