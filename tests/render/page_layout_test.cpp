// What a reader of the files finds: an SVG's declared size, a PDF's paper and title, and the
// chart's texts on the page at their size, every character within the printable area.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "ChartExport.h"
#include "LoPan.h"
#include "Pdf.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

// One word as pdftotext finds it, its box in points from the page's top left.
struct Word {
  QString text;
  QRectF box;
};

std::vector<Word> PdfWords(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return {};
  static const QRegularExpression kWord(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<Word> words;
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  for (auto match = kWord.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch word = match.next();
    words.push_back({word.captured(5),
                     QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                            QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
  }
  return words;
}

// pdfinfo's line that starts with `field`, after it.
QString PdfInfo(const QString& path, const QString& field) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  if (!pdfinfo.waitForFinished(-1)) return {};
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
  }
  return {};
}

// How many times the chart draws each character but spaces, from its drawing commands.
QMap<QChar, int> DrawnCharacters(const loshu::ChartChoice& choice, QSize size) {
  RecordingSurface recording;
  loshu::Redraw(recording, loshu::CastChart(choice), size.width(), size.height());
  QMap<QChar, int> counts;
  for (const std::string& op : recording.ops) {
    if (op.rfind("text '", 0) != 0) continue;
    const QString text = QString::fromStdString(op.substr(6, op.find("' at ") - 6));
    for (const QChar c : text) {
      if (!c.isSpace()) ++counts[c];
    }
  }
  return counts;
}

TEST(SvgOfAChartDeclares, ItsSizeAt96PixelsAnInch) {
  QBuffer svg;
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  ASSERT_EQ(writeSvg(svg, loshu::CastChart({113, "丙"}), QSize(640, 480)), QString());
  QXmlStreamReader xml(svg.data());
  while (xml.readNextStartElement() && xml.name() != QLatin1String("svg")) {
  }
  // 640 pixels at 96 an inch are 6 2/3 inches, 169.33 mm; 480 are 5 inches, 127 mm.
  const QString width = xml.attributes().value(QLatin1String("width")).toString();
  const QString height = xml.attributes().value(QLatin1String("height")).toString();
  ASSERT_TRUE(width.endsWith(QLatin1String("mm"))) << width.toStdString();
  ASSERT_TRUE(height.endsWith(QLatin1String("mm"))) << height.toStdString();
  EXPECT_NEAR(width.chopped(2).toDouble(), 640 / 96.0 * 25.4, 0.01);
  EXPECT_NEAR(height.chopped(2).toDouble(), 480 / 96.0 * 25.4, 0.01);
}

class PdfPage : public testing::Test {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    ASSERT_TRUE(dir.isValid());
  }
  QString Written(const loshu::ChartSeries& charts, const QString& name) {
    QBuffer pdf;
    EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
    EXPECT_EQ(writePdf(pdf, charts, QSize(472, 471)), QString());
    const QString path = dir.filePath(name);
    EXPECT_TRUE(SavedAs(pdf.data(), path));
    return path;
  }
  QTemporaryDir dir;
};

// A4 is 210 x 297 mm, 595 x 842 points as Qt rounds it, which pdfinfo names A4.
TEST_F(PdfPage, IsA4TitledWithTheChartsHeadingOrForABookletTheProgramsName) {
  const QString one = Written(loshu::ChartSeries::Of({113, "亥", {}}), QStringLiteral("one.pdf"));
  EXPECT_EQ(PdfInfo(one, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
  EXPECT_EQ(PdfInfo(one, QStringLiteral("Title")), QStringLiteral("民國113年 坐亥向巳 九運"));
  const QString booklet =
      Written({112, 113, {std::string("子"), std::string("午")}, {}}, QStringLiteral("two.pdf"));
  EXPECT_EQ(PdfInfo(booklet, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
  EXPECT_EQ(PdfInfo(booklet, QStringLiteral("Title")), QStringLiteral("挨星"));
  EXPECT_EQ(PdfPageCount(booklet), 4);
}

// The chart is laid out at 472 x 472 (its whole square) with 8-point texts at 96 pixels an
// inch, which Qt draws 11 pixels high (10 2/3 to the whole pixel) as on the screen, and scaled
// to the page's width inside its 15 mm margins: 595 - 2 x 42.52 = 509.96 points for 472
// pixels. Its texts are then 11 x 509.96 / 472 = 11.88 points, against the title's 14,
// whatever the 1200 dots an inch the page is drawn at: a text's box is the same share of its
// size in both, so the ratio of the boxes is 11.88 / 14 = 0.849.
TEST_F(PdfPage, TheChartsTextsAreEightPointsScaledWithTheChartToThePage) {
  const QString path = Written(loshu::ChartSeries::Of({113, "丙", {}}), QStringLiteral("c.pdf"));
  const std::vector<Word> words = PdfWords(path);
  double title = 0;
  std::vector<double> trigrams;
  for (const Word& word : words) {
    if (word.text == QStringLiteral("民國113年")) title = word.box.height();
    if (word.text == QStringLiteral("坎") || word.text == QStringLiteral("離")) {
      trigrams.push_back(word.box.height());
    }
  }
  ASSERT_GT(title, 0);
  ASSERT_EQ(trigrams.size(), 2u);
  for (const double height : trigrams) EXPECT_NEAR(height / title, 11 * 509.96 / 472 / 14, 0.01);
}

// Every character the chart draws is on the page, as text, and every word lies inside the
// page's printable area, within its 15 mm (42.52-point) margins.
TEST_F(PdfPage, HoldsEveryCharacterOfTheChartInsideItsMargins) {
  const loshu::ChartChoice choice{100, "艮", {0, true}};
  const QString path = Written(loshu::ChartSeries::Of(choice), QStringLiteral("c.pdf"));
  const QRectF printable = QRectF(0, 0, 595, 842).adjusted(42.51, 42.51, -42.51, -42.51);
  QMap<QChar, int> onPage;
  for (const Word& word : PdfWords(path)) {
    EXPECT_TRUE(printable.contains(word.box)) << word.text.toStdString();
    for (const QChar c : word.text) ++onPage[c];
  }
  const QMap<QChar, int> drawn = DrawnCharacters(choice, QSize(472, 472));
  ASSERT_FALSE(drawn.isEmpty());
  for (auto c = drawn.cbegin(); c != drawn.cend(); ++c) {
    EXPECT_GE(onPage.value(c.key()), c.value())
        << QString(c.key()).toStdString() << " U+" << std::hex << c.key().unicode();
  }
}

}  // namespace
