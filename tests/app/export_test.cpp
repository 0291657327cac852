/*
 * Checks the files the chart exporters write against what the program draws. A PNG must equal the
 * window's own picture pixel for pixel, and an SVG must hold each text the drawing code records,
 * at the same x. A PDF booklet is read back with the poppler tools pdftotext, pdfinfo and
 * pdftoppm, which are run as processes on files in the PdfOfCharts fixture's temporary folder;
 * without them those tests are skipped. Other tests show that a dark desktop theme leaves the
 * files unchanged, that no charts give no PDF, and how chart titles are worded.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ChartExport.h"
#include "ChartImage.h"
#include "DarkPalette.h"
#include "LoPan.h"
#include "Pixels.h"
#include "RecordingSurface.h"
#include "Redraw.h"
#include "TextBoxes.h"
#include "mainform.h"

namespace {

// The trigram of every palace and the period numerals 1 to 9, which every chart shows once
// each. 一, 二, 八 and 艮 share their glyphs with Kangxi radicals in CJK fonts.
const QStringList kTrigrams{"坎", "坤", "震", "巽", "中", "乾", "兌", "艮", "離"};
// The nine numerals checked on each chart beside the nine palace names.
const QStringList kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// A chart to draw: a ROC year, a mountain as UTF-8, and the picture's size in pixels.
struct Chart {
  int year;
  const char* sitting;
  QSize size;
};

// Names a failing case by its year, mountain and size, such as "113 丙 472x471".
std::ostream& operator<<(std::ostream& out, const Chart& c) {
  return out << c.year << ' ' << c.sitting << ' ' << c.size.width() << 'x' << c.size.height();
}

// The window's picture of a chart: the window opened on a day of `year`, the mountain picked
// from its list and its image given `size`, then redrawn.
QImage WindowPicture(const Chart& chart) {
  // The form opens on 1 June of the AD year, 1911 + the ROC year: ROC 113 gives 2024-06-01.
  TForm1 form(QDate(1911 + chart.year, 6, 1));
  // Both widgets are found by their object names. If either is missing, the test records a failure
  // and an empty image is returned, so the caller fails on isNull instead of dereferencing null.
  auto* cm = form.findChild<QComboBox*>(QStringLiteral("cm"));
  auto* p2 = form.findChild<ChartImage*>(QStringLiteral("p2"));
  EXPECT_TRUE(cm && p2);
  if (!cm || !p2) return {};
  cm->setCurrentText(QString::fromUtf8(chart.sitting));
  form.resize(chart.size + QSize(2, 65));  // the top panel, the image's bevel, the reading
  form.show();
  // Lets the resize and show take effect before the image's size is checked against the chart's
  // size.
  QCoreApplication::processEvents();
  EXPECT_EQ(p2->size(), chart.size);
  form.b1Click();
  return p2->picture().image();
}

class PngOfTheWindowsPicture : public testing::TestWithParam<Chart> {};

TEST_P(PngOfTheWindowsPicture, IsThatPicturePixelForPixel) {
  const Chart& chart = GetParam();
  QBuffer png;
  ASSERT_TRUE(png.open(QIODevice::WriteOnly));
  // The PNG is written to a memory buffer, with default chart options.
  ASSERT_TRUE(writePng(png, ChartChoice{chart.year, chart.sitting, {}}, chart.size));
  const QImage written = QImage::fromData(png.data(), "PNG");
  const QImage shown = WindowPicture(chart);
  ASSERT_FALSE(written.isNull());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(written.size(), chart.size);
  // Both images are converted to RGB32, so only the colour of each pixel is compared and not how
  // the pixels are stored.
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  // It tells viewers the picture is meant at 96 pixels per inch.
  EXPECT_NEAR(written.dotsPerMeterX() * 0.0254, 96, 0.5);
}

// The default 472x471 size and two others, one of them taller than it is wide, so a drawing that
// only works at one shape would fail.
INSTANTIATE_TEST_SUITE_P(Charts, PngOfTheWindowsPicture,
                         testing::Values(Chart{113, "丙", QSize(472, 471)},
                                         Chart{100, "艮", QSize(800, 600)},
                                         Chart{61, "子", QSize(340, 555)}));

// The texts a chart draws, as "text@x": where each starts across the picture.
std::vector<std::string> DrawnTexts(const ChartChoice& choice, QSize size) {
  // Parses each recorded op that starts "text '" into "text@x". The text runs from offset 6 to "'
  // at ", and x runs from just after that to the next comma. For example, "text 'A' at 12,30"
  // becomes "A@12". The list is sorted, so drawing order doesn't matter.
  RecordingSurface recording;
  loshu::Redraw(recording, choice.year, choice.sitting, size.width(), size.height(),
                choice.options);
  std::vector<std::string> texts;
  for (const std::string& op : recording.ops) {
    if (op.rfind("text '", 0) != 0) continue;
    const std::size_t close = op.find("' at ");
    const std::size_t comma = op.find(',', close);
    texts.push_back(op.substr(6, close - 6) + "@" + op.substr(close + 5, comma - close - 5));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(SvgOfAChart, IsValidVectorsWithEveryTextOfTheChartAsRealTextWhereItIsDrawn) {
  const ChartChoice choice{113, "丙", {}};
  const QSize size(472, 471);
  QBuffer svg;
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  ASSERT_TRUE(writeSvg(svg, choice, size));
  // QSvgRenderer only checks that the document can be read and rendered.
  EXPECT_TRUE(QSvgRenderer(svg.data()).isValid());

  QXmlStreamReader xml(svg.data());
  std::vector<std::string> texts;
  QStringList viewBox;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) {
      // The viewBox is split on spaces and must be "0 0 472 471": the SVG's coordinates are the
      // picture's pixels.
      viewBox = xml.attributes().value(QLatin1String("viewBox")).toString().split(' ');
    } else if (xml.name() == QLatin1String("text")) {
      const QString x = xml.attributes().value(QLatin1String("x")).toString();
      // Each text element is kept as its content and x attribute, in the "text@x" form of
      // DrawnTexts. The x strings must match exactly.
      texts.push_back((xml.readElementText() + "@" + x).toStdString());
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(viewBox, QStringList({"0", "0", "472", "471"}));
  std::sort(texts.begin(), texts.end());
  // Both lists are sorted, so every recorded text must appear once in the SVG at the same x, with
  // nothing left over on either side.
  EXPECT_EQ(texts, DrawnTexts(choice, size));
  const QString all = QString::fromUtf8(svg.data());
  for (const QString& name : kTrigrams + kNumerals)
    EXPECT_TRUE(all.contains(name)) << name.toStdString();
}

// The text poppler reads out of a PDF, one string per page.
QStringList PdfPages(const QByteArray& pdf, const QString& dir) {
  const QString path = dir + "/charts.pdf";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_TRUE(pdftotext.waitForFinished());
  EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
  // pdftotext ends each page with a form feed. Splitting on it leaves an empty piece after the
  // last page, which is dropped.
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Reads the "Pages:" line of pdfinfo's output, skipping its six characters; it returns -1 if no
// such line appears.
int PdfPageCount(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(pdfinfo.waitForFinished());
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

class PdfOfCharts : public testing::Test {
 protected:
  // Skipping here ends the test before its body runs, so no PDF test runs without both tools.
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
      GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }
    ASSERT_TRUE(dir.isValid());
  }
  QTemporaryDir dir;
};

TEST_F(PdfOfCharts, AYearsBookletHasOnePagePerMountainInCompassOrderWithTitleAndTexts) {
  std::vector<ChartChoice> charts;
  // One chart for each of the 24 mountains, in kMountainsClockwise's order, all for ROC 113.
  for (const std::string_view sitting : loshu::kMountainsClockwise) {
    charts.push_back(ChartChoice{113, std::string(sitting), {}});
  }
  QBuffer pdf;
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  ASSERT_TRUE(writePdf(pdf, charts, QSize(472, 471)));
  ASSERT_TRUE(pdf.data().startsWith("%PDF-"));

  const QStringList pages = PdfPages(pdf.data(), dir.path());
  // pdfinfo's page count is checked beside the text's page count, since an empty page would give
  // no text.
  EXPECT_EQ(PdfPageCount(dir.path() + "/charts.pdf"), 24);
  ASSERT_EQ(pages.size(), 24);
  for (std::size_t i = 0; i < 24; ++i) {
    const QString& page = pages[static_cast<qsizetype>(i)];
    // The title names the sitting and the mountain across the compass that it faces.
    const auto name = [](std::size_t k) {
      const std::string_view mountain = loshu::kMountainsClockwise[k % 24];
      return QString::fromUtf8(mountain.data(), static_cast<qsizetype>(mountain.size()));
    };
    const QString sitting = name(i);
    // The facing mountain is twelve places on, across the compass; k % 24 wraps past the list's
    // end, so i = 20 faces mountain 8.
    const QString facing = name(i + 12);
    EXPECT_TRUE(page.contains(QStringLiteral("113 年 %1山%2向 九運").arg(sitting, facing)))
        << "page " << i + 1 << ":\n"
        << page.toStdString();
    for (const QString& text : kTrigrams + kNumerals) {
      EXPECT_TRUE(page.contains(text)) << "page " << i + 1 << " lacks " << text.toStdString();
    }
  }
}

// The first page of a PDF as poppler draws it, at 36 dpi.
QImage PdfFirstPage(const QByteArray& pdf, const QString& dir, const QString& name) {
  // -singlefile makes pdftoppm write only the first page, as <name>.png with no page number. -r 36
  // keeps the render small.
  const QString path = dir + '/' + name + ".pdf";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), path, dir + '/' + name});
  EXPECT_TRUE(pdftoppm.waitForFinished());
  EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
  return QImage(dir + '/' + name + ".png").convertToFormat(QImage::Format_RGB32);
}

// The chart is a white sheet with black text whatever the desktop's theme: a dark theme's light
// window text changes nothing in a PNG, an SVG or a PDF page.
TEST_F(PdfOfCharts, OnADarkThemeFilesAreTheSameAsOnALightOne) {
  const ChartChoice choice{113, "丙", {}};
  const QSize size(472, 471);
  const auto files = [&] {
    std::array<QBuffer, 3> out;
    for (QBuffer& buffer : out) EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(writePng(out[0], choice, size));
    EXPECT_TRUE(writeSvg(out[1], choice, size));
    EXPECT_TRUE(writePdf(out[2], {choice}, size));
    return std::array<QByteArray, 3>{out[0].data(), out[1].data(), out[2].data()};
  };
  const std::array<QByteArray, 3> light = files();
  std::array<QByteArray, 3> dark;
  {
    const DarkPalette theme;
    // The dark theme lives only inside this block, so the light files above and any later test are
    // made without it.
    dark = files();
  }
  EXPECT_EQ(dark[0], light[0]) << "PNG";
  EXPECT_EQ(dark[1], light[1]) << "SVG";
  // The PDFs are compared as pages rendered at 36 dpi rather than as bytes; the PNG and SVG are
  // compared byte for byte.
  const QImage lightPage = PdfFirstPage(light[2], dir.path(), QStringLiteral("light"));
  const QImage darkPage = PdfFirstPage(dark[2], dir.path(), QStringLiteral("dark"));
  ASSERT_FALSE(lightPage.isNull());
  EXPECT_EQ(darkPage, lightPage) << "PDF";

  // And the texts are black: every palace's trigram name in the PNG.
  const QImage png = QImage::fromData(dark[0], "PNG");
  // In each cell, the trigram's box must hold at least one black pixel.
  for (const QPoint cell : textboxes::kCellCorners157) {
    EXPECT_TRUE(pixels::AnyIn(png, textboxes::kTrigram.translated(cell), pixels::IsBlack));
  }
}

TEST(PdfOfNoCharts, IsNoDocument) {
  QBuffer pdf;
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  // An empty list of charts returns false and writes no bytes.
  EXPECT_FALSE(writePdf(pdf, {}, QSize(472, 471)));
  EXPECT_TRUE(pdf.data().isEmpty());
}

// A chart choice and the title chartTitle should give it, as UTF-8.
struct Titled {
  ChartChoice choice;
  const char* title;
};

std::ostream& operator<<(std::ostream& out, const Titled& t) { return out << t.title; }

class ChartTitle : public testing::TestWithParam<Titled> {};

// ROC 113 is 2024, in period 9 (2024 to 2043); ROC 72 is 1983, the last year of period 6
// (1964 to 1983). A chosen period overrides the year's.
TEST_P(ChartTitle, NamesYearSittingFacingPeriodAndReplacement) {
  EXPECT_EQ(chartTitle(GetParam().choice), QString::fromUtf8(GetParam().title));
}

// ROC 72 (1983) closes period 6, and ROC 73 (1984) opens period 7. In the last case, options of
// {3, true} give period 3 and 替卦, in place of ROC 100's own period.
INSTANTIATE_TEST_SUITE_P(Titles, ChartTitle,
                         testing::Values(Titled{{113, "丙", {}}, "113 年 丙山壬向 九運"},
                                         Titled{{72, "子", {}}, "72 年 子山午向 六運"},
                                         Titled{{73, "乾", {}}, "73 年 乾山巽向 七運"},
                                         Titled{{100, "艮", {3, true}},
                                                "100 年 艮山坤向 三運 替卦"}));

}  // namespace
