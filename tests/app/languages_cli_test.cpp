// The command line in each language: the words of its text and messages follow --lang, else the
// locale; its JSON never changes with the language, and a mountain is taken by any of its
// names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "RunFlystar.h"

namespace {

// The system's environment without a display and without any language set: the language is
// then the one a test gives.
QProcessEnvironment WithLocale(const std::map<QString, QString>& variables) {
  QProcessEnvironment env = EnvironmentWithoutDisplay();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    env.remove(QString::fromLatin1(name));
  }
  for (const auto& [name, value] : variables) env.insert(name, value);
  return env;
}

Ran Flystar(const QStringList& arguments, const std::map<QString, QString>& locale = {}) {
  return RunFlystar(arguments, WithLocale(locale));
}

const QStringList kChart{"--year", "115", "--sitting", "子", "--period", "9", "--format"};

TEST(LanguagesOnTheCommandLine, LeaveTheJsonAsItIs) {
  const Ran plain = Flystar(kChart + QStringList{"json"});
  ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
  ASSERT_TRUE(plain.out.contains("\"sitting\":\"子\"")) << plain.out.toStdString();
  for (const char* language : {"zh-Hant", "zh-Hans", "en"}) {
    const Ran run = Flystar(kChart + QStringList{"json", "--lang", language});
    EXPECT_EQ(run.status, 0) << language;
    EXPECT_EQ(run.out, plain.out) << language;
  }
  for (const char* locale : {"zh_CN.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8"}) {
    const Ran run = Flystar(kChart + QStringList{"json"}, {{"LANG", locale}});
    EXPECT_EQ(run.out, plain.out) << locale;
  }
}

// The text's heading and reading in each language: the year in the language's calendar, the
// mountains, the period and the patterns in its words (ROC 115 is AD 2026; 子 sitting faces
// 午; period 9 puts both of its stars at the sitting, and the mountain plate opposite home).
constexpr char kTraditional[] = "民國115年 坐子向午 九運\n九運 雙星到坐 山星反吟\n";
constexpr char kSimplified[] = "2026年 坐子向午 九运\n九运 双星到坐 山星反吟\n";
constexpr char kEnglish[] =
    "2026 N2 Zi sitting, S2 Wu facing Period 9\n"
    "Period 9 雙星到坐 (pair at sitting) 山星反吟 (mountain stars opposed)\n";

TEST(LanguagesOnTheCommandLine, WordTheText) {
  struct Case {
    std::map<QString, QString> locale;
    QStringList lang;
    const char* text;
  };
  const Case cases[] = {
      {{}, {}, kTraditional},
      {{{"LANG", "zh_TW.UTF-8"}}, {}, kTraditional},
      {{{"LANG", "zh_HK.UTF-8"}}, {}, kTraditional},
      {{{"LC_ALL", "C"}}, {}, kTraditional},
      {{{"LANG", "zh_CN.UTF-8"}}, {}, kSimplified},
      {{{"LC_ALL", "zh_SG.UTF-8"}}, {}, kSimplified},
      {{{"LC_MESSAGES", "zh_Hans"}, {"LANG", "en_US.UTF-8"}}, {}, kSimplified},
      {{{"LANGUAGE", "en"}}, {}, kEnglish},
      {{{"LANG", "de_DE.UTF-8"}}, {}, kEnglish},
      {{{"LANG", "en_US.UTF-8"}}, {"--lang", "zh-Hant"}, kTraditional},
      {{}, {"--lang", "zh-Hans"}, kSimplified},
      {{{"LANG", "zh_CN.UTF-8"}}, {"--lang=en"}, kEnglish},
  };
  for (const Case& c : cases) {
    const Ran run = Flystar(kChart + QStringList{"text"} + c.lang, c.locale);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(c.text)) << c.text << run.out.toStdString();
  }
  // Each cell names its palace in the language's words: 離 at the top centre, 兌 on the right.
  const Ran english = Flystar(kChart + QStringList{"text", "--lang", "en"});
  EXPECT_TRUE(english.out.contains("S Li")) << english.out.toStdString();
  EXPECT_TRUE(english.out.contains("W Dui")) << english.out.toStdString();
  const Ran simplified = Flystar(kChart + QStringList{"text", "--lang", "zh-Hans"});
  EXPECT_TRUE(simplified.out.contains("离")) << simplified.out.toStdString();
  EXPECT_FALSE(simplified.out.contains("離")) << simplified.out.toStdString();
}

// The solar terms' names in the language's words: 驚蟄 2027 (in UTC) as it stands, simplified,
// and in pinyin; their JSON keeps the names it has.
TEST(LanguagesOnTheCommandLine, NameTheSolarTerms) {
  const struct {
    const char* lang;
    const char* line;
  } cases[] = {
      {"zh-Hant", "2027 驚蟄 2027-03-05T19:39:24+00:00 (2027-03-05T19:39:24Z)"},
      {"zh-Hans", "2027 惊蛰 2027-03-05T19:39:24+00:00 (2027-03-05T19:39:24Z)"},
      {"en", "2027 Jing Zhe 2027-03-05T19:39:24+00:00 (2027-03-05T19:39:24Z)"},
  };
  for (const auto& c : cases) {
    const Ran text = Flystar({"--solar-terms", "2027", "--tz", "UTC", "--lang", c.lang});
    EXPECT_TRUE(text.out.contains(c.line)) << c.lang << text.out.toStdString();
    const Ran json =
        Flystar({"--solar-terms", "2027", "--tz", "UTC", "--format", "json", "--lang", c.lang});
    EXPECT_TRUE(json.out.contains("\"term\":\"驚蟄\"")) << json.out.toStdString();
  }
}

// A day's 干支 and half in the language's words: 15 December 2026 is 癸亥, star 1, 陰遁 (the
// half from the 甲子 day nearest 夏至).
TEST(LanguagesOnTheCommandLine, NameTheDays) {
  const struct {
    const char* lang;
    const char* line;
  } cases[] = {
      {"zh-Hant", "2026-12-15 癸亥 1 陰遁\n"},
      {"zh-Hans", "2026-12-15 癸亥 1 阴遁\n"},
      {"en", "2026-12-15 Gui Hai 1 Yin Dun\n"},
  };
  for (const auto& c : cases) {
    const Ran days = Flystar({"--days", "2026-12", "--lang", c.lang});
    EXPECT_TRUE(days.out.contains(c.line)) << c.lang << days.out.toStdString();
  }
}

// A refusal is said in the language's words throughout: why one option of two is enough, and
// the choices offered, joined as the language joins them. Only the options' names and values
// stay as they are typed.
TEST(LanguagesOnTheCommandLine, RefuseInTheirOwnWords) {
  const struct {
    QStringList arguments;
    const char* lang;
    const char* message;
  } cases[] = {
      {{"--year", "1", "--ad-year", "2000"},
       "zh-Hant",
       "flystar: --year 與 --ad-year 一起給出；請只給出其一。\n"},
      {{"--facing-bearing", "1", "--sitting", "丙"},
       "zh-Hant",
       "flystar: --facing-bearing 與 --sitting 一起給出；度數已定坐山。\n"},
      {{"--date", "2026-01-01", "--year", "113"},
       "zh-Hans",
       "flystar: --date 与 --year 一起给出；日期已定流年。\n"},
      {{"--built", "2000-01-01", "--period", "8"},
       "zh-Hant",
       "flystar: --built 與 --period 一起給出；建造日期已定元運。\n"},
      {{"--format", "bmp"},
       "zh-Hans",
       "flystar: “bmp”不是格式；请给出 png、svg、pdf、json 或 text。\n"},
      {{"--orientation", "up"},
       "zh-Hant",
       "flystar: 「up」不是方位；請給出 south-up、north-up、facing-up 或 sitting-up。\n"},
      {{"--days", "2026-12", "--output", "a.png"},
       "zh-Hant",
       "flystar: --days 寫出 json 或 text，不寫 png。\n"},
      {{"--year", "1", "--ad-year", "2000"},
       "en",
       "flystar: --year and --ad-year are given together; give one.\n"},
  };
  for (const auto& c : cases) {
    const Ran run = Flystar(c.arguments + QStringList{"--lang", c.lang});
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.message));
  }
}

TEST(LanguagesOnTheCommandLine, RefuseALanguageTheyDoNotSpeak) {
  for (const char* language : {"fr", "zh", "EN", ""}) {
    const Ran run = Flystar({"--lang", language, "--format", "json"});
    EXPECT_EQ(run.status, 2) << language;
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("zh-Hant|zh-Hans|en")) << run.err.toStdString();
  }
}

// A Gregorian year is its ROC year + 1911.
TEST(GregorianYears, GiveTheChartsOfTheirRocYears) {
  const std::pair<QStringList, QStringList> same[] = {
      {{"--ad-year", "2026"}, {"--year", "115"}},
      {{"--ad-year", "1912"}, {"--year", "1"}},
      {{"--ad-year", "2024..2026"}, {"--year", "113..115"}},
  };
  for (const auto& [gregorian, roc] : same) {
    const QStringList rest{"--sitting", "all", "--format", "json"};
    const Ran byGregorian = Flystar(gregorian + rest);
    const Ran byRoc = Flystar(roc + rest);
    EXPECT_EQ(byGregorian.status, 0) << byGregorian.err.toStdString();
    EXPECT_FALSE(byRoc.out.isEmpty());
    EXPECT_EQ(byGregorian.out, byRoc.out) << gregorian.join(' ').toStdString();
  }
  for (const char* wrong : {"1911", "2101", "115", "2026..2024", "abc", "2020..x"}) {
    const Ran run = Flystar({"--ad-year", wrong, "--format", "json", "--lang", "en"});
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_TRUE(run.out.isEmpty()) << wrong;
  }
  const Ran both = Flystar({"--ad-year", "2026", "--year", "115", "--lang", "en"});
  EXPECT_EQ(both.status, 2);
  EXPECT_TRUE(both.err.contains("--year and --ad-year")) << both.err.toStdString();
}

// A sitting mountain by its character, its pinyin with or without tone marks in any case, or
// its compass notation.
TEST(MountainNames, GiveTheSameChart) {
  const std::pair<const char*, std::vector<const char*>> names[] = {
      {"丙", {"S1", "s1", "bing", "Bing", "BING", "bǐng", "Bǐng", "BǏNG"}},
      {"子", {"N2", "zi", "Zǐ"}},
      {"艮", {"NE2", "gen", "gèn"}},
      {"亥", {"NW3", "hai", "Hài"}},
      {"乾", {"NW2", "qian", "qián"}},
  };
  for (const auto& [character, others] : names) {
    const Ran canonical = Flystar({"--year", "115", "--sitting", character, "--format", "json"});
    ASSERT_EQ(canonical.status, 0);
    for (const char* other : others) {
      const Ran run = Flystar({"--year", "115", "--sitting", other, "--format", "json"});
      EXPECT_EQ(run.status, 0) << other << run.err.toStdString();
      EXPECT_EQ(run.out, canonical.out) << other;
    }
  }
  for (const char* wrong : {"bin", "S4", "N0", "bǐngg", "北"}) {
    const Ran run = Flystar({"--sitting", wrong, "--format", "json", "--lang", "en"});
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_TRUE(run.err.contains("compass notation (S1)")) << run.err.toStdString();
  }
}

// A case file that cannot be opened is refused in the language spoken, still naming the file and
// what is wrong with it: a value out of its range, and JSON broken after the version's 1 (the
// quote that follows it, at column 41, where a comma or the object's end belongs).
TEST(LanguagesOnTheCommandLine, SayWhatIsWrongWithACaseFile) {
  constexpr char kPeriod12[] =
      R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": 12})";
  constexpr char kNoComma[] = R"({"format": "flystar-case", "version": 1 "sitting": "子"})";
  const struct {
    const char* content;
    const char* language;
    const char* message;
  } cases[] = {
      {kPeriod12, "en",
       "flystar: 'bad.flystar': \"period\" is 12, not a whole number from 1 to 9\n"},
      {kPeriod12, "zh-Hant", "flystar: 「bad.flystar」：\"period\" 是 12，不是從 1 到 9 的整數\n"},
      {kPeriod12, "zh-Hans", "flystar: “bad.flystar”：\"period\" 是 12，不是从 1 到 9 的整数\n"},
      {kNoComma, "en",
       "flystar: 'bad.flystar': line 1, column 41: the JSON is broken (an object is not closed, "
       "or a comma is missing)\n"},
      {kNoComma, "zh-Hant",
       "flystar: 「bad.flystar」：第 1 行第 41 字：JSON 有誤（物件沒有結束，或少了逗號）\n"},
      {kNoComma, "zh-Hans",
       "flystar: “bad.flystar”：第 1 行第 41 个字符：JSON 有误（对象没有结束，或少了逗号）\n"},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    QFile file(folder.filePath(QStringLiteral("bad.flystar")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    file.close();
    const Ran run = RunFlystar({"bad.flystar", "--format", "json", "--lang", c.language},
                               WithLocale({}), folder.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.message));
  }
}

}  // namespace
