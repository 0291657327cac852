// --help laid out for a terminal in every language: lines broken where a reader of Chinese or
// English would break them, measured in the columns a terminal gives them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <vector>

#include "HelpText.h"
#include "RunFlystar.h"

namespace {

// The columns a terminal gives a line, counted here on their own: two for a Chinese character
// (Han) and for the CJK and fullwidth punctuation the help uses (，。：（）), one for any other.
int Columns(const QString& line) {
  int columns = 0;
  for (const char32_t code : line.toUcs4()) {
    const bool wide = QChar::script(code) == QChar::Script_Han ||
                      (0x3000 <= code && code <= 0x303F) || (0xFF01 <= code && code <= 0xFF60);
    columns += wide ? 2 : 1;
  }
  return columns;
}

// The first of `lines` that starts with `start`, or -1.
int LineStarting(const QStringList& lines, const QString& start) {
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].startsWith(start)) return i;
  }
  return -1;
}

QString WithoutSpaces(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

struct BreakCase {
  const char* why;
  const char* text;
  int columns;
  std::vector<const char*> lines;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.why; }

class BreakLines : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, AsAReaderWould) {
  QStringList expected;
  for (const char* line : GetParam().lines) expected << QString::fromUtf8(line);
  EXPECT_EQ(breakLines(QString::fromUtf8(GetParam().text), GetParam().columns), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLines,
    testing::Values(
        // Eight characters fill 16 columns, but "，" and "。" may not start a line: the
        // character before each goes down with it.
        BreakCase{"between Chinese characters, never before a closing mark",
                  "冬至或夏至逢甲午，與前後甲子各距 30 日，取後者。",
                  16,
                  {"冬至或夏至逢甲", "午，與前後甲子各", "距 30 日，取後", "者。"}},
        // Nor after an opening one; and LC_ALL, which Qt cut into LC_AL and L, stays whole.
        BreakCase{"a Latin word in Chinese text is kept whole",
                  "預設：依語系（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）。",
                  20,
                  {"預設：依語系", "（LANGUAGE、LC_ALL、", "LC_MESSAGES、", "LANG）。"}},
        BreakCase{"a Chinese word in English text is kept whole",
                  "a solstice on 甲午, 30 days from both",
                  16,  // room for "甲" on the first line
                  {"a solstice on", "甲午, 30 days", "from both"}},
        BreakCase{"a run too wide for the line stands alone, uncut",
                  "see --same-polarity-replacement here",
                  10,
                  {"see", "--same-polarity-replacement", "here"}},
        BreakCase{"not after a hyphen, which Unicode allows",
                  "as YYYY-MM-DD[THH:MM[:SS]] or a date",
                  20,
                  {"as", "YYYY-MM-DD[THH:MM[:SS]]", "or a date"}},
        BreakCase{"each line keeps its indentation, and blank lines stay",
                  "  flystar --year 113 --sitting 丙\n\nExamples:",
                  22,
                  {"  flystar --year 113", "  --sitting 丙", "", "Examples:"}},
        BreakCase{"a text that fits is left as it is", "坐山，壬 子 癸", 14, {"坐山，壬 子 癸"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The names' column is as wide as the longest names, every description starts two columns
// after it, and its lines are all there, in order, none wider than the terminal.
TEST(LayOutHelp, PutsEachDescriptionInAColumnBesideTheNames) {
  const QString chinese = QString::fromUtf8(
      "列出一個月的每一天及其干支與日星（日家紫白），一天一行，為 text 或 JSON Lines"
      "（--format json），不畫飛星盤。半年從最近冬至或夏至的甲子日起。");
  const QList<HelpEntry> options{{QStringLiteral("-h, --help"), QStringLiteral("Shows this help.")},
                                 {QStringLiteral("--days <YYYY-MM>"), chinese}};
  const QList<HelpEntry> arguments{
      {QStringLiteral("case"),
       QStringLiteral("A case file (.flystar), in place of --sitting, --period and "
                      "--replacement: alone, the window opens on it; with --output, its "
                      "report or its chart.")}};
  const QString description = QStringLiteral("Draws the chart.\n\nExamples:\n  flystar");
  const QStringList lines = layOutHelp(description, options, arguments).split(QLatin1Char('\n'));

  const int column = 2 + QStringLiteral("--days <YYYY-MM>").size() + 2;
  ASSERT_GE(lines.size(), 12);
  EXPECT_EQ(lines.mid(0, 5), (QStringList{"Draws the chart.", "", "Examples:", "  flystar", ""}));
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("  -h, --help") + QString(column - 12, ' ') +
                                  QStringLiteral("Shows this help.")))
      << lines[6].toStdString();
  EXPECT_TRUE(lines[7].startsWith(QStringLiteral("  --days <YYYY-MM>  ") + chinese.left(3)))
      << lines[7].toStdString();

  // The lines of an entry: its names' line and those under it, starting at the column.
  const auto entryText = [&](int first) {
    QString text = lines[first].mid(column);
    for (int i = first + 1; i < lines.size() && lines[i].startsWith(QString(column, ' ')); ++i) {
      text += lines[i].mid(column);
    }
    return text;
  };
  EXPECT_EQ(WithoutSpaces(entryText(7)), WithoutSpaces(chinese));
  const int argumentsLine = LineStarting(lines, QStringLiteral("  case "));
  ASSERT_GT(argumentsLine, 8);
  EXPECT_EQ(lines[argumentsLine - 2], QString()) << "a blank line before each heading";
  EXPECT_EQ(WithoutSpaces(entryText(argumentsLine)), WithoutSpaces(arguments[0].description));
  for (const QString& line : lines) {
    EXPECT_LE(Columns(line), 79) << line.toStdString();
    EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << line.toStdString();
  }
}

// The program's own help in each language, and in none (its designed language): an 80-column
// terminal shows every line whole, and every option's names open a line of their own.
TEST(HelpInEachLanguage, FitsATerminalOfEightyColumns) {
  for (const QStringList& language :
       {QStringList{}, QStringList{"--lang", "zh-Hant"}, QStringList{"--lang", "zh-Hans"},
        QStringList{"--lang", "en"}}) {
    SCOPED_TRACE(language.join(' ').toStdString());
    const Ran help = RunFlystar(QStringList{"--help"} + language, EnvironmentWithoutDisplay());
    ASSERT_EQ(help.status, 0) << help.err.toStdString();
    const QStringList lines = QString::fromUtf8(help.out).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 40);
    for (const QString& line : lines) EXPECT_LE(Columns(line), 79) << line.toStdString();
    EXPECT_TRUE(help.out.contains("LC_ALL")) << "kept whole";
    for (const char* names : {"  -o, --output <file>", "  --days <YYYY-MM>", "  --all-terms",
                              "  --same-polarity-replacement", "  case"}) {
      EXPECT_GE(LineStarting(lines, QString::fromUtf8(names) + QStringLiteral("  ")), 0) << names;
    }
  }
}

}  // namespace
