#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QPalette>
#include <QTimeZone>
#include <ostream>

#include "ChartExport.h"
#include "ChartImage.h"
#include "Colors.h"
#include "mainform.h"

namespace {

struct Chart {
  int year;
  const char* sitting;
  QSize size;
};

std::ostream& operator<<(std::ostream& out, const Chart& c) {
  return out << c.year << ' ' << c.sitting << ' ' << c.size.width() << 'x' << c.size.height();
}

// The window's picture of a chart: the window opened on a day of `year`, the mountain picked
// from its list and its image given `size`, then redrawn.
QImage WindowPicture(const Chart& chart) {
  const QTimeZone taipei(QByteArrayLiteral("Asia/Taipei"));
  TForm1 form(QDateTime(QDate(1911 + chart.year, 6, 1), QTime(12, 0), taipei), taipei);
  auto* cm = form.findChild<QComboBox*>(QStringLiteral("cm"));
  auto* p2 = form.findChild<ChartImage*>(QStringLiteral("p2"));
  EXPECT_TRUE(cm && p2);
  if (!cm || !p2) return {};
  cm->setCurrentText(QString::fromUtf8(chart.sitting));
  // The menu bar (22), the top panel (41), the image's bevel (2) and the reading (22).
  form.resize(chart.size + QSize(2, 87));
  form.show();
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
  ASSERT_EQ(writePng(png, loshu::CastChart({chart.year, chart.sitting, {}}), chart.size),
            QString());
  const QImage written = QImage::fromData(png.data(), "PNG");
  const QImage shown = WindowPicture(chart);
  ASSERT_FALSE(written.isNull());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(written.size(), chart.size);
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  // It tells viewers the picture is meant at 96 pixels per inch.
  EXPECT_NEAR(written.dotsPerMeterX() * 0.0254, 96, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Charts, PngOfTheWindowsPicture,
                         testing::Values(Chart{113, "丙", QSize(472, 471)},
                                         Chart{100, "艮", QSize(800, 600)},
                                         Chart{61, "子", QSize(448, 555)}));

TEST(ChartImagePicture, StartsInTheWindowTextColor) {
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  ChartImage image(nullptr);
  EXPECT_EQ(image.picture().surface().FontColor(), toChartColor(windowText));
}

}  // namespace
