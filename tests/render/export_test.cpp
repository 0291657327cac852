#include <gtest/gtest.h>

#include <QBuffer>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ChartExport.h"
#include "DarkPalette.h"
#include "LoPan.h"
#include "Pdf.h"
#include "Pixels.h"
#include "RecordingSurface.h"
#include "Redraw.h"
#include "TextBoxes.h"

namespace {

// The trigram of every palace and the period numerals 1 to 9, which every chart shows once
// each. 一, 二, 八 and 艮 share their glyphs with Kangxi radicals in CJK fonts.
const QStringList kTrigrams{"坎", "坤", "震", "巽", "中", "乾", "兌", "艮", "離"};
const QStringList kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The texts a chart draws, as "text@x": where each starts across the picture.
std::vector<std::string> DrawnTexts(const loshu::ChartChoice& choice, QSize size) {
  RecordingSurface recording;
  loshu::Redraw(recording, loshu::CastChart(choice), size.width(), size.height());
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
  const loshu::ChartChoice choice{113, "丙", {}};
  const QSize size(472, 471);
  QBuffer svg;
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  ASSERT_EQ(writeSvg(svg, loshu::CastChart(choice), size), QString());
  EXPECT_TRUE(QSvgRenderer(svg.data()).isValid());

  QXmlStreamReader xml(svg.data());
  std::vector<std::string> texts;
  QStringList viewBox;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) {
      viewBox = xml.attributes().value(QLatin1String("viewBox")).toString().split(' ');
    } else if (xml.name() == QLatin1String("text")) {
      const QString x = xml.attributes().value(QLatin1String("x")).toString();
      texts.push_back((xml.readElementText() + "@" + x).toStdString());
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(viewBox, QStringList({"0", "0", "472", "471"}));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, DrawnTexts(choice, size));
  const QString all = QString::fromUtf8(svg.data());
  for (const QString& name : kTrigrams + kNumerals)
    EXPECT_TRUE(all.contains(name)) << name.toStdString();
}

class PdfOfCharts : public testing::Test {
 protected:
  void SetUp() override {
    if (!HavePoppler()) {
      GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }
    ASSERT_TRUE(dir.isValid());
  }
  QTemporaryDir dir;
};

TEST_F(PdfOfCharts, AYearsBookletHasOnePagePerMountainInCompassOrderWithTitleAndTexts) {
  const loshu::ChartSeries charts{
      113, 113, {loshu::kMountainsClockwise.begin(), loshu::kMountainsClockwise.end()}, {}};
  QBuffer pdf;
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  ASSERT_EQ(writePdf(pdf, charts, QSize(472, 471)), QString());
  ASSERT_TRUE(pdf.data().startsWith("%PDF-"));

  const QString path = dir.filePath(QStringLiteral("charts.pdf"));
  ASSERT_TRUE(SavedAs(pdf.data(), path));
  const QStringList pages = PdfPages(path);
  EXPECT_EQ(PdfPageCount(path), 24);
  ASSERT_EQ(pages.size(), 24);
  for (std::size_t i = 0; i < 24; ++i) {
    const QString& page = pages[static_cast<qsizetype>(i)];
    // The title names the sitting and the mountain across the compass that it faces.
    const auto name = [](std::size_t k) {
      const std::string_view mountain = loshu::kMountainsClockwise[k % 24];
      return QString::fromUtf8(mountain.data(), static_cast<qsizetype>(mountain.size()));
    };
    const QString sitting = name(i);
    const QString facing = name(i + 12);
    EXPECT_TRUE(page.contains(QStringLiteral("民國113年 坐%1向%2 九運").arg(sitting, facing)))
        << "page " << i + 1 << ":\n"
        << page.toStdString();
    for (const QString& text : kTrigrams + kNumerals) {
      EXPECT_TRUE(page.contains(text)) << "page " << i + 1 << " lacks " << text.toStdString();
    }
  }
}

// A chart turned to the building names the compass direction outside each side, so that the
// page reads which way it lies. Sitting 辰 (巽, south-east) faces 乾 (north-west): facing up,
// 乾 stands at the top, 艮 (north-east) to the right two steps clockwise, 巽 below and 坤
// (south-west) to the left. South up, the chart's own convention, names no side.
TEST_F(PdfOfCharts, ATurnedChartNamesTheDirectionOfEachSide) {
  const auto pageOf = [&](loshu::Orientation orientation) {
    loshu::ChartSeries charts{115, 115, {"辰"}, {}};
    charts.options.orientation = orientation;
    QBuffer pdf;
    EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
    EXPECT_EQ(writePdf(pdf, charts, QSize(472, 471)), QString());
    const QString path = dir.filePath(QStringLiteral("turned.pdf"));
    EXPECT_TRUE(SavedAs(pdf.data(), path));
    const QStringList pages = PdfPages(path);
    return pages.isEmpty() ? QString() : pages.front();
  };
  const QStringList lines = pageOf(loshu::Orientation::FacingUp).split(QLatin1Char('\n'));
  const auto lineWith = [&](const QString& text) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (lines[i].contains(text)) return i;
    }
    return qsizetype{-1};
  };
  const qsizetype top = lineWith(QStringLiteral("西北"));
  const qsizetype middle = lineWith(QStringLiteral("西南"));
  const qsizetype bottom = lineWith(QStringLiteral("東南"));
  ASSERT_GE(top, 0) << lines.join('\n').toStdString();
  EXPECT_LT(top, lineWith(QStringLiteral("乾")));
  EXPECT_LT(top, middle);
  EXPECT_EQ(lineWith(QStringLiteral("東北")), middle) << "both beside the middle row";
  EXPECT_LT(lines[middle].indexOf(QStringLiteral("西南")),
            lines[middle].indexOf(QStringLiteral("東北")));
  EXPECT_LT(middle, bottom);
  EXPECT_GT(bottom, lineWith(QStringLiteral("巽")));

  const QString southUp = pageOf(loshu::Orientation::SouthUp);
  ASSERT_FALSE(southUp.isEmpty());
  for (const char* side : {"南", "北", "東", "西"}) {
    EXPECT_FALSE(southUp.contains(QString::fromUtf8(side))) << side;
  }
}

// The chart is a white sheet with black text whatever the desktop's theme: a dark theme's light
// window text changes nothing in a PNG, an SVG or a PDF page.
TEST_F(PdfOfCharts, OnADarkThemeFilesAreTheSameAsOnALightOne) {
  const loshu::ChartChoice choice(113, "丙");
  const loshu::CastChart cast(choice);
  const QSize size(472, 471);
  const auto files = [&] {
    std::array<QBuffer, 3> out;
    for (QBuffer& buffer : out) EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_EQ(writePng(out[0], cast, size), QString());
    EXPECT_EQ(writeSvg(out[1], cast, size), QString());
    EXPECT_EQ(writePdf(out[2], loshu::ChartSeries::Of(choice), size), QString());
    return std::array<QByteArray, 3>{out[0].data(), out[1].data(), out[2].data()};
  };
  const std::array<QByteArray, 3> light = files();
  std::array<QByteArray, 3> dark;
  {
    const DarkPalette theme;
    dark = files();
  }
  EXPECT_EQ(dark[0], light[0]) << "PNG";
  EXPECT_EQ(dark[1], light[1]) << "SVG";
  const QString lightPath = dir.filePath(QStringLiteral("light.pdf"));
  const QString darkPath = dir.filePath(QStringLiteral("dark.pdf"));
  ASSERT_TRUE(SavedAs(light[2], lightPath));
  ASSERT_TRUE(SavedAs(dark[2], darkPath));
  const QImage lightPage = PdfFirstPageImage(lightPath, 36);
  ASSERT_FALSE(lightPage.isNull());
  EXPECT_EQ(PdfFirstPageImage(darkPath, 36), lightPage) << "PDF";

  // And the texts are black: every palace's trigram name in the PNG.
  const QImage png = QImage::fromData(dark[0], "PNG");
  for (const QPoint cell : textboxes::kCellCorners157) {
    EXPECT_TRUE(pixels::AnyIn(png, textboxes::kTrigram.translated(cell), pixels::IsBlack));
  }
}

TEST(PdfOfNoCharts, IsNoDocument) {
  QBuffer pdf;
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  EXPECT_EQ(writePdf(pdf, {}, QSize(472, 471)), QStringLiteral("there is no chart to write"));
  EXPECT_TRUE(pdf.data().isEmpty());
}

struct Titled {
  loshu::ChartChoice choice;
  const char* title;
};

std::ostream& operator<<(std::ostream& out, const Titled& t) { return out << t.title; }

class ChartTitle : public testing::TestWithParam<Titled> {};

// ROC 113 is 2024, in period 9 (2024 to 2043); ROC 72 is 1983, the last year of period 6
// (1964 to 1983). A chosen period overrides the year's: in period 3 艮's plates start from 6
// (乾's palace, where 乾 replaces with 6) and 9 (離's, where 午 replaces with 9), so its
// replacement chart is the ordinary one.
TEST_P(ChartTitle, NamesYearSittingFacingPeriodAndReplacement) {
  EXPECT_EQ(chartTitle(loshu::CastChart(GetParam().choice)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ChartTitle,
    testing::Values(Titled{{113, "丙", {}}, "民國113年 坐丙向壬 九運"},
                    Titled{{72, "子", {}}, "民國72年 坐子向午 六運"},
                    Titled{{73, "乾", {}}, "民國73年 坐乾向巽 七運"},
                    Titled{{100, "艮", {3, true}}, "民國100年 坐艮向坤 三運 替卦同下卦"},
                    Titled{{100, "子", {}}, "民國100年 坐子向午 八運"},
                    Titled{{100, "子", {0, true}}, "民國100年 坐子向午 八運 替卦"}));

}  // namespace
