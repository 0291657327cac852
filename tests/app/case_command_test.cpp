// A case file on the command line: in place of the chart's options, its report and its chart
// written as a user runs the program, and the arguments read into a request.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <variant>

#include "CaseCommand.h"
#include "CommandLine.h"
#include "Pdf.h"
#include "RenderCommand.h"
#include "RunFlystar.h"

namespace {

// The program without a display, in Taipei's time.
Ran Flystar(const QStringList& arguments, const QString& folder) {
  QProcessEnvironment env = EnvironmentWithoutDisplay();
  env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Taipei"));
  return RunFlystar(arguments, env, folder);
}

// Facing 202.4°: sitting 癸 with 替卦 called for (出卦); built in 2005: period 8.
constexpr char kCase[] =
    R"({"format": "flystar-case", "version": 1, "client": "王小明", "site": "台北市大安區",
        "facing_bearing": 202.4, "sitting": null, "built": "2005-06-01", "period": null,
        "replacement": null, "notes": "大門在東南\n\"路沖\""})";

class CaseOnTheCommandLine : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    write(QStringLiteral("lin.flystar"), kCase);
  }
  void write(const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QStringList files() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  Ran run(const QStringList& arguments) { return Flystar(arguments, dir.path()); }

  QTemporaryDir dir;
};

TEST_F(CaseOnTheCommandLine, WritesTheCasesReportToAPdfOrWhenAskedFor) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  for (const QStringList& arguments :
       {QStringList{"lin.flystar", "--year", "115", "--output", "report.pdf"},
        QStringList{"--format", "report", "--year", "115", "lin.flystar", "-o", "report.out"}}) {
    const Ran ran = run(arguments);
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_TRUE(ran.err.isEmpty()) << ran.err.toStdString();
    const QString path =
        dir.filePath(arguments.contains("report.pdf") ? "report.pdf" : "report.out");
    // Three pages: the chart and the reading on the first two, with the charts of both sides of
    // the 大空亡 line the bearing lies in under the notes, the palaces' table on the third.
    EXPECT_EQ(PdfPageCount(path), 3);
    const QString page = PdfPages(path).mid(0, 2).join(QString());
    for (const char* words : {"客戶：王小明", "地址：台北市大安區", "民國115年 坐癸向丁 八運 替卦",
                              "寅月", "立春", "2026-02-04", "格局：向星合十", "路沖"}) {
      EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words << "\n" << page.toStdString();
    }
  }
}

// In English the report's digits sit in Latin words, where the font's shaping would draw them
// with glyphs of its own that a PDF's text cannot name: its text must still read whole, the
// year, the mountains' compass numbers and the period included, as it reads in Chinese.
TEST_F(CaseOnTheCommandLine, WritesAReportWhoseTextReadsWholeInEnglish) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const Ran ran = run({"lin.flystar", "--year", "115", "--lang", "en", "--output", "report.pdf"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const QString page = PdfPages(dir.filePath("report.pdf")).value(0);
  for (const char* words :
       {"2026 N3 Gui sitting, S3 Ding facing Period 8 replacement chart",
        "Period: Period 8 (from the building's date, 2005-06-01)", "facing 202.4°"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words << "\n" << page.toStdString();
  }
}

// A case turned to north keeps its chart turned, in its JSON and its report, unless
// --orientation asks for another way. The report of the case facing up (丁 in 離, the south)
// says so and names 離 south above the chart, and 坎 north below it.
TEST_F(CaseOnTheCommandLine, TurnsItsChartAsTheCaseKeepsItUnlessTheOptionSaysOtherwise) {
  QByteArray turned = kCase;
  turned.replace("\"notes\"", "\"orientation\": \"north-up\", \"notes\"");
  write(QStringLiteral("turned.flystar"), turned);
  const Ran kept = run({"turned.flystar", "--year", "115", "--format", "json"});
  ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
  EXPECT_TRUE(kept.out.contains(R"("orientation":"north-up","case":)")) << kept.out.toStdString();
  const Ran asked =
      run({"turned.flystar", "--year", "115", "--format", "json", "--orientation", "facing-up"});
  ASSERT_EQ(asked.status, 0) << asked.err.toStdString();
  EXPECT_TRUE(asked.out.contains(R"("orientation":"facing-up","case":)"))
      << asked.out.toStdString();

  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const Ran report =
      run({"lin.flystar", "--year", "115", "--orientation", "facing-up", "--output", "report.pdf"});
  ASSERT_EQ(report.status, 0) << report.err.toStdString();
  const QString first = PdfPages(dir.filePath("report.pdf")).value(0);
  EXPECT_TRUE(first.contains(QStringLiteral("圖的上方是房子面向的南方（向首在上）")))
      << first.toStdString();
  const QStringList lines = first.split('\n');
  qsizetype south = -1;
  qsizetype north = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QRegularExpression(QStringLiteral("南\\s*離")))) south = i;
    if (lines[i].contains(QRegularExpression(QStringLiteral("北\\s*坎")))) north = i;
  }
  EXPECT_GE(south, 0) << lines.join('\n').toStdString();
  EXPECT_GT(north, south) << lines.join('\n').toStdString();
}

TEST_F(CaseOnTheCommandLine, GivesTheCasesChartInTheOtherFormats) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const Ran ran = run({"lin.flystar", "--year", "115", "--format", "pdf", "-o", "chart.pdf"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const QString page = PdfPages(dir.filePath("chart.pdf")).value(0);
  EXPECT_TRUE(page.contains(QStringLiteral("民國115年 坐癸向丁 八運 替卦"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("客戶")));
}

// The case's facing 202.4° is the sitting 22.4°: in 癸 (7.5° to 22.5°, centre 15°), 7.4° toward
// 丑, which lies in 艮 rather than 坎 (出卦), 0.1° from the line between them (大空亡); a lean out
// of the palace calls for 替卦.
constexpr char kCaseBearing[] =
    R"("bearing":{"facing_degrees":202.4,"sitting_degrees":22.4,"mountain":"癸","offset":7.4,)"
    R"("leans_to":"丑","lean":"出卦","replacement":true,"kongwang":"大空亡"})";
const QStringList kCaseOnTheCommandLine{"--facing-bearing", "202.4", "--built", "2005-06-01"};

// The chart's JSON line up to its orientation, then the case: client, site and notes in that
// order, as JSON strings, then the year's afflictions and the case's occupants, none here. The
// chart's part is the line of the case's bearing and building's date given as options.
TEST_F(CaseOnTheCommandLine, AddsTheCaseToEachJsonLineAfterItsOtherFields) {
  const Ran ran = run({"lin.flystar", "--year", "115..116", "--format", "json"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const Ran options =
      run(kCaseOnTheCommandLine + QStringList{"--year", "115..116", "--format", "json"});
  ASSERT_EQ(options.status, 0) << options.err.toStdString();
  const QByteArray caseFields =
      R"(,"case":{"client":"王小明","site":"台北市大安區","notes":"大門在東南\n\"路沖\""}})";
  const QList<QByteArray> lines = ran.out.split('\n');
  const QList<QByteArray> optionLines = options.out.split('\n');
  ASSERT_EQ(lines.size(), 3);
  ASSERT_EQ(optionLines.size(), 3);
  for (int i = 0; i < 2; ++i) {
    // 八運 from 2005, 替卦 as the bearing calls for it.
    EXPECT_TRUE(
        lines[i].startsWith(QByteArray(R"({"year":)") + QByteArray::number(115 + i) +
                            R"(,"sitting":"癸","facing":"丁","period":8,"replacement":true,)"))
        << lines[i].toStdString();
    const qsizetype afflictions = optionLines[i].lastIndexOf(R"(,"afflictions":{"taisui":)");
    ASSERT_GT(afflictions, 0) << optionLines[i].toStdString();
    EXPECT_TRUE(optionLines[i]
                    .left(afflictions)
                    .endsWith(QByteArray(",") + kCaseBearing + R"(,"orientation":"south-up")"))
        << optionLines[i].toStdString();
    EXPECT_EQ(lines[i], optionLines[i].left(afflictions) + caseFields.chopped(1) +
                            optionLines[i].mid(afflictions).chopped(1) + R"(,"occupants":[]})");
  }
}

// Its bearing reaches every writer: the text's reading is the bearing's, as with the options.
// Built in 2005 and looked at in ROC 115, of 九運, its gate 巽 is usable in 八運 only.
TEST_F(CaseOnTheCommandLine, ReadsTheCaseAsItsBearingGivenOnTheCommandLine) {
  const Ran ran = run({"lin.flystar", "--year", "115", "--format", "text"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const Ran options = run(kCaseOnTheCommandLine + QStringList{"--year", "115", "--format", "text"});
  ASSERT_EQ(options.status, 0) << options.err.toStdString();
  EXPECT_EQ(ran.out.split('\n').value(1),
            QByteArray("八運 癸山丁向兼丑未 出卦 大空亡 → 替卦 向星合十 正城門巽（八運）"));
  EXPECT_EQ(ran.out, options.out);
}

// The clock is set, not read: on a day of ROC 119 (2030), --year 113 is ROC 113's report, and
// without --year the report is of the year of the clock, 119. Run in this process, so that the
// moment is the one the run is given.
TEST_F(CaseOnTheCommandLine, AReportIsOfTheYearGivenWhateverTheClockSays) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const QDateTime now(QDate(2030, 6, 1), QTime(12, 0), QTimeZone("Asia/Taipei"));
  const struct {
    QStringList year;
    const char* title;
  } reports[] = {{{"--year", "113"}, "民國113年 坐癸向丁 八運 替卦"},
                 {{}, "民國119年 坐癸向丁 八運 替卦"}};
  for (const auto& report : reports) {
    SCOPED_TRACE(report.title);
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    const CommandLine line = parseCommandLine(
        QStringList{"flystar", dir.filePath("lin.flystar")} + report.year + QStringList{"-o", path},
        now);
    ASSERT_TRUE(std::holds_alternative<RenderRequest>(line));
    ASSERT_EQ(runRequest(line, now), 0);
    const QString page = PdfPages(path).value(0);
    EXPECT_TRUE(page.contains(QString::fromUtf8(report.title))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("民國115年"))) << "this year's report";
  }
}

// The report's day is local to --tz, not to the computer's zone nor to the clock's own: at
// 23:30 UTC on 15 December it is already the 16th in Taipei (UTC+8) and still the 15th in New
// York (UTC−5).
TEST_F(CaseOnTheCommandLine, AReportsDatesAreLocalToTheZoneGiven) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const QDateTime now(QDate(2026, 12, 15), QTime(23, 30), QTimeZone::utc());
  const struct {
    const char* zone;
    const char* day;
  } zones[] = {{"Asia/Taipei", "報告日期：2026-12-16"},
               {"America/New_York", "報告日期：2026-12-15"}};
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.zone);
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    const CommandLine line =
        parseCommandLine({"flystar", dir.filePath("lin.flystar"), "--tz", zone.zone, "-o", path},
                         now, QTimeZone("Europe/Berlin"));
    ASSERT_TRUE(std::holds_alternative<RenderRequest>(line));
    ASSERT_EQ(runRequest(line, now), 0);
    const QString page = PdfPages(path).value(0);
    EXPECT_TRUE(page.contains(QString::fromUtf8(zone.day))) << page.toStdString();
  }
}

struct BadCase {
  const char* content;  // null: no file at all
  const char* message;
};

// A case file that cannot be used: one line saying why, status 2, nothing written.
TEST_F(CaseOnTheCommandLine, ABadCaseFileIsOneLineAndStatusTwoWithNothingWritten) {
  const BadCase bad[] = {
      {nullptr, "flystar: cannot read 'bad.flystar': No such file or directory\n"},
      {"{\"format\": \"flystar-case\",",
       "flystar: 'bad.flystar': line 1, column 26: the JSON is broken"},
      {R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": 12})",
       "flystar: 'bad.flystar': \"period\" is 12, not a whole number from 1 to 9\n"},
  };
  for (const BadCase& c : bad) {
    SCOPED_TRACE(c.message);
    QFile::remove(dir.filePath("bad.flystar"));
    if (c.content) write("bad.flystar", c.content);
    const QStringList before = files();
    for (const char* output : {"report.pdf", "chart.png"}) {
      const Ran ran = run({"--lang", "en", "bad.flystar", "--year", "115", "--output", output});
      EXPECT_EQ(ran.status, 2);
      EXPECT_TRUE(ran.err.startsWith(c.message)) << ran.err.toStdString();
      EXPECT_EQ(ran.err.count('\n'), 1) << ran.err.toStdString();
      EXPECT_EQ(files(), before);
    }
  }
}

// The case holds the bearing or sitting, the period and 替卦: options that say them again are
// refused by name, and nothing is written.
TEST_F(CaseOnTheCommandLine, RefusesTheOptionsItTakesThePlaceOf) {
  const QStringList refused[] = {{"--sitting", "子"}, {"--period", "8"}, {"--replacement"}};
  for (const QStringList& option : refused) {
    const Ran ran =
        run(QStringList{"--lang", "en", "lin.flystar", "--output", "report.pdf"} + option);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "flystar: " + option.front().toUtf8() +
                           " cannot be given with a case file: the case holds the bearing or "
                           "sitting, the period and 替卦.\n");
    EXPECT_EQ(files(), QStringList{"lin.flystar"});
  }
}

CommandLine Parsed(const QStringList& arguments) {
  return parseCommandLine(QStringList{"flystar"} + arguments,
                          QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc()));
}

TEST(CaseArguments, AloneOpenTheWindowOnTheCase) {
  const CommandLine line = Parsed({"/x/lin.flystar"});
  ASSERT_TRUE(std::holds_alternative<OpenCase>(line));
  EXPECT_EQ(std::get<OpenCase>(line).path, QStringLiteral("/x/lin.flystar"));
  // Not a case's name, and nothing to write: a slip.
  ASSERT_TRUE(std::holds_alternative<UsageError>(Parsed({"lin.txt"})));
  EXPECT_EQ(std::get<UsageError>(Parsed({"lin.txt"})).message,
            QStringLiteral("unexpected argument 'lin.txt'; see flystar --help."));
}

struct CaseRequest {
  QStringList arguments;
  bool report;
  OutputFormat format;
  bool yearsChosen;
};

class CaseRequests : public testing::TestWithParam<CaseRequest> {};

// With output options any single argument is the case; a PDF file of a case is its report.
TEST_P(CaseRequests, NameTheCaseAndWhetherTheReportOrTheChartIsWritten) {
  const CommandLine line = Parsed(GetParam().arguments);
  ASSERT_TRUE(std::holds_alternative<RenderRequest>(line))
      << (std::holds_alternative<UsageError>(line)
              ? std::get<UsageError>(line).message.toStdString()
              : "");
  const RenderRequest& request = std::get<RenderRequest>(line);
  EXPECT_EQ(request.casePath, QStringLiteral("lin"));
  EXPECT_EQ(request.report, GetParam().report);
  EXPECT_EQ(request.format, GetParam().format);
  EXPECT_EQ(request.yearsChosen, GetParam().yearsChosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseRequests,
    testing::Values(
        CaseRequest{{"lin", "-o", "a.pdf"}, true, OutputFormat::Pdf, false},
        CaseRequest{{"lin", "--format", "report", "-o", "a"}, true, OutputFormat::Pdf, false},
        CaseRequest{{"lin", "--format", "pdf", "-o", "a.pdf"}, false, OutputFormat::Pdf, false},
        CaseRequest{{"lin", "-o", "a.png", "--year", "115"}, false, OutputFormat::Png, true},
        CaseRequest{{"lin", "--format", "json"}, false, OutputFormat::Json, false}));

TEST(CaseArguments, AReportNeedsACaseAFileAndOneYear) {
  const auto message = [](const QStringList& arguments) {
    const CommandLine line = Parsed(arguments);
    return std::holds_alternative<UsageError>(line) ? std::get<UsageError>(line).message
                                                    : QString();
  };
  EXPECT_EQ(message({"--format", "report", "-o", "a.pdf"}),
            QStringLiteral("report is written from a case file; give one."));
  EXPECT_EQ(message({"lin", "--format", "report"}),
            QStringLiteral("report is not written to standard output; give --output FILE."));
  EXPECT_EQ(message({"lin", "--year", "114..115", "-o", "a.pdf"}),
            QStringLiteral("a report is of one year; give one year."));
}

// A case's occupants close its JSON lines with their 命卦: a woman born on 1980-05-01 has 4
// (1980: (80 − 4) mod 9), 東四命; a man born on 1980-02-01, before 立春, belongs to 1979:
// (100 − 79) mod 9 = 3, 東四命 too. Their directions come from the 大游年 rhyme (巽: 天五六禍生絕延
// counted from 離; 震: 延生禍絕五天六 counted from 巽).
TEST_F(CaseOnTheCommandLine, EndsEachJsonLineWithTheCasesOccupants) {
  QByteArray withPeople(kCase);
  withPeople.chop(1);
  withPeople += R"(, "occupants": [{"name": "林美華", "birth": "1980-05-01", "sex": "female"},
                     {"name": "王大明", "birth": "1980-02-01T08:00", "sex": "male"}]})";
  write(QStringLiteral("people.flystar"), withPeople);
  const Ran ran = run({"people.flystar", "--year", "115", "--format", "json"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_TRUE(ran.out.endsWith(
      R"(,"occupants":[{"name":"林美華","birth":"1980-05-01","sex":"female","kua":4,"group":"東四命",)"
      R"("directions":{"生氣":1,"天醫":9,"延年":3,"伏位":4,"禍害":6,"六煞":7,"五鬼":2,"絕命":8}},)"
      R"({"name":"王大明","birth":"1980-02-01T08:00","sex":"male","kua":3,"group":"東四命",)"
      R"("directions":{"生氣":9,"天醫":1,"延年":4,"伏位":3,"禍害":2,"六煞":8,"五鬼":6,"絕命":7}}]})"
      "\n"))
      << ran.out.toStdString();
}

}  // namespace
