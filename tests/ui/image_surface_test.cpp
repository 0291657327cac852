/*
 * Checks the drawing rules of ImageSurface that the chart relies on: which edge pixels a fill or a
 * line covers, where the pen rests after a line, how text hides what lies under it, which colour,
 * size and face text uses, and how a picture is scaled and kept. Each fixture test gets a new 40 x
 * 40 picture at scale 1 that starts all white, with a black pen. The font tests measure ChartFont
 * on a small picture at 96 dpi. The last tests show that device pixels grow with the scale factor
 * while drawing coordinates stay the same, and that Fit keeps the picture unless its size changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QTextLayout>

#include "ChartFont.h"
#include "ChartImage.h"
#include "ImageSurface.h"
#include "LoPan.h"
#include "Pixels.h"

namespace {

using pixels::IsBlack;
using pixels::IsWhite;

// Reads the picture anew on each call, so every check sees everything drawn before it.
QColor At(ImageSurface& surface, int x, int y) { return surface.Picture().pixelColor(x, y); }

class ImageSurfaceRules : public testing::Test {
 protected:
  ImageSurfaceRules() { surface.Fit(QSize(40, 40), 1.0); }
  ImageSurface surface{Qt::black};
};

// FillRect takes left, top, right and bottom: (2, 3, 6, 8) paints x 2 to 5 and y 3 to 7, so (5, 7)
// is red while (6, 7) and (5, 8) stay white.
TEST_F(ImageSurfaceRules, AFillCoversItsLeftAndTopEdgesButNotItsRightAndBottom) {
  surface.SetBrushColor(kRed);
  surface.FillRect(2, 3, 6, 8);
  EXPECT_EQ(At(surface, 2, 3), QColor(Qt::red));
  EXPECT_EQ(At(surface, 5, 7), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(At(surface, 6, 7)));
  EXPECT_TRUE(IsWhite(At(surface, 5, 8)));
  EXPECT_TRUE(IsWhite(At(surface, 1, 3)));
  EXPECT_TRUE(IsWhite(At(surface, 2, 2)));
}

// The first rectangle has a right edge equal to its left and the second has right below left, so
// neither covers any pixel.
TEST_F(ImageSurfaceRules, AnEmptyOrInvertedFillDrawsNothing) {
  surface.SetBrushColor(kRed);
  surface.FillRect(5, 5, 5, 9);
  surface.FillRect(9, 9, 4, 4);
  EXPECT_TRUE(pixels::AllIn(surface.Picture(), surface.Picture().rect(), IsWhite));
}

// From (2, 5) to (10, 5) paints x 2 through 9; the next LineTo then starts at (10, 5) and paints
// that pixel.
TEST_F(ImageSurfaceRules, ALineCoversItsStartButNotItsEndAndThePenStaysOnTheEnd) {
  surface.MoveTo(2, 5);
  surface.LineTo(10, 5);
  EXPECT_TRUE(IsBlack(At(surface, 2, 5)));
  EXPECT_TRUE(IsBlack(At(surface, 9, 5)));
  EXPECT_TRUE(IsWhite(At(surface, 10, 5)));
  EXPECT_TRUE(IsWhite(At(surface, 1, 5)));
  surface.LineTo(10, 12);  // from the pen, where the last line ended
  EXPECT_TRUE(IsBlack(At(surface, 10, 5)));
  EXPECT_TRUE(IsBlack(At(surface, 10, 11)));
  EXPECT_TRUE(IsWhite(At(surface, 10, 12)));
  EXPECT_TRUE(IsWhite(At(surface, 11, 8)));  // one pixel wide
  EXPECT_TRUE(IsWhite(At(surface, 9, 8)));
}

// A text's character cells are filled with the brush colour first: a line under them is
// hidden, and a line drawn afterwards crosses the text.
TEST_F(ImageSurfaceRules, ATextHidesEarlierLinesAndLaterLinesCrossIt) {
  const QColor background(200, 255, 200);
  surface.MoveTo(0, 15);
  surface.LineTo(40, 15);
  surface.SetBrushColor(Color{200, 255, 200});
  // The cell's top-left corner is (5, 14), so it covers the line at y 15 from x 5 rightward, but
  // not x 4.
  surface.TextAt(5, 14, "8");
  EXPECT_EQ(At(surface, 5, 15), background);  // the cell's top-left corner
  EXPECT_TRUE(IsBlack(At(surface, 4, 15)));   // left of the cell the line still shows
  EXPECT_EQ(At(surface, 5, 14), background);
  EXPECT_TRUE(IsWhite(At(surface, 5, 13)));
  EXPECT_TRUE(IsWhite(At(surface, 4, 14)));
  surface.MoveTo(0, 16);
  surface.LineTo(40, 16);
  EXPECT_TRUE(IsBlack(At(surface, 6, 16)));
}

TEST_F(ImageSurfaceRules, TextComesOutInTheFontColor) {
  const Color green{0, 160, 0};
  surface.SetFontColor(green);
  EXPECT_EQ(surface.FontColor(), green);
  surface.TextAt(2, 2, "中");
  // The ranges allow for antialiased edges, so any strongly green pixel in the glyph's area is
  // enough.
  EXPECT_TRUE(pixels::AnyIn(surface.Picture(), QRect(2, 2, 12, 16), [](QColor c) {
    return c.green() > 120 && c.red() < 60 && c.blue() < 60;
  }));
}

TEST_F(ImageSurfaceRules, LinesOfAnyDirectionLeaveTheirEndPointUndrawn) {
  surface.MoveTo(20, 30);
  surface.LineTo(12, 30);  // leftward
  EXPECT_TRUE(IsBlack(At(surface, 20, 30)));
  EXPECT_TRUE(IsBlack(At(surface, 13, 30)));
  EXPECT_TRUE(IsWhite(At(surface, 12, 30)));
  surface.LineTo(12, 22);  // upward
  EXPECT_TRUE(IsBlack(At(surface, 12, 30)));
  EXPECT_TRUE(IsBlack(At(surface, 12, 23)));
  EXPECT_TRUE(IsWhite(At(surface, 12, 22)));
  surface.LineTo(20, 30);  // diagonal
  EXPECT_TRUE(IsBlack(At(surface, 12, 22)));
  EXPECT_TRUE(IsBlack(At(surface, 16, 26)));
  EXPECT_TRUE(IsBlack(At(surface, 19, 29)));
  surface.MoveTo(5, 5);
  surface.LineTo(5, 5);  // a line of no length draws nothing
  EXPECT_TRUE(IsWhite(At(surface, 5, 5)));
}

TEST(ImageSurfaceFont, StartsInTheWindowTextColorAtEightPoints) {
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  // The surface is built with the palette's window text colour, and its font colour starts as that
  // colour's red, green and blue.
  const ImageSurface surface(windowText);
  EXPECT_EQ(surface.FontColor(), (Color{static_cast<std::uint8_t>(windowText.red()),
                                        static_cast<std::uint8_t>(windowText.green()),
                                        static_cast<std::uint8_t>(windowText.blue())}));
  EXPECT_EQ(surface.FontSize(), 8);
  // The window's picture is made that way.
  ChartImage image(nullptr);
  // The window's chart picture starts with the same font colour as a surface built from the
  // palette.
  EXPECT_EQ(image.surface().FontColor(), surface.FontColor());
}

// The 96-dpi picture the chart's font is measured on.
QImage PictureAt96Dpi() {
  ImageSurface surface(Qt::black);
  surface.Fit(QSize(8, 8), 1.0);
  return surface.Picture();
}

TEST(ImageSurfaceFont, IsElevenPixelsHighAt96Dpi) {
  QImage picture = PictureAt96Dpi();
  QPainter painter(&picture);
  painter.setFont(ChartFont());
  // Eight points at 96 dpi is 8 × 96 / 72 ≈ 10.7 pixels, which rounds to 11.
  EXPECT_EQ(painter.fontInfo().pixelSize(), 11);
  EXPECT_EQ(painter.fontInfo().pointSize(), 8);
  EXPECT_EQ(painter.fontInfo().weight(), QFont::Normal);
  EXPECT_FALSE(painter.fontInfo().italic());
}

// Every character the program shows must come from the Traditional Chinese face, with a real
// glyph: under a C locale the system's own fallback would take the Japanese forms.
TEST(ImageSurfaceFont, ChineseTextIsDrawnWithTheTraditionalChineseFace) {
  const QImage picture = PictureAt96Dpi();
  const QString everything = QStringLiteral(
      "坎坤震巽中乾兌艮離一二三四五六七八九年份坐山挨星"
      "壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥");
  QTextLayout layout(everything, ChartFont(), &picture);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_FALSE(runs.isEmpty());
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : runs) {
    EXPECT_EQ(run.rawFont().familyName(), QStringLiteral("Noto Sans CJK TC"));
    // Glyph index 0 is a font's missing-glyph placeholder, so any 0 means the face cannot draw
    // that character.
    for (quint32 index : run.glyphIndexes()) EXPECT_NE(index, 0u) << "a character has no glyph";
    glyphs += run.glyphIndexes().size();
  }
  // Each of these characters is one UTF-16 unit and should be one glyph, so the totals match only
  // if no character is split or dropped.
  EXPECT_EQ(glyphs, everything.size());
}

// On a high-DPI screen the picture has more pixels but the chart keeps its coordinates.
TEST(ImageSurfaceDensity, APictureAtTwiceTheDensityKeepsTheCoordinates) {
  ImageSurface surface(Qt::black);
  // At scale 2 the picture has 100 × 80 pixels; the line at y 10 from x 0 to 25 covers device rows
  // 20 and 21 and columns 0 to 49.
  surface.Fit(QSize(50, 40), 2.0);
  surface.MoveTo(0, 10);
  surface.LineTo(25, 10);
  const QImage& picture = surface.Picture();
  EXPECT_EQ(picture.size(), QSize(100, 80));
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_TRUE(IsBlack(picture.pixelColor(0, 20)));
  EXPECT_TRUE(IsBlack(picture.pixelColor(49, 21)));
  EXPECT_TRUE(IsWhite(picture.pixelColor(50, 20)));
  EXPECT_TRUE(IsWhite(picture.pixelColor(10, 19)));
}

TEST(ImageSurfaceSize, FittingAgainStartsAWhitePictureOnlyWhenTheSizeChanges) {
  ImageSurface surface(Qt::black);
  EXPECT_FALSE(surface.HasPicture());
  surface.Fit(QSize(30, 30), 1.0);
  surface.MoveTo(0, 0);
  surface.LineTo(30, 0);
  surface.Fit(QSize(30, 30), 1.0);
  EXPECT_TRUE(IsBlack(At(surface, 5, 0))) << "same size: the picture is kept";
  surface.Fit(QSize(20, 30), 1.0);
  EXPECT_EQ(surface.Picture().size(), QSize(20, 30));
  EXPECT_TRUE(pixels::AllIn(surface.Picture(), surface.Picture().rect(), IsWhite));
  // A zero size drops the picture, and the drawing calls after it must then do nothing.
  surface.Fit(QSize(0, 0), 1.0);
  EXPECT_FALSE(surface.HasPicture());
  surface.LineTo(10, 10);  // nothing to draw on, and nothing breaks
  surface.TextAt(1, 1, "8");
  surface.FillRect(0, 0, 5, 5);
  EXPECT_FALSE(surface.HasPicture());
}

}  // namespace
