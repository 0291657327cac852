// The built program run on its command line, as a user runs it: without a display, and
// checked in its exit status, its messages and the files it leaves.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "ChartExport.h"
#include "Pdf.h"
#include "RunFlystar.h"

namespace {

const QByteArray kPrecious = "a file that was here before\n";

QProcessEnvironment WithoutDisplay() { return EnvironmentWithoutDisplay(); }
QProcessEnvironment InCLocale() { return EnvironmentInCLocale(); }

Ran Flystar(const QStringList& arguments, const QProcessEnvironment& env = WithoutDisplay(),
            const QString& standardOutputFile = {}) {
  return RunFlystar(arguments, env, {}, standardOutputFile);
}

QStringList FilesIn(const QTemporaryDir& dir) {
  return QDir(dir.path())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Arguments that name files in a scratch folder: "@name" a file that is already there,
// "%name" one that is not, "%" the folder itself.
struct ErrorCase {
  QStringList arguments;
  int status;
  const char* message;  // a distinctive part of the one line on standard error
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
  return out << c.arguments.join(' ').toStdString();
}

class CommandLineErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CommandLineErrors, SayWhyInOneLineExitWithTheirStatusAndLoseNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList arguments;
  QStringList existing;
  for (const QString& argument : GetParam().arguments) {
    if (argument.startsWith('@')) {
      existing << argument.mid(1);
      QFile file(dir.filePath(argument.mid(1)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(kPrecious);
      arguments << file.fileName();
    } else if (argument.startsWith('%')) {
      arguments << dir.filePath(argument.mid(1));
    } else {
      arguments << argument;
    }
  }

  const Ran run = Flystar(arguments, InEnglish(WithoutDisplay()));
  EXPECT_EQ(run.status, GetParam().status);
  const QString err = QString::fromUtf8(run.err);
  EXPECT_TRUE(err.startsWith(QLatin1String("flystar: "))) << run.err.toStdString();
  EXPECT_EQ(err.count('\n'), 1) << run.err.toStdString();
  QString message = QString::fromUtf8(GetParam().message);
  message.replace(QLatin1String("%DIR%"), dir.path());
  EXPECT_TRUE(err.contains(message)) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  // Whatever was there is there as it was, and nothing else is.
  for (const QString& name : existing)
    EXPECT_EQ(Contents(dir.filePath(name)), kPrecious) << name.toStdString();
  existing.sort();
  EXPECT_EQ(FilesIn(dir), existing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(
        ErrorCase{{"--bogus", "--output", "@a.png"}, 2, "Unknown option 'bogus'."},
        ErrorCase{{"--year"}, 2, "Missing value after '--year'."},
        ErrorCase{{"--orientation", "east-up", "--output", "@a.png"},
                  2,
                  "'east-up' is not an orientation; give south-up, north-up, facing-up or "
                  "sitting-up."},
        ErrorCase{{"--year", "abc", "--output", "@a.txt"},
                  2,
                  "'abc' is not a year; give a ROC year such as 113, or a range FIRST..LAST such "
                  "as 100..120."},
        ErrorCase{{"--year", "113.5"}, 2, "'113.5' is not a year"},
        ErrorCase{{"--year", "1..x"}, 2, "'x' is not a year"},
        ErrorCase{{"--year", "..115"},
                  2,
                  "'..115' lacks a year; give a ROC year such as 113, or a range FIRST..LAST "
                  "such as 100..120."},
        ErrorCase{{"--year", "115.."}, 2, "'115..' lacks a year"},
        // A Gregorian year is taken for what it is: AD y is ROC y - 1911, from AD 1912 (ROC 1)
        // to AD 2100 (ROC 189).
        ErrorCase{{"--year", "2024", "--output", "@a.png"},
                  2,
                  "--year takes a ROC year (AD − 1911): AD 2024 is ROC 113\n"},
        ErrorCase{{"--year", "1912"}, 2, "--year takes a ROC year (AD − 1911): AD 1912 is ROC 1\n"},
        ErrorCase{{"--year", "100..2100"},
                  2,
                  "--year takes a ROC year (AD − 1911): AD 2100 is ROC 189\n"},
        ErrorCase{{"--year", "0"},
                  2,
                  "--year takes a ROC year (AD − 1911), 1 to 189 (AD 1912 to 2100); 0 is none\n"},
        ErrorCase{{"--year", "-5..3"}, 2, "1 to 189 (AD 1912 to 2100); -5 is none\n"},
        ErrorCase{{"--year", "190"}, 2, "1 to 189 (AD 1912 to 2100); 190 is none\n"},
        ErrorCase{{"--year", "2101"}, 2, "1 to 189 (AD 1912 to 2100); 2101 is none\n"},
        ErrorCase{{"--year", "10000"}, 2, "1 to 189 (AD 1912 to 2100); 10000 is none\n"},
        ErrorCase{{"--year", "99999999999"}, 2, "99999999999 is none\n"},
        // Which of two values was meant is not known.
        ErrorCase{{"--year", "113", "--year", "114"}, 2, "--year is given 2 times; give it once."},
        ErrorCase{{"-o", "@a.txt", "--output", "@b.txt"}, 2, "--output is given 2 times"},
        ErrorCase{{"--replacement", "--replacement"}, 2, "--replacement is given 2 times"},
        ErrorCase{{"--year", "120..110", "--output", "@a.json"},
                  2,
                  "'120..110' is not a valid range of years"},
        ErrorCase{{"--sitting", "北", "--output", "@a.png"},
                  2,
                  "'北' is not a sitting mountain; give one of 壬 子 癸 丑 艮 寅 甲 卯 乙 辰 巽 巳 "
                  "丙 午 丁 未 坤 申 庚 酉 辛 戌 乾 亥, or all."},
        ErrorCase{{"--sitting", "ALL"}, 2, "'ALL' is not a sitting mountain"},
        ErrorCase{{"--format", "gif", "--output", "@a.gif"}, 2, "'gif' is not a format"},
        ErrorCase{{"--period", "0"}, 2, "'0' is not a valid period; give 1 to 9."},
        ErrorCase{{"--period", "10", "--output", "@a.pdf"}, 2, "'10' is not a valid period"},
        ErrorCase{{"--period", "nine"}, 2, "'nine' is not a valid period"},
        ErrorCase{{"--size", "0x471", "--output", "@a.png"}, 2, "'0x471' is not a valid size"},
        ErrorCase{
            {"--size", "472x10001", "--output", "%a.png"}, 2, "'472x10001' is not a valid size"},
        ErrorCase{{"--size", "472", "--output", "%a.svg"}, 2, "'472' is not a valid size"},
        ErrorCase{{"--size", "-5x5", "--output", "%a.pdf"}, 2, "'-5x5' is not a valid size"},
        ErrorCase{{"--format", "png"}, 2, "png is not written to standard output"},
        ErrorCase{{"--format", "pdf", "--output", "-"}, 2, "pdf is not written to standard output"},
        ErrorCase{{"--sitting", "all", "--output", "@a.png"},
                  2,
                  "png holds one chart, and 24 were asked for"},
        ErrorCase{{"--year", "112..113", "--output", "@a.svg"},
                  2,
                  "svg holds one chart, and 2 were asked for"},
        ErrorCase{
            {"--year", "1..100000", "--sitting", "all", "--output", "@a.pdf"}, 2, "100000 is none"},
        // One positional argument is a case file; a second is one too many.
        ErrorCase{{"--output", "%a.txt", "a.flystar", "extra"}, 2, "unexpected argument 'extra'"},
        // The days of a month: a month that exists in the calendar's years, in a known zone.
        ErrorCase{{"--days", "2026-13", "--output", "@a.txt"},
                  2,
                  "'2026-13' is not a month; give --days YYYY-MM, from 1900-01 to 2100-12, such "
                  "as 2026-12.\n"},
        ErrorCase{{"--days", "2026-1"}, 2, "'2026-1' is not a month"},
        ErrorCase{{"--days", "1899-12"}, 2, "'1899-12' is not a month"},
        ErrorCase{{"--days", "2101-01", "--format", "json"}, 2, "'2101-01' is not a month"},
        ErrorCase{{"--days", "2026-12", "--tz", "Mars/Base", "--output", "@a.json"},
                  2,
                  "'Mars/Base' is not a time zone this system knows"},
        ErrorCase{
            {"--days", "2026-12", "--output", "@a.png"}, 2, "--days writes json or text, not png."},
        // Bearings, dates and zones.
        ErrorCase{{"--facing-bearing", "360", "--output", "@a.png"},
                  2,
                  "'360' is not a bearing; --facing-bearing takes degrees clockwise from north, "
                  "at least 0 and below 360, such as 187.2."},
        ErrorCase{{"--sitting-bearing", "-0.5"}, 2, "'-0.5' is not a bearing; --sitting-bearing"},
        ErrorCase{{"--facing-bearing", "nan"}, 2, "'nan' is not a bearing"},
        ErrorCase{{"--facing-bearing", "inf"}, 2, "'inf' is not a bearing"},
        ErrorCase{{"--facing-bearing", "北"}, 2, "'北' is not a bearing"},
        ErrorCase{{"--facing-bearing", "187,2"}, 2, "'187,2' is not a bearing"},
        ErrorCase{{"--facing-bearing", "10", "--sitting", "子"},
                  2,
                  "--facing-bearing and --sitting are given together; the bearing gives the "
                  "sitting mountain."},
        ErrorCase{{"--sitting-bearing", "10", "--facing-bearing", "190"},
                  2,
                  "--facing-bearing and --sitting-bearing are given together; give one."},
        ErrorCase{{"--replacement", "--no-replacement"},
                  2,
                  "--replacement and --no-replacement are given together"},
        ErrorCase{{"--date", "2026-02-30", "--output", "@a.json"},
                  2,
                  "'2026-02-30' is not a day of the calendar"},
        ErrorCase{{"--date", "2026-13-01"}, 2, "'2026-13-01' is not a day of the calendar"},
        ErrorCase{{"--date", "2026-12-15T24:00"}, 2, "'2026-12-15T24:00' is not a time of day"},
        ErrorCase{
            {"--date", "15/12/2026"}, 2, "'15/12/2026' is not a date; --date takes YYYY-MM-DD"},
        ErrorCase{{"--date", "2101-01-01"},
                  2,
                  "'2101-01-01' is outside the calendar's years; --date takes a date from 1900 to "
                  "2100."},
        ErrorCase{{"--built", "1899-12-31"}, 2, "'1899-12-31' is outside the calendar's years"},
        // Eight hours before 1900 began in UTC.
        ErrorCase{{"--built", "1900-01-01", "--tz", "Asia/Shanghai"},
                  2,
                  "'1900-01-01' is outside the calendar, which runs from 1900-01-01 00:00"},
        // Before 立春 1912 the flying year is 1911, before ROC 1.
        ErrorCase{{"--date", "1912-01-15"}, 2, "falls in the flying year AD 1911"},
        ErrorCase{{"--date", "2026-12-15", "--tz", "Mars/Olympus_Mons"},
                  2,
                  "'Mars/Olympus_Mons' is not a time zone this system knows"},
        ErrorCase{{"--date", "2026-12-15", "--year", "115"},
                  2,
                  "--date and --year are given together; the date gives the year."},
        ErrorCase{{"--built", "2005-06-01", "--period", "8"},
                  2,
                  "--built and --period are given together; the building's date gives the period."},
        ErrorCase{{"--date", "2026-12-15", "--sitting", "all", "--output", "@a.png"},
                  2,
                  "png holds one chart, and 24 were asked for"},
        ErrorCase{{"--solar-terms", "1899..2026"}, 2, "'1899..2026' is not a Gregorian year"},
        ErrorCase{{"--solar-terms", "2101"}, 2, "--solar-terms takes one, such as 2026."},
        ErrorCase{{"--solar-terms", "2027..2026"}, 2, "'2027..2026' is not a Gregorian year"},
        ErrorCase{{"--solar-terms", "2026", "--year", "115"},
                  2,
                  "--solar-terms lists the solar terms and draws no chart; leave out --year."},
        ErrorCase{{"--solar-terms", "2026", "--output", "@a.pdf"},
                  2,
                  "--solar-terms writes json or text."},
        ErrorCase{{"--solar-terms", "2026", "--tz", "Nowhere"}, 2, "'Nowhere' is not a time zone"},
        ErrorCase{{"--output", "%no/such/folder/a.png"},
                  1,
                  "cannot write '%DIR%/no/such/folder/a.png': "},
        ErrorCase{{"--format", "json", "--output", "%"}, 1, "cannot write '%DIR%': "}));

// A write that fails half way, here past a limit on file sizes (the signal it raises is
// ignored, so the write returns an error): the file already there keeps its contents, and
// no partial or temporary file is left beside it.
class FailedWrite : public testing::TestWithParam<const char*> {};

TEST_P(FailedWrite, LeavesTheFileThatWasThereAndNoPartialFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = QStringLiteral("charts.") + QLatin1String(GetParam());
  const QString path = dir.filePath(name);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPrecious);
  }
  QProcess shell;
  shell.setProcessEnvironment(InEnglish(WithoutDisplay()));
  // Limited to 8 blocks (4 or 8 KiB); every output below is larger.
  // One large picture, or many charts.
  const bool picture = QLatin1String(GetParam()) == QLatin1String("png") ||
                       QLatin1String(GetParam()) == QLatin1String("svg");
  const QStringList charts =
      picture ? QStringList{"--year", "113", "--sitting", "丙", "--size", "1000x1000"}
              : QStringList{"--year", "100..113", "--sitting", "all"};
  shell.start(QStringLiteral("/bin/sh"), QStringList{"-c", "trap '' XFSZ; ulimit -f 8; exec \"$@\"",
                                                     "sh", FLYSTAR_EXECUTABLE} +
                                             charts + QStringList{"--output", path});
  ASSERT_TRUE(shell.waitForFinished(-1));
  const QString err = QString::fromUtf8(shell.readAllStandardError());
  EXPECT_EQ(shell.exitCode(), 1) << err.toStdString();
  // The system's reason, in the words of the locale both processes share. It comes last: the
  // limit can also make a library complain first (fontconfig failing to write its cache).
  const QString reason = QStringLiteral("flystar: cannot write '%1': %2\n")
                             .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_TRUE(err.endsWith(reason)) << err.toStdString();
  EXPECT_EQ(err.count(QStringLiteral("flystar: ")), 1) << err.toStdString();
  EXPECT_EQ(Contents(path), kPrecious);
  EXPECT_EQ(FilesIn(dir), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(Formats, FailedWrite, testing::Values("png", "svg", "pdf", "json", "txt"));

TEST(CommandLineOutput, AFullStandardOutputIsReportedWithStatusOne) {
  if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  const Ran run = Flystar({"--year", "1..189", "--sitting", "all", "--format", "json"},
                          InEnglish(WithoutDisplay()), QStringLiteral("/dev/full"));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith("flystar: cannot write to standard output: "))
      << run.err.toStdString();
}

// The 24 mountains clockwise from 壬, each facing the one twelve further on.
const QStringList kMountains = QString::fromUtf8("壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥")
                                   .split(QString(), Qt::SkipEmptyParts);

// ROC 112 (2023) is in 八運 with year star 4, ROC 113 (2024) in 九運 with year star 3; the
// centre holds both. Sitting 子 in 八運: mountain star 4 (巽's 天元 巽, +) and facing star 3 (震's
// 卯, −) both bring 8 to 離, the facing palace (雙星到向); in 九運, 5 (−, as 子) and 4 (巽, +)
// both bring 9 to 坎 (雙星到坐).
TEST(CommandLineOutput, JsonIsOneLinePerChartYearsAscendingThenMountainsInCompassOrder) {
  const Ran run = Flystar({"--year", "112..113", "--sitting", "all", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  ASSERT_TRUE(run.out.endsWith('\n'));
  const QList<QByteArray> lines = run.out.chopped(1).split('\n');
  ASSERT_EQ(lines.size(), 48);
  ASSERT_EQ(kMountains.size(), 24);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QJsonObject chart = QJsonDocument::fromJson(lines[i]).object();
    const int year = i < 24 ? 112 : 113;
    const QString sitting = kMountains[i % 24];
    SCOPED_TRACE(sitting.toStdString() + " " + std::to_string(year));
    EXPECT_EQ(chart["year"], year);
    EXPECT_EQ(chart["sitting"], sitting);
    EXPECT_EQ(chart["facing"], kMountains[(i + 12) % 24]);
    EXPECT_EQ(chart["period"], year == 112 ? 8 : 9);
    const QJsonArray palaces = chart["palaces"].toArray();
    ASSERT_EQ(palaces.size(), 9);
    EXPECT_EQ(palaces[4].toObject()["period"], year == 112 ? 8 : 9);
    EXPECT_EQ(palaces[4].toObject()["year"], year == 112 ? 4 : 3);
    if (sitting == QStringLiteral("子")) {
      const char* pattern = year == 112 ? "雙星到向" : "雙星到坐";
      EXPECT_TRUE(chart["patterns"].toArray().contains(QString::fromUtf8(pattern))) << pattern;
    }
  }
}

// ROC 59 and 60 (1970, 1971) are in 六運; sitting 子, mountain star 2 (坤, +) and facing star 1
// (子, −) both bring 6 to 離, the facing palace. Each chart is its heading, its reading and a grid
// of 3 rows of 4 lines between 4 borders, then the year's afflictions and the named star pairs:
// 20 lines, with a blank line between charts.
TEST(CommandLineOutput, TextIsEachChartWithItsHeadingAndReadingAndABlankLineBetween) {
  const Ran run = Flystar({"--year", "59..60", "--sitting", "子"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = QString::fromUtf8(run.out).split('\n');
  ASSERT_EQ(lines.size(), 20 + 1 + 20 + 1);  // the last line ends in '\n'
  EXPECT_EQ(lines[0], QStringLiteral("民國59年 坐子向午 六運"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("六運 雙星到向"))) << lines[1].toStdString();
  // 1970 (庚戌) and 1971 (辛亥): 太歲 戌 in 乾, and 亥 in 乾 too.
  EXPECT_TRUE(lines[18].startsWith(QStringLiteral("流年 太歲戌（乾）"))) << lines[18].toStdString();
  EXPECT_TRUE(lines[19].startsWith(QStringLiteral("星組"))) << lines[19].toStdString();
  EXPECT_EQ(lines[20], QString());
  EXPECT_EQ(lines[21], QStringLiteral("民國60年 坐子向午 六運"));
  EXPECT_EQ(lines[22], lines[1]) << "the year does not change the reading";
  EXPECT_TRUE(lines[39].startsWith(QStringLiteral("流年 太歲亥（乾）"))) << lines[39].toStdString();
  for (const int border : {2, 7, 12, 17, 23, 28, 33, 38}) {
    EXPECT_TRUE(lines[border].startsWith(QStringLiteral("+---"))) << border;
  }
}

// Turned with the sitting at the top, 子 (坎, north) stands at the top centre: the grid is the
// chart's own half turned, 乾 坎 艮 along the top and 坤 離 巽 along the bottom.
TEST(CommandLineOutput, TheTextsGridIsTurnedAsAsked) {
  const Ran run = Flystar({"--year", "115", "--sitting", "子", "--orientation", "sitting-up"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = QString::fromUtf8(run.out).split('\n');
  ASSERT_GE(lines.size(), 18);
  const auto inOrder = [](const QString& line, const char* a, const char* b, const char* c) {
    const qsizetype first = line.indexOf(QString::fromUtf8(a));
    const qsizetype second = line.indexOf(QString::fromUtf8(b));
    const qsizetype third = line.indexOf(QString::fromUtf8(c));
    return 0 <= first && first < second && second < third;
  };
  EXPECT_TRUE(inOrder(lines[5], "乾", "坎", "艮")) << lines[5].toStdString();
  EXPECT_TRUE(inOrder(lines[10], "兌", "中", "震")) << lines[10].toStdString();
  EXPECT_TRUE(inOrder(lines[15], "坤", "離", "巽")) << lines[15].toStdString();
}

// Arguments are read as UTF-8 and texts written as UTF-8 whatever the locale says.
TEST(CommandLineOutput, InTheCLocaleChineseArgumentsAreReadAndWrittenAsUtf8) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The same bytes as in a UTF-8 locale, and the Chinese written as it is.
  const QStringList textArguments{"--year", "113", "--sitting", "丙", "--format", "text"};
  const Ran text = Flystar(textArguments, InCLocale());
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_EQ(text.out, Flystar(textArguments).out);
  EXPECT_TRUE(text.out.startsWith("民國113年 坐丙向壬 九運\n")) << text.out.toStdString();
  EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();

  const QString path = dir.filePath(QStringLiteral("丙.json"));
  const Ran json = Flystar({"--year", "113", "--sitting", "丙", "--output", path}, InCLocale());
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  EXPECT_EQ(Contents(path), Flystar({"--year", "113", "--sitting", "丙", "--format", "json"}).out);
  EXPECT_TRUE(Contents(path).startsWith(R"({"year":113,"sitting":"丙","facing":"壬",)"));

  const Ran wrong = Flystar({"--sitting", "北"}, InEnglish(InCLocale()));
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.err.contains("'北' is not a sitting mountain")) << wrong.err.toStdString();
}

TEST(CommandLinePictures, APngReplacesTheOldFileWithTheWindowsPictureWithoutADisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("chart.png"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kPrecious);
  }
  const Ran run = Flystar({"--year", "113", "--sitting", "丙", "--output", path}, InCLocale());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  const QImage written(path, "PNG");
  ASSERT_FALSE(written.isNull());
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
            chartImage(loshu::CastChart({113, "丙", {}}), QSize(472, 471))
                .convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("chart.png")});
}

TEST(CommandLinePictures, AnSvgHasTheSizeAskedForAndAPdfBookletOnePagePerMountain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString svg = dir.filePath(QStringLiteral("chart.svg"));
  Ran run = Flystar({"--year", "100", "--sitting", "子", "--period", "2", "--replacement", "--size",
                     "640x480", "--output", svg});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QSvgRenderer picture(svg);
  EXPECT_TRUE(picture.isValid());
  EXPECT_EQ(picture.viewBox(), QRect(0, 0, 640, 480));
  // 二運 子山: the mountain star 7 (兌's 酉) and the facing star 6 (乾's 乾) are their own
  // replacement stars (酉 7, 乾 6), so 替卦 changes nothing.
  EXPECT_TRUE(Contents(svg).contains("民國100年 坐子向午 二運 替卦同下卦"));

  if (!HavePoppler()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  const QString pdf = dir.filePath(QStringLiteral("113.pdf"));
  run = Flystar({"--year", "113", "--sitting", "all", "--output", pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(PdfPageCount(pdf), 24);
  EXPECT_EQ(FilesIn(dir), QStringList({QStringLiteral("113.pdf"), QStringLiteral("chart.svg")}));
}

// Bearings and dates, run as a user runs them, in the inherited locale and with none.
class ByBearingAndDate : public testing::TestWithParam<bool> {
 protected:
  Ran Run(const QStringList& arguments) const {
    return Flystar(arguments, GetParam() ? InCLocale() : WithoutDisplay());
  }

  // The one JSON line of a run that succeeded.
  QJsonObject OnlyChart(const QStringList& arguments) const {
    const Ran run = Run(arguments + QStringList{"--format", "json"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return document.object();
  }
};

// Seconds from a published instant to an ISO date-time the program wrote.
qint64 SecondsFrom(const char* published, const QJsonValue& written) {
  const QDateTime at = QDateTime::fromString(written.toString(), Qt::ISODate);
  if (!at.isValid()) {
    ADD_FAILURE() << "not an ISO date-time: " << written.toString().toStdString();
    return 1 << 30;
  }
  return QDateTime::fromString(QString::fromLatin1(published), Qt::ISODate).secsTo(at);
}

// Facing 202.4° sits at 22.4°: 癸, 7.4° clockwise of its centre, leaning to 丑 in 艮 (出卦),
// within 1.5° of that boundary between trigrams (大空亡); 出卦 calls for 替卦.
TEST_P(ByBearingAndDate, AFacingBearingGivesItsSittingAndTheReplacementChartAsItCallsForThem) {
  const QJsonObject chart = OnlyChart({"--facing-bearing", "202.4", "--year", "115"});
  EXPECT_EQ(chart["year"], 115);
  EXPECT_EQ(chart["sitting"], QStringLiteral("癸"));
  EXPECT_EQ(chart["facing"], QStringLiteral("丁"));
  EXPECT_EQ(chart["replacement"], true);
  EXPECT_EQ(chart["bearing"].toObject(),
            QJsonDocument::fromJson(
                R"({"facing_degrees":202.4,"sitting_degrees":22.4,"mountain":"癸","offset":7.4,)"
                R"("leans_to":"丑","lean":"出卦","replacement":true,"kongwang":"大空亡"})")
                .object());
  // The chart's own fields first, in their order, its robbery and gates, then the bearing and
  // the orientation and the year's afflictions.
  EXPECT_EQ(chart.keys().size(), 12);
  EXPECT_EQ(chart["orientation"], QStringLiteral("south-up"));
  EXPECT_TRUE(chart.contains("afflictions"));
  EXPECT_FALSE(chart.contains("month"));
}

// Sitting 187.2° is 午 facing 子, 7.2° off toward 丁 (same trigram 離, same polarity: 同陰陽,
// which calls for no 替卦), in the 小空亡 inside 離. A hand turns 替卦 on or off over it.
TEST_P(ByBearingAndDate, ASittingBearingIsReadAsTheSittingAndAHandTurnsTheReplacementOnOrOff) {
  const QJsonObject chart = OnlyChart({"--sitting-bearing", "187.2", "--year", "115"});
  EXPECT_EQ(chart["sitting"], QStringLiteral("午"));
  EXPECT_EQ(chart["facing"], QStringLiteral("子"));
  EXPECT_EQ(chart["replacement"], false);
  EXPECT_EQ(chart["bearing"].toObject(),
            QJsonDocument::fromJson(
                R"({"facing_degrees":7.2,"sitting_degrees":187.2,"mountain":"午","offset":7.2,)"
                R"("leans_to":"丁","lean":"同陰陽","replacement":false,"kongwang":"小空亡"})")
                .object());
  EXPECT_EQ(
      OnlyChart({"--sitting-bearing", "187.2", "--year", "115", "--replacement"})["replacement"],
      true);
  const QJsonObject off =
      OnlyChart({"--facing-bearing", "202.4", "--year", "115", "--no-replacement"});
  EXPECT_EQ(off["replacement"], false);
  EXPECT_EQ(off["bearing"].toObject()["replacement"], true);
  // Facing 93° leans nowhere: the lean and the void are null.
  const QJsonObject straight = OnlyChart({"--facing-bearing", "93", "--year", "115"});
  EXPECT_EQ(straight["sitting"], QStringLiteral("酉"));
  for (const char* none : {"leans_to", "lean", "kongwang"}) {
    EXPECT_TRUE(straight["bearing"].toObject()[none].isNull()) << none;
  }
}

TEST_P(ByBearingAndDate, TheTextsReadingNamesTheBearingAfterThePeriod) {
  const Ran run = Run({"--facing-bearing", "202.4", "--year", "115", "--format", "text"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QList<QByteArray> lines = run.out.split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(QString::fromUtf8(lines[0]), QStringLiteral("民國115年 坐癸向丁 九運 替卦"));
  EXPECT_TRUE(QString::fromUtf8(lines[1]).startsWith(
      QStringLiteral("九運 癸山丁向兼丑未 出卦 大空亡 → 替卦")))
      << lines[1].toStdString();
}

// 2026-12-15 10:00 in Taipei is in the flying year 2026 (ROC 115), in 子月 (month 11) from 大雪
// 2026-12-07 10:52:25 to 小寒 2027-01-05 22:09:52 Taipei time. A 午 year's first month has 8 in
// the centre, counting down: month 11 has 7.
TEST_P(ByBearingAndDate, ADateGivesItsFlyingYearAndSolarMonthInItsTimeZone) {
  const QJsonObject chart =
      OnlyChart({"--date", "2026-12-15T10:00", "--tz", "Asia/Taipei", "--sitting", "子"});
  EXPECT_EQ(chart["year"], 115);
  const QJsonObject month = chart["month"].toObject();
  EXPECT_EQ(month["number"], 11);
  EXPECT_EQ(month["branch"], QStringLiteral("子"));
  EXPECT_EQ(month["term"], QStringLiteral("大雪"));
  EXPECT_EQ(month["centre"], 7);
  EXPECT_TRUE(month["from"].toString().endsWith(QLatin1String("+08:00")));
  EXPECT_LE(qAbs(SecondsFrom("2026-12-07T10:52:25+08:00", month["from"])), 60);
  EXPECT_LE(qAbs(SecondsFrom("2027-01-05T22:09:52+08:00", month["until"])), 60);
  EXPECT_EQ(chart["palaces"].toArray()[4].toObject()["months"].toArray()[10], 7);
  EXPECT_FALSE(chart.contains("bearing"));
}

// 立春 2027 falls at 2027-02-04 01:46:10 UTC: 09:46:10 in Taipei, 20:46:10 on 3 February in
// New York. A minute or so either side, the flying year and month differ.
struct AroundLichun {
  const char* date;
  const char* zone;
  int year;
  int month;
  const char* term;
};

TEST_P(ByBearingAndDate, TheYearTurnsAtLichunInTheZoneGiven) {
  for (const AroundLichun& c :
       {AroundLichun{"2027-02-04T09:45", "Asia/Taipei", 115, 12, "小寒"},
        AroundLichun{"2027-02-04T09:47", "Asia/Taipei", 116, 1, "立春"},
        AroundLichun{"2027-02-03T20:45", "America/New_York", 115, 12, "小寒"},
        AroundLichun{"2027-02-03T20:47", "America/New_York", 116, 1, "立春"},
        AroundLichun{"2027-02-04", "Asia/Taipei", 115, 12, "小寒"}}) {
    SCOPED_TRACE(std::string(c.date) + ' ' + c.zone);
    const QJsonObject chart = OnlyChart({"--date", c.date, "--tz", c.zone});
    EXPECT_EQ(chart["year"], c.year);
    EXPECT_EQ(chart["month"].toObject()["number"], c.month);
    EXPECT_EQ(chart["month"].toObject()["term"], QString::fromUtf8(c.term));
  }
  const QJsonObject after = OnlyChart({"--date", "2027-02-04T09:47", "--tz", "Asia/Taipei"});
  EXPECT_LE(qAbs(SecondsFrom("2027-02-04T09:46:10+08:00", after["month"].toObject()["from"])), 60);
}

// Period 8 runs from 立春 2004 to 立春 2024, period 9 from then on.
TEST_P(ByBearingAndDate, ABuildingsDateGivesItsNatalPeriod) {
  for (const auto& [date, period] : {std::pair{"2005-06-01", 8}, std::pair{"2024-01-15", 8},
                                     std::pair{"2024-03-01", 9}, std::pair{"1990-07-01", 7}}) {
    SCOPED_TRACE(date);
    EXPECT_EQ(OnlyChart({"--built", date, "--year", "115", "--tz", "Asia/Taipei"})["period"],
              period);
  }
}

// 立春 2026 fell at 2026-02-03 20:01:58 UTC and 大雪 2026 at 2026-12-07 02:52:25 UTC.
TEST_P(ByBearingAndDate, SolarTermsAreTheTwelveJieOfAYearOneALine) {
  const Ran json = Run({"--solar-terms", "2026", "--tz", "Asia/Taipei", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QList<QByteArray> lines = json.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 12);
  const QStringList names{"小寒", "立春", "驚蟄", "清明", "立夏", "芒種",
                          "小暑", "立秋", "白露", "寒露", "立冬", "大雪"};
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QJsonObject term = QJsonDocument::fromJson(lines[i]).object();
    EXPECT_EQ(term.keys().size(), 5);
    EXPECT_EQ(term["year"], 2026);
    EXPECT_EQ(term["term"], names[i]);
    EXPECT_EQ(term["kind"], QStringLiteral("節"));
    EXPECT_TRUE(lines[i].endsWith(R"(,"kind":"節"})")) << "kind comes last";
    EXPECT_TRUE(term["utc"].toString().endsWith('Z'));
    EXPECT_TRUE(term["local"].toString().endsWith(QLatin1String("+08:00")));
    EXPECT_EQ(SecondsFrom(term["utc"].toString().toLatin1().constData(), term["local"]), 0);
  }
  EXPECT_LE(
      qAbs(SecondsFrom("2026-02-03T20:01:58Z", QJsonDocument::fromJson(lines[1]).object()["utc"])),
      60);
  EXPECT_LE(
      qAbs(SecondsFrom("2026-12-07T02:52:25Z", QJsonDocument::fromJson(lines[11]).object()["utc"])),
      60);

  const Ran text = Run({"--solar-terms", "2026..2027", "--tz", "Asia/Taipei"});
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  const QList<QByteArray> textLines = text.out.trimmed().split('\n');
  ASSERT_EQ(textLines.size(), 24);
  EXPECT_TRUE(
      QString::fromUtf8(textLines[1]).startsWith(QStringLiteral("2026 立春 2026-02-04T04:")))
      << textLines[1].toStdString();
  EXPECT_TRUE(QString::fromUtf8(textLines[23]).startsWith(QStringLiteral("2027 大雪 ")));
}

// --all-terms puts the 中氣 between the 節: 24 a year, 冬至 last, the 節 lines as without it.
TEST_P(ByBearingAndDate, AllTermsAreTheTwentyFourOfAYearEachWithItsKind) {
  const QStringList jieOnly{"--solar-terms", "2026", "--tz", "Asia/Taipei", "--format", "json"};
  const Ran jie = Run(jieOnly);
  const Ran all = Run(jieOnly + QStringList{"--all-terms"});
  ASSERT_EQ(all.status, 0) << all.err.toStdString();
  const QList<QByteArray> lines = all.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 24);
  const QList<QByteArray> jieLines = jie.out.trimmed().split('\n');
  ASSERT_EQ(jieLines.size(), 12);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QJsonObject term = QJsonDocument::fromJson(lines[i]).object();
    EXPECT_EQ(term["kind"], i % 2 == 0 ? QStringLiteral("節") : QStringLiteral("中氣")) << i;
    if (i % 2 == 0) {
      EXPECT_EQ(lines[i], jieLines[i / 2]);
    }
  }
  EXPECT_EQ(QJsonDocument::fromJson(lines[11]).object()["term"], QStringLiteral("夏至"));
  EXPECT_EQ(QJsonDocument::fromJson(lines[23]).object()["term"], QStringLiteral("冬至"));
  EXPECT_TRUE(QJsonDocument::fromJson(lines[23]).object()["local"].toString().startsWith(
      QStringLiteral("2026-12-22T04:")))
      << lines[23].toStdString();

  const Ran text = Run({"--solar-terms", "2026", "--all-terms", "--tz", "Asia/Taipei"});
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_EQ(text.out.count('\n'), 24);
  EXPECT_TRUE(text.out.contains("\n2026 冬至 2026-12-22T04:")) << text.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, ByBearingAndDate, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "NoLocale" : "InheritedLocale";
                         });

TEST(CommandLineText, HelpAndVersionGoToStandardOutput) {
  const Ran help = Flystar({"--help"}, InEnglish(WithoutDisplay()));
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: flystar [options]\n"));
  EXPECT_TRUE(help.out.contains("--sitting"));
  const Ran version = Flystar({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QByteArray("flystar " FLYSTAR_VERSION "\n"));
}

#if defined(__unix__) && !defined(__APPLE__)
TEST(WithoutArguments, AndNoDisplayTheProgramSaysHowToRenderToAFileInstead) {
  const Ran run = Flystar({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "flystar: no display to show the window on; to render a chart to a file instead: "
            "flystar --year 113 --sitting 丙 --output chart.png\n");
  EXPECT_TRUE(run.out.isEmpty());
}

// Qt's standard arguments start the window, here on no display, instead of the command line.
TEST(WithoutArguments, QtsStandardArgumentsStartTheWindow) {
  for (const QStringList& arguments :
       {QStringList{"-style", "Fusion"}, QStringList{"-session", "10d8f0c7e1a4"},
        QStringList{"--reverse", "-qwindowtitle", "x"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Ran run = Flystar(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("flystar: no display to show the window on; "))
        << run.err.toStdString();
  }
}

// A case file alone is for the window, with Qt's arguments too: here, on no display, the
// window's message and status 1, not the command line's text of a chart.
TEST(WithoutArguments, ACaseFileAloneStartsTheWindow) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("王.flystar"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"format":"flystar-case","version":1,"sitting":"子"})");
  file.close();
  for (const QStringList& arguments : {QStringList{path}, QStringList{"-style", "Fusion", path}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Ran run = Flystar(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("flystar: no display to show the window on; "))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
}

// A display is named but does not answer: one line, as when none is named, and status 1, not
// Qt's lines about its plugins and an abort.
TEST(WithoutArguments, ADisplayThatDoesNotAnswerIsReportedInOneLine) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  QProcessEnvironment env = WithoutDisplay();
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));  // no server has it
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (const QStringList& arguments : {QStringList{}, QStringList{"-platform", "xcb"}}) {
    const Ran run = Flystar(arguments, env);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "flystar: cannot connect to the display :65000 to show the window; to render a "
              "chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png\n");
    EXPECT_TRUE(run.out.isEmpty());
  }
}
#endif

}  // namespace
