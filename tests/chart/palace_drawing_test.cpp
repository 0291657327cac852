#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LoPan.h"
#include "RecordingSurface.h"

namespace {

using namespace loshu;

using Ops = std::vector<std::string>;

// The chart for ROC 113 sitting "丙", flown, on a recording surface.
class PalaceDrawing : public testing::Test {
 protected:
  Ops DrawPalace(int palaceNo, int cellSize) {
    TLoPan chart("丙", 113, cellSize, surface);
    chart.FlyMountainStars();
    chart.FlyFacingStars();
    surface.ops.clear();
    chart.Palaces[palaceNo].Draw();
    return surface.ops;
  }

  RecordingSurface surface;
};

TEST_F(PalaceDrawing, AtTheDesignedCellSize) {
  EXPECT_EQ(DrawPalace(1, 157), (Ops{
                                    "move 157,314",
                                    "line 157,314 -> 314,314",
                                    "line 314,314 -> 314,471",
                                    "line 314,471 -> 157,471",
                                    "text '五' at 251,408 blue",
                                    "text '坎' at 211,408 black",
                                    "text '8' at 211,368 red",
                                    "text '1' at 172,446 black",
                                    "text '9' at 172,407 black",
                                    "text '8' at 172,368 black",
                                    "text '7' at 172,329 black",
                                    "text '6' at 211,329 black",
                                    "text '5' at 250,329 black",
                                    "text '4' at 289,329 black",
                                    "text '3' at 289,368 black",
                                    "text '2' at 289,407 black",
                                    "text '1' at 289,446 black",
                                    "text '9' at 250,446 black",
                                    "text '8' at 211,446 black",
                                    "text '8 1' at 251,368 navy",
                                }));
  EXPECT_EQ(surface.FontColor(), kBlack);
}

TEST_F(PalaceDrawing, CentrePalaceShowsTheYearsOwnStars) {
  const Ops ops = DrawPalace(5, 157);
  const Ops texts(ops.begin() + 4, ops.end());
  EXPECT_EQ(texts, (Ops{
                       "text '九' at 251,251 blue",
                       "text '中' at 211,251 black",
                       "text '3' at 211,211 red",
                       "text '5' at 172,289 black",
                       "text '4' at 172,250 black",
                       "text '3' at 172,211 black",
                       "text '2' at 172,172 black",
                       "text '1' at 211,172 black",
                       "text '9' at 250,172 black",
                       "text '8' at 289,172 black",
                       "text '7' at 289,211 black",
                       "text '6' at 289,250 black",
                       "text '5' at 289,289 black",
                       "text '4' at 250,289 black",
                       "text '3' at 211,289 black",
                       "text '4 5' at 251,211 navy",
                   }));
}

// With cells of 12 pixels the outer places start half a font size before the cell, and the
// truncation goes toward zero: -2.5 gives -2, not -3. Nothing is clipped to the cell.
TEST_F(PalaceDrawing, TinyCellsTruncateTowardZero) {
  EXPECT_EQ(DrawPalace(4, 12), (Ops{
                                   "move 0,0",
                                   "line 0,0 -> 12,0",
                                   "line 12,0 -> 12,12",
                                   "line 12,12 -> 0,12",
                                   "text '八' at 3,3 blue",
                                   "text '巽' at 0,3 black",
                                   "text '2' at 0,0 red",
                                   "text '4' at -2,7 black",
                                   "text '3' at -2,4 black",
                                   "text '2' at -2,1 black",
                                   "text '1' at -2,-2 black",
                                   "text '9' at 1,-2 black",
                                   "text '8' at 4,-2 black",
                                   "text '7' at 7,-2 black",
                                   "text '6' at 7,1 black",
                                   "text '5' at 7,4 black",
                                   "text '4' at 7,7 black",
                                   "text '3' at 4,7 black",
                                   "text '2' at 1,7 black",
                                   "text '5 4' at 3,0 navy",
                               }));
}

// The name and the month stars come out in whatever colour the surface's font has, and each
// coloured text gives that colour back.
TEST_F(PalaceDrawing, PlainTextsKeepTheSurfacesOwnFontColor) {
  const Color own{10, 20, 30};
  surface.SetFontColor(own);
  const Ops ops = DrawPalace(9, 157);
  EXPECT_EQ(surface.FontColor(), own);
  EXPECT_EQ(ops[5], "text '離' at 211,94 rgb(10,20,30)");
  EXPECT_EQ(ops[7], "text '9' at 172,132 rgb(10,20,30)");
  EXPECT_EQ(ops.back(), "text '9 9' at 251,54 navy");
}

// The font's size moves every text: s = 12 backs each off two pixels more than s = 8.
TEST(PalaceDrawingFont, TextsBackOffByHalfTheFontSize) {
  RecordingSurface surface(12);
  const TPalaces chart(113, 157, surface);
  chart.Palaces[4].Draw();
  EXPECT_EQ(surface.ops[4], "text '八' at 92,92 blue");
  EXPECT_EQ(surface.ops[6], "text '2' at 52,52 red");
  EXPECT_EQ(surface.ops[7], "text '4' at 13,130 black");
}

struct OutOfRange {
  int TPalace::*field;
  int value;
  const char* missing;  // the text that must not be drawn
};

void PrintTo(const OutOfRange& c, std::ostream* os) {
  *os << "value " << c.value << " without " << c.missing;
}

class OutOfRangeValues : public testing::TestWithParam<OutOfRange> {};

// Only the trigram and the period numeral come from tables; a number outside 1 to 9 draws
// nothing for them, while every star written as digits is drawn whatever it holds.
TEST_P(OutOfRangeValues, DrawNoTableText) {
  RecordingSurface surface;
  TPalaces chart(113, 157, surface);
  TPalace& palace = chart.Palaces[1];
  palace.*GetParam().field = GetParam().value;
  palace.Draw();
  for (const std::string& op : surface.ops)
    EXPECT_EQ(op.find(GetParam().missing), std::string::npos) << op;
  EXPECT_EQ(surface.ops.size(), 19u);  // one text fewer than the 20 operations of a palace
}

INSTANTIATE_TEST_SUITE_P(Values, OutOfRangeValues,
                         testing::Values(OutOfRange{&TPalace::PeriodStar, 0, "blue"},
                                         OutOfRange{&TPalace::PeriodStar, 10, "blue"},
                                         OutOfRange{&TPalace::PalaceNo, 0, "坎"},
                                         OutOfRange{&TPalace::PalaceNo, 10, "坎"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PalaceDrawingDigits, StarsOutsideOneToNineAreStillWrittenInDecimal) {
  RecordingSurface surface;
  TPalaces chart(113, 157, surface);
  TPalace& palace = chart.Palaces[1];
  palace.YearStar = 12;
  palace.MountainStar = 0;
  palace.FacingStar = -3;
  palace.Draw();
  EXPECT_EQ(surface.ops[6], "text '12' at 211,368 red");
  EXPECT_EQ(surface.ops.back(), "text '0 -3' at 251,368 navy");
}

}  // namespace
