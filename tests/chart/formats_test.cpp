#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "ChartText.h"
#include "Formats.h"
#include "LoPan.h"
#include "NullSurface.h"
#include "Patterns.h"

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
  const std::string expected =
      R"({"year":113,"sitting":"丙","facing":"壬","period":9,"replacement":false,)"
      R"("patterns":["雙星到坐","向星伏吟"],"palaces":[)"
      R"({"palace":1,"trigram":"坎","period":5,"mountain":8,"facing":1,"year":8,)"
      R"("months":[1,9,8,7,6,5,4,3,2,1,9,8]},)"
      R"({"palace":2,"trigram":"坤","period":6,"mountain":7,"facing":2,"year":9,)"
      R"("months":[2,1,9,8,7,6,5,4,3,2,1,9]},)"
      R"({"palace":3,"trigram":"震","period":7,"mountain":6,"facing":3,"year":1,)"
      R"("months":[3,2,1,9,8,7,6,5,4,3,2,1]},)"
      R"({"palace":4,"trigram":"巽","period":8,"mountain":5,"facing":4,"year":2,)"
      R"("months":[4,3,2,1,9,8,7,6,5,4,3,2]},)"
      R"({"palace":5,"trigram":"中","period":9,"mountain":4,"facing":5,"year":3,)"
      R"("months":[5,4,3,2,1,9,8,7,6,5,4,3]},)"
      R"({"palace":6,"trigram":"乾","period":1,"mountain":3,"facing":6,"year":4,)"
      R"("months":[6,5,4,3,2,1,9,8,7,6,5,4]},)"
      R"({"palace":7,"trigram":"兌","period":2,"mountain":2,"facing":7,"year":5,)"
      R"("months":[7,6,5,4,3,2,1,9,8,7,6,5]},)"
      R"({"palace":8,"trigram":"艮","period":3,"mountain":1,"facing":8,"year":6,)"
      R"("months":[8,7,6,5,4,3,2,1,9,8,7,6]},)"
      R"({"palace":9,"trigram":"離","period":4,"mountain":9,"facing":9,"year":7,)"
      R"("months":[9,8,7,6,5,4,3,2,1,9,8,7]}]})";
  EXPECT_EQ(JsonLine(CastChart({113, "丙", {}}).chart()), expected);
}

TEST(FormatJson, CarriesTheNatalPeriodAndTheReplacementChart) {
  // Period 8 sitting 子, replaced: mountain 2 3 4 5 6 7 8 9 1, facing 6 5 4 3 2 1 9 8 7; ROC
  // 115 has the year centre 1 and the first month's centre 8.
  const std::string line = JsonLine(CastChart({115, "子", ChartOptions{8, true}}).chart());
  EXPECT_EQ(line.rfind(R"({"year":115,"sitting":"子","facing":"午","period":8,)"
                       R"("replacement":true,"patterns":["向星合十"],"palaces":[)"
                       R"({"palace":1,"trigram":"坎","period":4,"mountain":2,"facing":6,)"
                       R"("year":6,"months":[4,3,2,1,9,8,7,6,5,4,3,2]},)",
                       0),
            0u)
      << line;
  EXPECT_NE(line.find(R"({"palace":5,"trigram":"中","period":8,"mountain":6,"facing":2,)"
                      R"("year":1,"months":[8,7,6,5,4,3,2,1,9,8,7,6]})"),
            std::string::npos)
      << line;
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
  for (int p = 1; p <= 9; ++p) {
    const TPalace& palace = chart.Palaces[p];
    line += std::string(p > 1 ? "," : "") + "{\"palace\":" + std::to_string(p) + ",\"trigram\":\"" +
            std::string(kTrigrams[p - 1]) + "\",\"period\":" + std::to_string(palace.PeriodStar) +
            ",\"mountain\":" + std::to_string(palace.MountainStar) +
            ",\"facing\":" + std::to_string(palace.FacingStar) +
            ",\"year\":" + std::to_string(palace.YearStar) + ",\"months\":[";
    for (int m = 1; m <= 12; ++m) line += (m > 1 ? "," : "") + std::to_string(palace.MonthStars[m]);
    line += "]}";
  }
  return line + "]}";
}

TEST(FormatJson, EveryYearAndMountainAgreesWithTheChart) {
  for (int year = 13; year <= 152; ++year) {
    for (std::size_t i = 0; i < kMountainsClockwise.size(); ++i) {
      const std::string sitting(kMountainsClockwise[i]);
      SCOPED_TRACE(std::to_string(year) + " " + sitting);
      for (const bool replacement : {false, true}) {
        const CastChart cast({year, sitting, ChartOptions{0, replacement}});
        const TLoPan& chart = cast.chart();
        ASSERT_EQ(JsonLine(chart),
                  ExpectedLine(chart, sitting, kMountainsClockwise[(i + 12) % 24]));
      }
    }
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
      "+------------------+------------------+------------------+\n";
  EXPECT_EQ(PlainText(CastChart({113, "丙", {}}).chart()), expected);
}

void ExpectAlignedGrid(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 2u + 3 * 5 + 1);
  ASSERT_EQ(text.back(), '\n');
  const int width = TerminalColumns(lines[2]);
  ASSERT_GT(width, 0);
  for (std::size_t i = 2; i < lines.size(); ++i) {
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

TEST(FormatPlainText, WithoutASittingMountain) {
  const std::string text = PlainText(CastChart({113, "X", {}}).chart());
  ExpectAlignedGrid(text);
  EXPECT_EQ(Lines(text)[1], "九運");
  EXPECT_NE(text.find("0 0"), std::string::npos);
}

TEST(FormatDescribe, SaysEachPalaceWithItsStarsInWords) {
  EXPECT_EQ(Describe(CastChart({113, "丙", {}}).chart()),
            "民國113年 坐丙向壬 九運 雙星到坐 向星伏吟。\n"
            "坎宮（北）：運星五，山星8，向星1，年星8，月星1、9、8、7、6、5、4、3、2、1、9、8。\n"
            "坤宮（西南）：運星六，山星7，向星2，年星9，月星2、1、9、8、7、6、5、4、3、2、1、9。\n"
            "震宮（東）：運星七，山星6，向星3，年星1，月星3、2、1、9、8、7、6、5、4、3、2、1。\n"
            "巽宮（東南）：運星八，山星5，向星4，年星2，月星4、3、2、1、9、8、7、6、5、4、3、2。\n"
            "中宮：運星九，山星4，向星5，年星3，月星5、4、3、2、1、9、8、7、6、5、4、3。\n"
            "乾宮（西北）：運星一，山星3，向星6，年星4，月星6、5、4、3、2、1、9、8、7、6、5、4。\n"
            "兌宮（西）：運星二，山星2，向星7，年星5，月星7、6、5、4、3、2、1、9、8、7、6、5。\n"
            "艮宮（東北）：運星三，山星1，向星8，年星6，月星8、7、6、5、4、3、2、1、9、8、7、6。\n"
            "離宮（南）：運星四，山星9，向星9，年星7，月星9、8、7、6、5、4、3、2、1、9、8、7。\n");
}

TEST(FormatDescribe, SaysTheReplacementChart) {
  const std::vector<std::string> lines =
      Lines(Describe(CastChart({100, "子", ChartOptions{0, true}}).chart()));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "民國100年 坐子向午 八運 替卦 向星合十。");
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
