#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QTextLayout>
#include <functional>
#include <ostream>

#include "ChartFont.h"
#include "ChartPicture.h"
#include "Colors.h"
#include "DarkPalette.h"
#include "Pixels.h"
#include "Redraw.h"

namespace {

using loshu::ChartSurface;
using pixels::IsBlack;
using pixels::IsWhite;

// A small picture at 96 dpi, drawn on through the chart surface.
class PainterSurfaceRules : public testing::Test {
 protected:
  PainterSurfaceRules() { picture.fit(QSize(40, 40), 1.0); }

  void Draw(const std::function<void(ChartSurface&)>& draw) { picture.paint(draw); }
  QColor At(int x, int y) const { return picture.image().pixelColor(x, y); }

  ChartPicture picture;
};

TEST_F(PainterSurfaceRules, AFillCoversItsLeftAndTopEdgesButNotItsRightAndBottom) {
  Draw([](ChartSurface& s) {
    s.SetBrushColor(loshu::kRed);
    s.FillRect(2, 3, 6, 8);
  });
  EXPECT_EQ(At(2, 3), QColor(Qt::red));
  EXPECT_EQ(At(5, 7), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(At(6, 7)));
  EXPECT_TRUE(IsWhite(At(5, 8)));
  EXPECT_TRUE(IsWhite(At(1, 3)));
  EXPECT_TRUE(IsWhite(At(2, 2)));
}

TEST_F(PainterSurfaceRules, AnEmptyOrInvertedFillDrawsNothing) {
  Draw([](ChartSurface& s) {
    s.SetBrushColor(loshu::kRed);
    s.FillRect(5, 5, 5, 9);
    s.FillRect(9, 9, 4, 4);
  });
  EXPECT_TRUE(pixels::AllIn(picture.image(), picture.image().rect(), IsWhite));
}

// Each line from `from` to `to` covers its start and the pixels up to its end, never the end
// itself, in any direction; the pen then stands on the end.
struct LineCase {
  const char* name;
  QPoint from;
  QPoint to;
  QPoint lastCovered;
  QPoint outside;  // beside the line, or the end point
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineEndPoints : public PainterSurfaceRules, public testing::WithParamInterface<LineCase> {};

TEST_P(LineEndPoints, CoverTheStartButNotTheEnd) {
  const LineCase c = GetParam();
  Draw([&](ChartSurface& s) {
    s.MoveTo(c.from.x(), c.from.y());
    s.LineTo(c.to.x(), c.to.y());
  });
  EXPECT_TRUE(IsBlack(At(c.from.x(), c.from.y()))) << "start";
  EXPECT_TRUE(IsBlack(At(c.lastCovered.x(), c.lastCovered.y()))) << "last pixel";
  EXPECT_TRUE(IsWhite(At(c.to.x(), c.to.y()))) << "end";
  EXPECT_TRUE(IsWhite(At(c.outside.x(), c.outside.y()))) << "beside";
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineEndPoints,
    testing::Values(LineCase{"rightward", {2, 5}, {10, 5}, {9, 5}, {1, 5}},
                    LineCase{"downward", {10, 5}, {10, 12}, {10, 11}, {11, 8}},
                    LineCase{"leftward", {20, 30}, {12, 30}, {13, 30}, {16, 31}},
                    LineCase{"upward", {12, 30}, {12, 22}, {12, 23}, {13, 26}},
                    LineCase{"diagonal", {12, 22}, {20, 30}, {19, 29}, {20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterSurfaceRules, AFollowingLineStartsWhereThePenStands) {
  Draw([](ChartSurface& s) {
    s.MoveTo(2, 5);
    s.LineTo(10, 5);
    s.LineTo(10, 12);
    s.MoveTo(5, 20);
    s.LineTo(5, 20);  // a line of no length draws nothing
  });
  EXPECT_TRUE(IsBlack(At(10, 5))) << "the second line starts on the first one's end";
  EXPECT_TRUE(IsWhite(At(9, 8))) << "one pixel wide";
  EXPECT_TRUE(IsWhite(At(5, 20)));
}

// A text's character cells, its advance wide and the font's whole height high, are filled with
// the brush colour first: a line under any row of them is hidden, and a line drawn afterwards
// crosses the text.
TEST_F(PainterSurfaceRules, ATextHidesEarlierLinesUnderItsWholeBoxAndLaterLinesCrossIt) {
  const QColor background(200, 255, 200);
  const QFontMetrics metrics(chartFont(), &picture.image());
  const int height = metrics.height();
  ASSERT_GT(height, metrics.ascent()) << "a line high, its descent included";
  Draw([&](ChartSurface& s) {
    for (int y : {14, 15, 14 + height - 1, 14 + height}) {
      s.MoveTo(0, y);
      s.LineTo(40, y);
    }
    s.SetBrushColor(toChartColor(background));
    s.TextAt(5, 14, "8");
    s.MoveTo(0, 16);
    s.LineTo(40, 16);
  });
  EXPECT_EQ(At(5, 15), background) << "under the box's top row";
  EXPECT_EQ(At(5, 14 + height - 1), background) << "under the box's bottom row";
  EXPECT_TRUE(IsBlack(At(5, 14 + height))) << "below the box the line still shows";
  EXPECT_TRUE(IsBlack(At(4, 15))) << "left of the box the line still shows";
  EXPECT_TRUE(IsWhite(At(5, 13)));
  EXPECT_TRUE(IsBlack(At(6, 16))) << "a later line crosses the text";
}

TEST_F(PainterSurfaceRules, TextComesOutInTheFontColor) {
  const loshu::Color green{0, 160, 0};
  Draw([&](ChartSurface& s) {
    s.SetFontColor(green);
    EXPECT_EQ(s.FontColor(), green);
    s.TextAt(2, 2, "中");
  });
  EXPECT_TRUE(pixels::AnyIn(picture.image(), QRect(2, 2, 12, 16), [](QColor c) {
    return c.green() > 120 && c.red() < 60 && c.blue() < 60;
  }));
}

// The chart is white paper: its plain text starts black even where the desktop's theme writes
// light text on dark windows.
TEST(PainterSurfaceFont, StartsInBlackAtEightPointsWhateverTheTheme) {
  const DarkPalette dark;
  ChartPicture picture;
  EXPECT_EQ(picture.surface().FontColor(), loshu::kBlack);
  EXPECT_EQ(picture.surface().FontSize(), 8);
}

// The 96-dpi picture the chart's font is measured on.
QImage PictureAt96Dpi() {
  ChartPicture picture;
  picture.fit(QSize(8, 8), 1.0);
  return picture.image();
}

TEST(PainterSurfaceFont, IsElevenPixelsHighAt96Dpi) {
  QImage picture = PictureAt96Dpi();
  QPainter painter(&picture);
  painter.setFont(chartFont());
  EXPECT_EQ(painter.fontInfo().pixelSize(), 11);
  EXPECT_EQ(painter.fontInfo().pointSize(), 8);
  EXPECT_EQ(painter.fontInfo().weight(), QFont::Normal);
  EXPECT_FALSE(painter.fontInfo().italic());
}

// Every character the program shows must come from the Traditional Chinese face, with a real
// glyph: under a C locale the system's own fallback would take the Japanese forms.
TEST(PainterSurfaceFont, ChineseTextIsDrawnWithTheTraditionalChineseFace) {
  const QImage picture = PictureAt96Dpi();
  const QString everything = QStringLiteral(
      "坎坤震巽中乾兌艮離一二三四五六七八九年份坐山挨星"
      "壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥");
  QTextLayout layout(everything, chartFont(), &picture);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_FALSE(runs.isEmpty());
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : runs) {
    EXPECT_EQ(run.rawFont().familyName(), QStringLiteral("Noto Sans CJK TC"));
    for (quint32 index : run.glyphIndexes()) EXPECT_NE(index, 0u) << "a character has no glyph";
    glyphs += run.glyphIndexes().size();
  }
  EXPECT_EQ(glyphs, everything.size());
}

// A larger font size takes taller letters and a taller text box.
TEST(PainterSurfaceFont, ALargerSizeDrawsLargerText) {
  ChartPicture picture;
  picture.fit(QSize(60, 60), 1.0);
  const auto inkHeight = [&](int points) {
    picture.paint([&](ChartSurface& s) {
      loshu::ClearPicture(s, 60, 60);
      s.SetFontSize(points);
      s.SetBrushColor(loshu::kWhite);
      s.TextAt(0, 0, "8");
    });
    int rows = 0;
    for (int y = 0; y < 60; ++y) {
      rows += pixels::AnyIn(picture.image(), QRect(0, y, 60, 1),
                            [](QColor c) { return c.lightness() < 160; });
    }
    return rows;
  };
  const int at8 = inkHeight(8);
  const int at16 = inkHeight(16);
  EXPECT_GE(at8, 7);
  EXPECT_GE(at16, 2 * at8 - 3);
  EXPECT_LE(at16, 2 * at8 + 3);
}

// On a high-DPI screen the picture has more pixels but the chart keeps its coordinates, and
// every line is the same whole number of device pixels wide, round(ratio), on device pixels.
struct DensityCase {
  qreal ratio;
  int lineWidth;  // device pixels
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << "ratio " << c.ratio; }

class PainterSurfaceDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(PainterSurfaceDensity, LinesAreEquallyWideWholeDevicePixels) {
  const DensityCase c = GetParam();
  ChartPicture picture;
  picture.fit(QSize(100, 100), c.ratio);
  picture.paint([](ChartSurface& s) {
    for (int at = 1; at < 100; at += 7) {  // lines at every fraction of a device pixel
      s.MoveTo(0, at);
      s.LineTo(100, at);
      s.MoveTo(at, 0);
      s.LineTo(at, 100);
    }
  });
  const QImage& image = picture.image();
  EXPECT_EQ(image.size(), QSize(100, 100) * c.ratio);
  EXPECT_EQ(image.devicePixelRatio(), c.ratio);
  const auto runsAlong = [&](auto pixelAt, int length) {
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i < length; ++i) {
      if (IsBlack(pixelAt(i))) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    return runs;
  };
  // Down a column between the vertical lines, and along a row between the horizontal ones.
  const int between = static_cast<int>(5 * c.ratio);
  const std::vector<int> rows =
      runsAlong([&](int y) { return image.pixelColor(between, y); }, image.height());
  const std::vector<int> columns =
      runsAlong([&](int x) { return image.pixelColor(x, between); }, image.width());
  EXPECT_EQ(rows, std::vector<int>(rows.size(), c.lineWidth));
  EXPECT_EQ(columns, std::vector<int>(columns.size(), c.lineWidth));
  EXPECT_EQ(rows.size(), 14u);
  EXPECT_EQ(columns.size(), 14u);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PainterSurfaceDensity,
                         testing::Values(DensityCase{1.0, 1}, DensityCase{1.25, 1},
                                         DensityCase{1.5, 2}, DensityCase{1.75, 2},
                                         DensityCase{2.0, 2}, DensityCase{3.0, 3}),
                         [](const auto& info) {
                           return "x" + std::to_string(static_cast<int>(info.param.ratio * 100));
                         });

// Text is drawn at the picture's full resolution, not enlarged from a 96 dpi one: at twice the
// density a glyph has strokes one device pixel apart in detail, which an enlarged one lacks.
TEST(PainterSurfaceDensityText, TextIsDrawnAtFullResolution) {
  ChartPicture picture;
  picture.fit(QSize(30, 30), 2.0);
  picture.paint([](ChartSurface& s) { s.TextAt(2, 2, "中"); });
  const QImage& image = picture.image();
  bool oddEdge = false;  // an ink edge on an odd device column: impossible when enlarged 2x
  for (int y = 0; y < image.height() && !oddEdge; ++y) {
    for (int x = 1; x < image.width(); x += 2) {
      if (image.pixel(x, y) != image.pixel(x - 1, y)) {
        oddEdge = true;
        break;
      }
    }
  }
  EXPECT_TRUE(oddEdge);
}

TEST(ChartPictureSize, FittingAgainStartsAWhitePictureOnlyWhenSizeOrDensityChanges) {
  ChartPicture picture;
  EXPECT_TRUE(picture.isNull());
  const auto drawLine = [&] {
    picture.paint([](ChartSurface& s) {
      s.MoveTo(0, 0);
      s.LineTo(30, 0);
    });
  };
  picture.fit(QSize(30, 30), 1.0);
  drawLine();
  picture.fit(QSize(30, 30), 1.0);
  EXPECT_TRUE(IsBlack(picture.image().pixelColor(5, 0))) << "same size: the picture is kept";
  picture.fit(QSize(20, 30), 1.0);
  EXPECT_EQ(picture.image().size(), QSize(20, 30));
  EXPECT_TRUE(pixels::AllIn(picture.image(), picture.image().rect(), IsWhite));
  // The same pixels at another density: a fresh picture too.
  picture.fit(QSize(20, 20), 1.0);
  drawLine();
  picture.fit(QSize(10, 10), 2.0);
  EXPECT_EQ(picture.image().size(), QSize(20, 20));
  EXPECT_EQ(picture.image().devicePixelRatio(), 2.0);
  EXPECT_TRUE(pixels::AllIn(picture.image(), picture.image().rect(), IsWhite));
  picture.fit(QSize(0, 0), 1.0);
  EXPECT_TRUE(picture.isNull());
  picture.paint([](ChartSurface& s) {  // nothing to draw on, and nothing breaks
    s.LineTo(10, 10);
    s.TextAt(1, 1, "8");
    s.FillRect(0, 0, 5, 5);
  });
  EXPECT_TRUE(picture.isNull());
}

}  // namespace
