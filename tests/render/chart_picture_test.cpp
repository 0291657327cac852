#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "ChartPicture.h"
#include "Pixels.h"
#include "Redraw.h"
#include "TextBoxes.h"

namespace {

using namespace pixels;

// The whole chart for ROC 113 sitting "丙" drawn by the redraw on a picture of `size`. The
// picture is kept as `name` for a person to look at.
QImage Render(QSize size, const char* name) {
  ChartPicture picture;
  picture.fit(size, 1.0);
  picture.paint([&](loshu::ChartSurface& surface) {
    loshu::Redraw(surface, loshu::CastChart({113, "丙", {}}), size.width(), size.height());
  });
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(name));
  EXPECT_TRUE(picture.image().save(path));
  testing::Test::RecordProperty(name, path.toStdString());
  return picture.image();
}

class ChartRender : public testing::Test {
 protected:
  static void SetUpTestSuite() { picture = Render(QSize(472, 471), "chart-113-bing.png"); }
  static QImage picture;
};
QImage ChartRender::picture;

TEST_F(ChartRender, EveryPalaceShowsItsStarsInTheirColors) {
  for (const QPoint cell : textboxes::kCellCorners157) {
    SCOPED_TRACE(cell.x() * 10 + cell.y());
    const auto box = [&](const QRect& r) { return r.translated(cell); };
    EXPECT_TRUE(AnyIn(picture, box(textboxes::kYearStar), IsRed)) << "year star";
    EXPECT_TRUE(AnyIn(picture, box(textboxes::kPeriodNumeral), IsBlue)) << "period numeral";
    EXPECT_TRUE(AnyIn(picture, box(textboxes::kMountainFacing), IsNavy)) << "mountain, facing";
    EXPECT_TRUE(AnyIn(picture, box(textboxes::kTrigram), IsBlack)) << "trigram";
    EXPECT_TRUE(AnyIn(picture, box(textboxes::kFirstMonth), IsBlack)) << "month 1";
    // Nothing coloured where only black month stars stand.
    EXPECT_FALSE(AnyIn(picture, box(textboxes::kFourthMonth), IsRed));
    EXPECT_FALSE(AnyIn(picture, box(textboxes::kFourthMonth), IsBlue));
    // The middle of the cell, between the four inner texts, stays white.
    EXPECT_TRUE(AllIn(picture, box(QRect(70, 72, 20, 18)), IsWhite));
  }
}

// Lines at 0, 157 and 314 (the top sides) and the right sides at 157, 314 and 471; no palace
// draws its left side, so column 0 stays white but where the top sides start, and the bottom
// sides of the last row fall just below the picture.
TEST_F(ChartRender, FramesShowTopAndRightSidesOnly) {
  const std::set<int> topSides{0, 157, 314};
  for (int i = 0; i < 471; ++i) {
    ASSERT_TRUE(IsBlack(picture.pixelColor(i, 0))) << "top edge at x " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(471, i))) << "right edge at y " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(i, 157))) << "x " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(157, i))) << "y " << i;
    if (topSides.count(i) == 0) {
      ASSERT_TRUE(IsWhite(picture.pixelColor(0, i))) << "left edge at y " << i;
    }
  }
  EXPECT_TRUE(IsWhite(picture.pixelColor(100, 470)));
  EXPECT_TRUE(IsBlack(picture.pixelColor(314, 470)));
}

// Rows of the picture with any pixel of `is` in the box.
template <typename Is>
int InkRows(const QImage& image, const QRect& box, Is is) {
  int rows = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    rows += AnyIn(image, QRect(box.left(), y, box.width(), 1), is);
  return rows;
}

// About twice the designed size, in a wider picture: cells of 314 pixels, the texts twice as
// large (16 points), and the grid in the middle of the picture.
TEST(ChartRenderLarge, TextsGrowWithTheCellsAndTheChartStandsCentred) {
  const QImage designed = Render(QSize(472, 471), "chart-113-bing.png");
  const QImage large = Render(QSize(1100, 944), "chart-113-bing-large.png");
  const int cell = 314;
  const QPoint origin((1100 - 3 * cell) / 2, (944 - 3 * cell) / 2);  // (79, 1)
  EXPECT_TRUE(AllIn(large, QRect(0, 0, origin.x(), 944), IsWhite)) << "left of the chart";
  EXPECT_TRUE(AllIn(large, QRect(origin.x() + 3 * cell + 1, 0, 20, 944), IsWhite))
      << "right of the chart";
  for (int x = origin.x(); x < origin.x() + 3 * cell; ++x) {
    ASSERT_TRUE(IsBlack(large.pixelColor(x, origin.y()))) << "top frame at x " << x;
  }
  for (int y = origin.y(); y < origin.y() + 3 * cell; ++y) {
    ASSERT_TRUE(IsBlack(large.pixelColor(origin.x() + 3 * cell, y))) << "right frame at y " << y;
  }
  // The centre palace's red year star, twice as tall as at the designed size.
  const auto reddish = [](QColor c) { return c.red() - c.green() > 60; };
  const int small = InkRows(designed, QRect(157 + 40, 157 + 40, 40, 40), reddish);
  const int big =
      InkRows(large, QRect(origin.x() + cell + 80, origin.y() + cell + 80, 80, 80), reddish);
  EXPECT_GE(small, 7);
  EXPECT_GE(big, 2 * small - 3);
  EXPECT_LE(big, 2 * small + 3);
}

}  // namespace
