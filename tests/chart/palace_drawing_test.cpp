#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CastChart.h"
#include "LoPan.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

using Ops = std::vector<std::string>;

// How many of the recorded operations are exactly `op`.
long CountOf(const Ops& ops, const std::string& op) {
  return std::count(ops.begin(), ops.end(), op);
}

// The operations that draw texts, in their order.
Ops TextsOf(const Ops& ops) {
  Ops texts;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(texts),
               [](const std::string& op) { return op.rfind("text ", 0) == 0; });
  return texts;
}

// The chart for ROC 113 sitting "丙", redrawn on a recording surface in a square picture of
// three cells a side, so the grid starts at the top left.
class PalaceDrawing : public testing::Test {
 protected:
  Ops DrawPalace(int palaceNo, int cellSize) {
    const TLoPan chart = Redraw(surface, CastChart({113, "丙", {}}), 3 * cellSize, 3 * cellSize);
    surface.ops.clear();
    chart.Palaces[palaceNo].Draw(surface);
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
  EXPECT_EQ(TextsOf(DrawPalace(5, 157)), (Ops{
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

// With c = 159 the quarters no longer add up: a = trunc(159/8 - 4) = 15, q1 = trunc(39.75) = 39,
// q2 = trunc(79.5) = 79 (not 2 q1 = 78) and q3 = trunc(477/4) = 119 (not 3 q1 = 117). The inner
// places are trunc(39.75 + 19.875 - 4) = 55 and trunc(79.5 + 19.875 - 4) = 95. Palace 1 has its
// cell at (159, 318), so the month stars start from (174, 333).
TEST_F(PalaceDrawing, QuartersOfACellThatFourDoesNotDivideAreEachTruncated) {
  EXPECT_EQ(DrawPalace(1, 159), (Ops{
                                    "move 159,318",
                                    "line 159,318 -> 318,318",
                                    "line 318,318 -> 318,477",
                                    "line 318,477 -> 159,477",
                                    "text '五' at 254,413 blue",
                                    "text '坎' at 214,413 black",
                                    "text '8' at 214,373 red",
                                    "text '1' at 174,452 black",
                                    "text '9' at 174,412 black",
                                    "text '8' at 174,372 black",
                                    "text '7' at 174,333 black",
                                    "text '6' at 213,333 black",
                                    "text '5' at 253,333 black",
                                    "text '4' at 293,333 black",
                                    "text '3' at 293,372 black",
                                    "text '2' at 293,412 black",
                                    "text '1' at 293,452 black",
                                    "text '9' at 253,452 black",
                                    "text '8' at 213,452 black",
                                    "text '8 1' at 254,373 navy",
                                }));
}

// 標示本月: the marked month's star stands on an amber tint in every palace, and the brush
// goes back to white after it; nothing else of the drawing changes. ROC 113's first month has
// 5 in the centre (113 = 3 x 37 + 2, and remainder 2 gives 5), so palace 1, five steps on in
// the forward flight, has 1 in month 1, and the months count down: month 11 (子月) holds 9, at
// the bottom row's third place from the left, (157 + 93, 314 + 132).
TEST_F(PalaceDrawing, TheMarkedMonthsStarStandsOnATintInEveryPalace) {
  const TLoPan plain = Redraw(surface, CastChart({113, "丙", {}}), 471, 471);
  const Ops unmarked = surface.ops;
  surface.ops.clear();
  const TLoPan marked =
      Redraw(surface, CastChart({113, "丙", ChartOptions{0, false, 11}}), 471, 471);
  const Ops& ops = surface.ops;

  EXPECT_EQ(CountOf(ops, "brush rgb(255,200,90)"), 9) << "one mark in each palace";
  const std::string palace1Month11 = "text '9' at 250,446 black";
  const auto at = std::find(ops.begin(), ops.end(), palace1Month11);
  ASSERT_NE(at, ops.end());
  ASSERT_TRUE(at != ops.begin() && at + 1 != ops.end());
  EXPECT_EQ(*(at - 1), "brush rgb(255,200,90)");
  EXPECT_EQ(*(at + 1), "brush white");
  // Every mark is one text between the tint and white, and that text is the palace's month 11
  // star at month 11's place; taking the brushes out leaves the unmarked drawing.
  Ops withoutMarks;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i] == "brush rgb(255,200,90)") {
      ASSERT_LT(i + 2, ops.size());
      EXPECT_EQ(ops[i + 2], "brush white");
      withoutMarks.push_back(ops[i + 1]);
      i += 2;
    } else {
      withoutMarks.push_back(ops[i]);
    }
  }
  EXPECT_EQ(withoutMarks, unmarked);
  for (const TPalace& palace : marked.Palaces) {
    EXPECT_EQ(palace.MarkedMonth, 11);
    EXPECT_EQ(palace.MonthStars[11], plain.Palaces[palace.PalaceNo].MonthStars[11]);
  }
  EXPECT_EQ(surface.FontColor(), kBlack);
}

// 標示流年煞 on 2026 (丙午): after the palaces, each palace the year's afflictions visit names
// them on a rose tint, in the year star's column (157 + 54 in a cell of 157 at 8 points) and
// across the cell's middle (78 − 4): 坎 has 歲破 and 三煞, 乾 二黑, 離 太歲 and 五黃, in palace
// order. The rest of the drawing is the plain one.
TEST_F(PalaceDrawing, TheYearsAfflictionsAreNamedInTheirPalacesAfterThePlainDrawing) {
  Redraw(surface, CastChart({115, "丙", {}}), 471, 471);
  Ops expected = surface.ops;
  surface.ops.clear();
  Redraw(surface, CastChart({115, "丙", ChartOptions{0, false, 0, true}}), 471, 471);
  for (const char* op :
       {"brush rgb(255,205,215)", "text '歲破 三煞' at 211,388 black", "brush rgb(255,205,215)",
        "text '二黑' at 368,388 black", "brush rgb(255,205,215)",
        "text '太歲 五黃' at 211,74 black", "brush white"}) {
    expected.push_back(op);
  }
  EXPECT_EQ(surface.ops, expected);
  EXPECT_EQ(surface.FontColor(), kBlack);
}

// Without a mark, or with a number that is no month, the drawing is exactly the plain one.
TEST_F(PalaceDrawing, WithoutAMarkTheDrawingIsUnchanged) {
  Redraw(surface, CastChart({113, "丙", {}}), 471, 471);
  const Ops plain = surface.ops;
  for (const int month : {0, 13, -1}) {
    surface.ops.clear();
    Redraw(surface, CastChart({113, "丙", ChartOptions{0, false, month}}), 471, 471);
    EXPECT_EQ(surface.ops, plain) << "month " << month;
  }
  EXPECT_EQ(CountOf(plain, "brush white"), 1) << "only the clearing of the picture";
}

// Each palace draws its own trigram, at (X + 54, Y + 94) of its cell, in the font's colour.
TEST_F(PalaceDrawing, EveryPalaceDrawsItsOwnTrigram) {
  struct Trigram {
    const char* name;
    int x, y;  // the cell's corner, south at the top
  };
  constexpr std::array<Trigram, 9> kTrigrams{{{"坎", 157, 314},
                                              {"坤", 314, 0},
                                              {"震", 0, 157},
                                              {"巽", 0, 0},
                                              {"中", 157, 157},
                                              {"乾", 314, 314},
                                              {"兌", 314, 157},
                                              {"艮", 0, 314},
                                              {"離", 157, 0}}};
  for (int palace = 1; palace <= 9; ++palace) {
    const Trigram& t = kTrigrams[static_cast<std::size_t>(palace - 1)];
    const Ops ops = DrawPalace(palace, 157);
    EXPECT_EQ(CountOf(ops, "text '" + std::string(t.name) + "' at " + std::to_string(t.x + 54) +
                               "," + std::to_string(t.y + 94) + " black"),
              1)
        << "palace " << palace;
  }
}

// The font's size is the surface's own: the redraw sets it, a palace only reads it.
TEST_F(PalaceDrawing, NeverSetsTheFontSize) {
  for (int palace = 1; palace <= 9; ++palace) {
    for (const std::string& op : DrawPalace(palace, 157)) {
      EXPECT_NE(op.rfind("font ", 0), 0u) << "palace " << palace << ": " << op;
    }
  }
  EXPECT_EQ(surface.FontSize(), 8);
}

// The name and the month stars come out in whatever colour the surface's font has, and each
// coloured text gives that colour back.
TEST_F(PalaceDrawing, PlainTextsKeepTheSurfacesOwnFontColor) {
  const Color own{10, 20, 30};
  surface.SetFontColor(own);
  const Ops ops = DrawPalace(9, 157);
  EXPECT_EQ(surface.FontColor(), own);
  EXPECT_EQ(CountOf(ops, "text '離' at 211,94 rgb(10,20,30)"), 1);
  EXPECT_EQ(CountOf(ops, "text '9' at 172,132 rgb(10,20,30)"), 1);  // month 1
  EXPECT_EQ(CountOf(ops, "text '9 9' at 251,54 navy"), 1);
  EXPECT_EQ(CountOf(ops, "text '四' at 251,94 blue"), 1);
  EXPECT_EQ(CountOf(ops, "text '7' at 211,54 red"), 1);
  // The trigram and the twelve month stars, and nothing else, in the surface's colour.
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                          [](const std::string& op) {
                            return op.size() > 14 &&
                                   op.compare(op.size() - 14, 14, " rgb(10,20,30)") == 0;
                          }),
            13);
}

// The font's size moves every text: s = 12 backs each off two pixels more than s = 8.
TEST(PalaceDrawingFont, TextsBackOffByHalfTheFontSize) {
  RecordingSurface surface(12);
  const TPalaces chart(113, 157);
  chart.Palaces[4].Draw(surface);
  EXPECT_EQ(CountOf(surface.ops, "text '八' at 92,92 blue"), 1);
  EXPECT_EQ(CountOf(surface.ops, "text '2' at 52,52 red"), 1);
  EXPECT_EQ(CountOf(surface.ops, "text '4' at 13,130 black"), 1);  // month 1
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
  TPalaces chart(113, 157);
  TPalace& palace = chart.Palaces[1];
  palace.*GetParam().field = GetParam().value;
  palace.Draw(surface);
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
  TPalaces chart(113, 157);
  TPalace& palace = chart.Palaces[1];
  palace.YearStar = 12;
  palace.MountainStar = 0;
  palace.FacingStar = -3;
  palace.Draw(surface);
  EXPECT_EQ(CountOf(surface.ops, "text '12' at 211,368 red"), 1);
  EXPECT_EQ(CountOf(surface.ops, "text '0 -3' at 251,368 navy"), 1);
}

// No palace draws its left side: at the designed 472 x 471 the grid stands at the picture's left
// edge, where the window's bevel closes it, and the redraw draws nothing more. Centred in a
// wider picture (600 x 471: cells of 157, the grid from x = (600 − 471) / 2 = 64), the redraw
// closes the left side itself, from the top corner down through the bottom one (y = 471).
TEST(Redraw, ClosesTheGridsLeftSideOnlyWhereItStandsOffThePicturesEdge) {
  const auto leftSides = [](int width, int height) {
    RecordingSurface surface;
    Redraw(surface, CastChart({113, "丙", {}}), width, height);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i + 1 < surface.ops.size(); ++i) {
      if (surface.ops[i].rfind("move ", 0) == 0 && surface.ops[i + 1].rfind("line ", 0) == 0) {
        const std::string& line = surface.ops[i + 1];
        const std::string from = line.substr(5, line.find(" ->") - 5);
        const std::string to = line.substr(line.find("-> ") + 3);
        if (from.substr(0, from.find(',')) == to.substr(0, to.find(','))) lines.push_back(line);
      }
    }
    return lines;
  };
  // The palaces' own vertical lines are their right sides, drawn on from their top sides, never
  // right after a move; only a left side is.
  EXPECT_TRUE(leftSides(472, 471).empty());
  EXPECT_EQ(leftSides(600, 471), std::vector<std::string>{"line 64,0 -> 64,472"});
}

// A cast chart is a plain value: a copy kept after its original is gone draws what a chart cast
// where it is drawn draws. Palace 1's frame and period numeral at the designed size are those of
// PalaceDrawing.AtTheDesignedCellSize.
CastChart CastAndReturnACopy() {
  const CastChart original({113, "丙", {}});
  return CastChart(original);
}

TEST(CastChartValue, ACopyKeptAfterItsOriginalIsGoneDrawsTheSame) {
  std::optional<CastChart> kept;
  {
    const CastChart original({113, "丙", {}});
    kept = original;
  }
  const CastChart returned = CastAndReturnACopy();
  RecordingSurface fresh;
  Redraw(fresh, CastChart({113, "丙", {}}), 471, 471);
  for (const CastChart* cast : {&std::as_const(*kept), &returned}) {
    RecordingSurface surface;
    Redraw(surface, *cast, 471, 471);
    EXPECT_EQ(surface.ops, fresh.ops);
  }
  // The clearing (brush, fill), the font, and the 20 operations of each of the nine palaces.
  EXPECT_EQ(fresh.ops.size(), 3u + 9u * 20u);
  EXPECT_EQ(CountOf(fresh.ops, "move 157,314"), 1);
  EXPECT_EQ(CountOf(fresh.ops, "text '五' at 251,408 blue"), 1);
}

// One cast drawn at two sizes: each redraw lays the chart out for its own picture and returns it
// so, and the cast itself stays as it was. At 944 x 600 a cell is 600 / 3 = 200 pixels and the
// grid stands (944 - 600) / 2 = 172 pixels from the left; the grid reads 4 9 2 / 3 5 7 / 8 1 6.
struct LaidOut {
  int palaceNo;
  int x;
  int y;
};

TEST(CastChartValue, OneCastDrawnAtTwoSizesIsLaidOutForEach) {
  const CastChart cast({113, "丙", {}});
  RecordingSurface designed;
  const TLoPan small = Redraw(designed, cast, 472, 471);
  RecordingSurface wide;
  const TLoPan large = Redraw(wide, cast, 944, 600);

  for (const auto& [palaceNo, x, y] :
       {LaidOut{4, 0, 0}, LaidOut{1, 157, 314}, LaidOut{6, 314, 314}}) {
    SCOPED_TRACE(palaceNo);
    EXPECT_EQ(small.Palaces[palaceNo].CellSize, 157);
    EXPECT_EQ(small.Palaces[palaceNo].X, x);
    EXPECT_EQ(small.Palaces[palaceNo].Y, y);
  }
  for (const auto& [palaceNo, x, y] :
       {LaidOut{4, 172, 0}, LaidOut{9, 372, 0}, LaidOut{1, 372, 400}, LaidOut{6, 572, 400}}) {
    SCOPED_TRACE(palaceNo);
    EXPECT_EQ(large.Palaces[palaceNo].CellSize, 200);
    EXPECT_EQ(large.Palaces[palaceNo].X, x);
    EXPECT_EQ(large.Palaces[palaceNo].Y, y);
  }
  // Palace 1's frame as drawn, at each size.
  EXPECT_EQ(CountOf(designed.ops, "line 157,314 -> 314,314"), 1);
  EXPECT_EQ(CountOf(wide.ops, "move 372,400"), 1);
  EXPECT_EQ(CountOf(wide.ops, "line 372,400 -> 572,400"), 1);
  EXPECT_EQ(CountOf(wide.ops, "font 10pt"), 1);  // 8 x 200 / 157, truncated
  // The stars are the cast's, and the cast has no cell until a redraw lays a copy out.
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    EXPECT_EQ(large.Palaces[palaceNo].FacingStar, cast.chart().Palaces[palaceNo].FacingStar);
    EXPECT_EQ(small.Palaces[palaceNo].MountainStar, cast.chart().Palaces[palaceNo].MountainStar);
    EXPECT_EQ(cast.chart().Palaces[palaceNo].CellSize, 0);
  }
}

}  // namespace
