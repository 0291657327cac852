#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <ostream>

#include "ChartExport.h"
#include "Outputs.h"
#include "Pdf.h"

namespace {

// A chart and what every format says of it: its heading, and its reading. ROC 113 = 2024 and
// ROC 115 = 2026 are in period 9, ROC 100 = 2011 in period 8. The gates do not change with 替卦:
// facing 午 in period 8, 巽's 7 flies backward by 酉 and puts 8 back; facing 酉 in period 9,
// 乾's 1 flies backward by 子 and puts 9 back. Period 8 facing 午 with both 8s there is 真打劫.
// A building of period 8 looked at in ROC 115 has 巽 usable in 八運 only, and the reading says so.
struct Said {
  loshu::ChartChoice choice;
  const char* facing;
  int period;
  const char* heading;
  const char* reading;
};

void PrintTo(const Said& c, std::ostream* os) { *os << c.heading; }

const Said kCharts[]{
    {{113, "丙", {}}, "壬", 9, "民國113年 坐丙向壬 九運", "九運 雙星到坐 向星伏吟"},
    {{100, "子", {0, true}},
     "午",
     8,
     "民國100年 坐子向午 八運 替卦",
     "八運 替卦 向星合十 正城門巽"},
    {{113, "卯", {0, true}},
     "酉",
     9,
     "民國113年 坐卯向酉 九運 替卦同下卦",
     "九運 替卦同下卦 雙星到坐 副城門乾"},
    {{115, "子", {8, false}},
     "午",
     8,
     "民國115年 坐子向午 八運",
     "八運 雙星到向 真打劫 正城門巽（八運）"},
};

// Every format written through its row of the table, for a few charts: each says the one
// heading where it says one, and draws the picture the window shows.
class EveryFormat : public testing::TestWithParam<Said> {
 protected:
  QByteArray Written(OutputFormat format) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QString failure =
        outputOf(format).write(out, loshu::ChartSeries::Of(GetParam().choice), kSize);
    EXPECT_EQ(failure, QString());
    return out.data();
  }
  const QSize kSize{472, 471};
};

TEST_P(EveryFormat, PngIsTheWindowsPicture) {
  const QImage png = QImage::fromData(Written(OutputFormat::Png), "PNG");
  EXPECT_EQ(
      png.convertToFormat(QImage::Format_RGB32),
      chartImage(loshu::CastChart(GetParam().choice), kSize).convertToFormat(QImage::Format_RGB32));
}

TEST_P(EveryFormat, SvgIsTitledWithTheHeading) {
  const QByteArray svg = Written(OutputFormat::Svg);
  EXPECT_TRUE(svg.contains(QByteArray("<title>") + GetParam().heading + "</title>"));
}

TEST_P(EveryFormat, PdfPageIsTitledWithTheHeading) {
  const QByteArray pdf = Written(OutputFormat::Pdf);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.pdf"));
  ASSERT_TRUE(SavedAs(pdf, path));
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.front().contains(QString::fromUtf8(GetParam().heading)))
      << pages.front().toStdString();
}

TEST_P(EveryFormat, JsonKeepsItsNames) {
  const QByteArray line = Written(OutputFormat::Json);
  ASSERT_TRUE(line.endsWith('\n'));
  EXPECT_EQ(line.count('\n'), 1);
  const QJsonObject chart = QJsonDocument::fromJson(line).object();
  EXPECT_EQ(chart.value(QLatin1String("year")).toInt(), GetParam().choice.year);
  EXPECT_EQ(chart.value(QLatin1String("sitting")).toString().toStdString(),
            GetParam().choice.sitting);
  EXPECT_EQ(chart.value(QLatin1String("facing")).toString(), QString::fromUtf8(GetParam().facing));
  EXPECT_EQ(chart.value(QLatin1String("period")).toInt(), GetParam().period);
  EXPECT_EQ(chart.value(QLatin1String("replacement")).toBool(),
            GetParam().choice.options.replacement);
  EXPECT_EQ(chart.value(QLatin1String("palaces")).toArray().size(), 9);
}

TEST_P(EveryFormat, TextStartsWithTheHeadingAndTheReading) {
  const QStringList lines = QString::fromUtf8(Written(OutputFormat::Text)).split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QString::fromUtf8(GetParam().heading));
  EXPECT_EQ(lines[1], QString::fromUtf8(GetParam().reading));
  EXPECT_TRUE(lines[2].startsWith(QLatin1Char('+')));
}

INSTANTIATE_TEST_SUITE_P(Charts, EveryFormat, testing::ValuesIn(kCharts));

struct Saved {
  const char* typed;
  const char* filter;
  const char* path;
  OutputFormat format;
};

void PrintTo(const Saved& c, std::ostream* os) { *os << c.typed << " as " << c.filter; }

class SaveDialog : public testing::TestWithParam<Saved> {};

TEST_P(SaveDialog, TakesTheFormatFromATypedSuffixFirst) {
  const SaveTarget target =
      saveTarget(QString::fromUtf8(GetParam().typed), QString::fromUtf8(GetParam().filter));
  EXPECT_EQ(target.path, QString::fromUtf8(GetParam().path));
  ASSERT_NE(target.kind, nullptr);
  EXPECT_EQ(target.kind->format, GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveDialog,
    testing::Values(Saved{"chart.svg", "PNG (*.png)", "chart.svg", OutputFormat::Svg},
                    Saved{"chart.PDF", "PNG (*.png)", "chart.PDF", OutputFormat::Pdf},
                    Saved{"chart", "SVG (*.svg)", "chart.svg", OutputFormat::Svg},
                    Saved{"chart.png", "PDF (*.pdf)", "chart.png", OutputFormat::Png},
                    // Only what the dialog offers: a .json name is saved as the type chosen.
                    Saved{"chart.json", "PDF (*.pdf)", "chart.json.pdf", OutputFormat::Pdf},
                    Saved{"v1.2/chart", "PNG (*.png)", "v1.2/chart.png", OutputFormat::Png},
                    Saved{"chart", "", "chart.png", OutputFormat::Png}));

}  // namespace
