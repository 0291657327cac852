#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "CellSize.h"
#include "ImageSurface.h"
#include "LoPan.h"
#include "Pixels.h"

namespace {

using namespace pixels;

// The whole chart for ROC 113 sitting "丙" at the window's designed size, drawn the way the
// window draws it. The picture is kept as chart-113-bing.png for a person to look at.
class ChartRender : public testing::Test {
 protected:
  ChartRender() {
    surface.Fit(QSize(472, 471), 1.0);
    surface.SetBrushColor(kWhite);
    surface.FillRect(0, 0, 472, 471);
    chart.FlyMountainStars();
    chart.FlyFacingStars();
    for (const TPalace& palace : chart.Palaces) palace.Draw();
    picture = surface.Picture();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("chart-113-bing.png"));
    EXPECT_TRUE(picture.save(path));
    RecordProperty("picture", path.toStdString());
  }

  ImageSurface surface{Qt::black};
  TLoPan chart{"丙", 113, CellSizeFor(472, 471), surface};
  QImage picture;
};

TEST_F(ChartRender, EveryPalaceShowsItsStarsInTheirColors) {
  ASSERT_EQ(chart.Palaces[1].CellSize, 157);
  for (const TPalace& p : chart.Palaces) {
    SCOPED_TRACE(p.PalaceNo);
    EXPECT_TRUE(AnyIn(picture, QRect(p.X + 54, p.Y + 54, 8, 14), IsRed)) << "year star";
    EXPECT_TRUE(AnyIn(picture, QRect(p.X + 94, p.Y + 94, 12, 16), IsBlue)) << "period numeral";
    EXPECT_TRUE(AnyIn(picture, QRect(p.X + 94, p.Y + 54, 16, 14), IsNavy)) << "mountain, facing";
    EXPECT_TRUE(AnyIn(picture, QRect(p.X + 54, p.Y + 94, 12, 16), IsBlack)) << "trigram";
    EXPECT_TRUE(AnyIn(picture, QRect(p.X + 15, p.Y + 132, 8, 14), IsBlack)) << "month 1";
    // Nothing coloured where only black month stars stand.
    EXPECT_FALSE(AnyIn(picture, QRect(p.X + 15, p.Y + 15, 8, 14), IsRed));
    EXPECT_FALSE(AnyIn(picture, QRect(p.X + 15, p.Y + 15, 8, 14), IsBlue));
    // The middle of the cell, between the four inner texts, stays white.
    EXPECT_TRUE(AllIn(picture, QRect(p.X + 70, p.Y + 72, 20, 18), IsWhite));
  }
}

// Lines at 0, 157 and 314 (the top sides) and the right sides at 157, 314 and 471; no palace
// draws its left side, so column 0 stays white but where the top sides start, and the bottom
// sides of the last row fall just below the picture.
TEST_F(ChartRender, FramesShowTopAndRightSidesOnly) {
  for (int i = 0; i < 471; ++i) {
    ASSERT_TRUE(IsBlack(picture.pixelColor(i, 0))) << "top edge at x " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(471, i))) << "right edge at y " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(i, 157))) << "x " << i;
    ASSERT_TRUE(IsBlack(picture.pixelColor(157, i))) << "y " << i;
    const std::set<int> topSides{0, 157, 314};
    if (topSides.count(i) == 0) {
      ASSERT_TRUE(IsWhite(picture.pixelColor(0, i))) << "left edge at y " << i;
    }
  }
  EXPECT_TRUE(IsWhite(picture.pixelColor(100, 470)));
  EXPECT_TRUE(IsBlack(picture.pixelColor(314, 470)));
}

}  // namespace
