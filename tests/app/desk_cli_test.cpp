// The practitioner's desk on the command line: the school's options, a case's own zone, who
// measured it, both charts on a bearing in the void, and the letterhead from the settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <variant>

#include "CommandLine.h"
#include "Pdf.h"
#include "RunFlystar.h"

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0), QTimeZone("Asia/Taipei"));

struct SchoolArguments {
  QStringList options;
  loshu::Lean lean;
  bool replacement;
  double leanFrom;
};

// Facing 183.5° sits on 3.5°, 3.5° clockwise of 子's centre line, toward 癸: both yin, in 坎.
TEST(SchoolOptions, ReadTheBearingByTheRulesGiven) {
  const SchoolArguments cases[] = {
      {{}, loshu::Lean::None, false, 4.5},
      {{"--lean-from", "4.5"}, loshu::Lean::None, false, 4.5},
      {{"--lean-from", "3"}, loshu::Lean::SamePolarity, false, 3},
      {{"--lean-from", "3", "--same-polarity-replacement"}, loshu::Lean::SamePolarity, true, 3},
      {{"--same-polarity-replacement"}, loshu::Lean::None, false, 4.5},
  };
  for (const SchoolArguments& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const CommandLine line = parseCommandLine(
        QStringList{"flystar", "--facing-bearing", "183.5", "--year", "115"} + c.options, kNow);
    ASSERT_TRUE(std::holds_alternative<RenderRequest>(line));
    const RenderRequest& request = std::get<RenderRequest>(line);
    ASSERT_TRUE(request.bearing);
    EXPECT_EQ(request.bearing->lean, c.lean);
    EXPECT_EQ(request.bearing->replacement, c.replacement);
    EXPECT_EQ(request.options.replacement, c.replacement);
    EXPECT_EQ(request.bearing->school.leanFrom, c.leanFrom);
  }
}

TEST(SchoolOptions, RefuseALeanThatNoSchoolReads) {
  for (const char* value : {"4", "0", "three", ""}) {
    const CommandLine line =
        parseCommandLine({"flystar", "--facing-bearing", "183.5", "--lean-from", value}, kNow);
    ASSERT_TRUE(std::holds_alternative<UsageError>(line)) << value;
    EXPECT_TRUE(std::get<UsageError>(line).message.contains("--lean-from takes 3 or 4.5"))
        << std::get<UsageError>(line).message.toStdString();
  }
}

// The case: facing 202.4° sits on 癸 at 22.4°, 7.4° toward 丑, across the line of 坎 and 艮:
// 大空亡, 出卦. Built in 2005, period 8. Kept in Taipei's zone, measured by 張大師.
constexpr char kCase[] =
    R"({"format": "flystar-case", "version": 1, "client": "王小明", "site": "台北市大安區",
        "facing_bearing": 202.4, "sitting": null, "built": "2005-06-01", "period": null,
        "replacement": null, "notes": "", "zone": "Asia/Taipei",
        "measured": {"by": "張大師", "date": "2026-12-10", "declination": -4.5}})";

class DeskOnTheCommandLine : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    write(QStringLiteral("lin.flystar"), kCase);
  }
  void write(const QString& name, const QByteArray& content) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // The program in New York's time, its settings in a folder of the test's own.
  Ran run(const QStringList& arguments) {
    QProcessEnvironment env = EnvironmentWithoutDisplay();
    env.insert(QStringLiteral("TZ"), QStringLiteral("America/New_York"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    return RunFlystar(arguments, env, dir_.path());
  }
  QString reportText(const QStringList& arguments) {
    const Ran ran = run(arguments + QStringList{"-o", "r.pdf"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    return PdfPages(dir_.filePath(QStringLiteral("r.pdf"))).join(QLatin1Char('\n'));
  }
  QTemporaryDir dir_;
};

// 立春 2027 falls at 09:46 in Taipei on 4 February, which is 20:46 on 3 February in New York: the
// months of ROC 116 start on Taipei's dates, whatever the computer's zone, unless --tz says.
TEST_F(DeskOnTheCommandLine, ACaseKeepsItsDatesInItsOwnZone) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const QString taipei = reportText({"lin.flystar", "--year", "116"});
  EXPECT_TRUE(taipei.contains(QStringLiteral("2027-02-04"))) << taipei.toStdString();
  EXPECT_FALSE(taipei.contains(QStringLiteral("2027-02-03"))) << taipei.toStdString();

  const QString newYork = reportText({"lin.flystar", "--year", "116", "--tz", "America/New_York"});
  EXPECT_TRUE(newYork.contains(QStringLiteral("2027-02-03"))) << newYork.toStdString();

  QByteArray zoneless = kCase;
  zoneless.replace(R"("zone": "Asia/Taipei",)", "");
  write(QStringLiteral("lin.flystar"), zoneless);
  const QString computers = reportText({"lin.flystar", "--year", "116"});
  EXPECT_TRUE(computers.contains(QStringLiteral("2027-02-03"))) << computers.toStdString();
}

TEST_F(DeskOnTheCommandLine, TheReportShowsBothChartsOfTheVoidAndWhoMeasured) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const QString text = reportText({"lin.flystar", "--year", "115"});
  for (const char* words : {"量度：張大師，2026-12-10，磁偏角 -4.5°", "大空亡線上（癸、丑之間）",
                            "請重新量度", "民國115年 坐癸向丁 八運", "民國115年 坐丑向未 八運"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
  }
  // A bearing clear of the void has one chart: facing 187.2° sits on 子 at 7.2°, 小空亡 toward
  // 癸; facing 183.0° sits 3° off 子's centre line, in no void.
  QByteArray clear = kCase;
  clear.replace("202.4", "183.0");
  write(QStringLiteral("lin.flystar"), clear);
  const QString one = reportText({"lin.flystar", "--year", "115"});
  EXPECT_FALSE(one.contains(QString::fromUtf8("請重新量度"))) << one.toStdString();
  EXPECT_FALSE(one.contains(QString::fromUtf8("坐癸向丁"))) << one.toStdString();
}

TEST_F(DeskOnTheCommandLine, TheReportCarriesTheLetterheadOfTheSettings) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  const QString none = reportText({"lin.flystar", "--year", "115"});
  EXPECT_FALSE(none.contains(QString::fromUtf8("張大師風水工作室")));
  {
    QSettings settings(dir_.filePath(QStringLiteral("config/flystar/flystar.conf")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("letterhead/name"), QString::fromUtf8("張大師風水工作室"));
    settings.setValue(QStringLiteral("letterhead/contact"),
                      QStringLiteral("02-2345-6789 master@example.com"));
  }
  const QString text = reportText({"lin.flystar", "--year", "115"});
  for (const char* words : {"張大師風水工作室", "聯絡：02-2345-6789 master@example.com"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
  }
}

TEST_F(DeskOnTheCommandLine, JsonNamesTheSchoolOnlyWhereItIsNotTheDefault) {
  const Ran plain = run({"--facing-bearing", "183.5", "--year", "115", "--format", "json"});
  ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
  EXPECT_FALSE(plain.out.contains("school"));
  const Ran narrow = run({"--facing-bearing", "183.5", "--year", "115", "--format", "json",
                          "--lean-from", "3", "--same-polarity-replacement"});
  ASSERT_EQ(narrow.status, 0) << narrow.err.toStdString();
  EXPECT_TRUE(narrow.out.contains(R"("lean":"同陰陽","replacement":true,"kongwang":null,)"
                                  R"("school":{"lean_from":3,"same_polarity_replacement":true}})"))
      << narrow.out.toStdString();
}

}  // namespace
