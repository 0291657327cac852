// A case's floor plan on the command line: the chart over the plan written as a picture of the
// plan's own size or a page, a JSON line that gains the palaces' areas on the plan, and a case
// without a plan refused with status 2 and nothing written.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>

#include "Pdf.h"
#include "RunFlystar.h"

namespace {

constexpr QRgb kPaper = qRgb(200, 230, 255);

QByteArray PlanPng() {
  QImage plan(600, 400, QImage::Format_RGB32);
  plan.fill(kPaper);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  plan.save(&png, "PNG");
  return png.data();
}

// Sitting 子; the plan's outline [60, 40, 480, 320] cut 3 x 3, north up.
QByteArray CaseWithPlan() {
  return R"({"format":"flystar-case","version":1,"client":"王","sitting":"子","plan":{"image":"data:image/png;base64,)" +
         PlanPng().toBase64() +
         R"(","rect":[60,40,480,320],"centre":[300,200],"up_bearing":0,"method":"grid"}})";
}

class PlanOnTheCommandLine : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    write(QStringLiteral("plan.flystar"), CaseWithPlan());
    write(QStringLiteral("bare.flystar"),
          R"({"format":"flystar-case","version":1,"client":"王","sitting":"子"})");
  }
  void write(const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  Ran run(const QStringList& arguments,
          const QProcessEnvironment& env = EnvironmentWithoutDisplay()) {
    return RunFlystar(arguments, env, dir.path());
  }
  QByteArray contentOf(const QString& name) const {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(PlanOnTheCommandLine, WritesTheOverlayAtThePlansOwnSize) {
  const Ran ran = run({"plan.flystar", "--year", "115", "--format", "plan", "--output", "o.png"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const QImage written = QImage::fromData(contentOf(QStringLiteral("o.png")));
  ASSERT_EQ(written.size(), QSize(600, 400));
  // Outside the building's outline the plan shows as it is.
  EXPECT_EQ(written.pixel(20, 20), kPaper);
  EXPECT_EQ(written.pixel(590, 390), kPaper);
  // The boundary between the top row's left and middle cells, x = 60 + 160, is drawn dark on
  // its halo, whiter than the paper (grey 223).
  int darkest = 255;
  int brightest = 0;
  for (int x = 216; x <= 224; ++x) {
    darkest = std::min(darkest, qGray(written.pixel(x, 60)));
    brightest = std::max(brightest, qGray(written.pixel(x, 60)));
  }
  EXPECT_LT(darkest, 140);
  EXPECT_GT(brightest, 240) << "the halo";
}

TEST_F(PlanOnTheCommandLine, WritesSvgAndPdfToo) {
  for (const char* name : {"o.svg", "o.pdf"}) {
    const Ran ran = run({"plan.flystar", "--format", "plan", "--output", name});
    ASSERT_EQ(ran.status, 0) << name << ": " << ran.err.toStdString();
    const QByteArray written = contentOf(QString::fromLatin1(name));
    EXPECT_TRUE(written.startsWith(QByteArray(name).endsWith("pdf") ? "%PDF" : "<?xml")) << name;
    if (QByteArray(name).endsWith("svg")) {
      EXPECT_TRUE(written.contains("<image")) << name;
    }
  }
}

// The same case with the same short notes, with a plan and without: the plan is a page of its
// own after the report's others.
TEST_F(PlanOnTheCommandLine, TheReportEndsWithThePlansPage) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  ASSERT_EQ(run({"plan.flystar", "--year", "115", "--output", "plan.pdf"}).status, 0);
  ASSERT_EQ(run({"bare.flystar", "--year", "115", "--output", "bare.pdf"}).status, 0);
  const QStringList withPlan = PdfPages(dir.filePath(QStringLiteral("plan.pdf")));
  const QStringList without = PdfPages(dir.filePath(QStringLiteral("bare.pdf")));
  ASSERT_EQ(withPlan.size(), without.size() + 1);
  EXPECT_TRUE(withPlan.back().contains(QStringLiteral("平面圖"))) << withPlan.back().toStdString();
  EXPECT_TRUE(withPlan.back().contains(QStringLiteral("坎"))) << "the palaces' names on the plan";
  EXPECT_FALSE(without.back().contains(QStringLiteral("平面圖")));
}

TEST_F(PlanOnTheCommandLine, RefusesWhatGivesNoPlan) {
  struct Case {
    QStringList arguments;
    const char* says;
  };
  const Case cases[] = {
      {{"bare.flystar", "--format", "plan", "--output", "o.png"}, "has no floor plan"},
      {{"--format", "plan", "--output", "o.png"}, "give one"},
      {{"plan.flystar", "--format", "plan", "--output", "o.json"}, ".png, .svg or .pdf"},
      {{"plan.flystar", "--format", "plan"}, "standard output"},
  };
  for (const Case& c : cases) {
    const Ran ran = run(c.arguments, InEnglish(EnvironmentWithoutDisplay()));
    EXPECT_EQ(ran.status, 2) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(ran.err.contains(c.says)) << ran.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o.png"))));
  }
}

// The outline [60, 40, 480, 320] in thirds: columns from x = 60, 220, 380 to 540, rows from
// y = 40, 146.67, 253.33 to 360. North up, the top middle cell is north's, 坎 (1); the centre
// cell 5; the bottom right south-east's, 巽 (4).
TEST_F(PlanOnTheCommandLine, AJsonLineGainsThePalacesAreasOnThePlan) {
  const Ran ran = run({"plan.flystar", "--year", "115", "--format", "json"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  const QJsonObject line = QJsonDocument::fromJson(ran.out).object();
  const QJsonObject plan = line.value(QStringLiteral("plan")).toObject();
  EXPECT_EQ(plan.value(QStringLiteral("method")).toString(), QStringLiteral("grid"));
  EXPECT_EQ(plan.value(QStringLiteral("up_bearing")).toDouble(), 0);
  EXPECT_EQ(plan.value(QStringLiteral("rect")).toArray(), (QJsonArray{60, 40, 480, 320}));
  EXPECT_EQ(plan.value(QStringLiteral("centre")).toArray(), (QJsonArray{300, 200}));
  const QJsonArray palaces = plan.value(QStringLiteral("palaces")).toArray();
  ASSERT_EQ(palaces.size(), 9);
  struct Box {
    int palace;
    double left, top, right, bottom;
  };
  const double third = 320.0 / 3;
  for (const Box& box :
       {Box{1, 220, 40, 380, 40 + third}, Box{5, 220, 40 + third, 380, 40 + 2 * third},
        Box{4, 380, 40 + 2 * third, 540, 360}}) {
    const QJsonObject palace = palaces.at(box.palace - 1).toObject();
    EXPECT_EQ(palace.value(QStringLiteral("palace")).toInt(), box.palace);
    const QJsonArray polygons = palace.value(QStringLiteral("polygons")).toArray();
    ASSERT_EQ(polygons.size(), 1) << box.palace;
    const QJsonArray corners = polygons.at(0).toArray();
    ASSERT_EQ(corners.size(), 4) << box.palace;
    for (const QJsonValue& corner : corners) {
      const double x = corner.toArray().at(0).toDouble();
      const double y = corner.toArray().at(1).toDouble();
      EXPECT_TRUE(std::abs(x - box.left) < 1e-6 || std::abs(x - box.right) < 1e-6)
          << box.palace << ": x " << x;
      EXPECT_TRUE(std::abs(y - box.top) < 1e-6 || std::abs(y - box.bottom) < 1e-6)
          << box.palace << ": y " << y;
    }
  }
}

TEST_F(PlanOnTheCommandLine, AJsonLineOfACaseWithoutAPlanHasNone) {
  const Ran ran = run({"bare.flystar", "--year", "115", "--format", "json"});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_FALSE(ran.out.contains("\"plan\""));
}

}  // namespace
