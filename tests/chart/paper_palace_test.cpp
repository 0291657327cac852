#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "DigitTerms.h"
#include "LoPan.h"
#include "PaperPalace.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

// One text as the recording surface drew it, with the font it was drawn in.
struct DrawnText {
  std::string text;
  int x = 0;
  int y = 0;
  std::string color;
  int points = 0;
  bool bold = false;
};

// The texts of a recording, each with the size and weight in force when it was drawn.
std::vector<DrawnText> TextsOf(const std::vector<std::string>& ops, int startPoints) {
  std::vector<DrawnText> texts;
  int points = startPoints;
  bool bold = false;
  for (const std::string& op : ops) {
    if (op == "font bold") bold = true;
    if (op == "font regular") bold = false;
    if (op.rfind("font ", 0) == 0 && op.size() > 2 && op.compare(op.size() - 2, 2, "pt") == 0) {
      points = std::atoi(op.c_str() + 5);
    }
    if (op.rfind("text '", 0) != 0) continue;
    const std::size_t close = op.find("' at ");
    DrawnText text;
    text.text = op.substr(6, close - 6);
    std::istringstream rest(op.substr(close + 5));
    char comma = 0;
    rest >> text.x >> comma >> text.y >> text.color;
    text.points = points;
    text.bold = bold;
    texts.push_back(text);
  }
  return texts;
}

// ROC 113 sitting 丙 (period 9) drawn for paper in a square picture of three cells a side. Its
// 坎 palace, worked by hand: the period plate puts 5 there; the mountain plate flies 4 (離's
// period star) backward, 丙's counterpart 辰 being yin, so 8 lands in 坎; the facing plate
// flies 5 forward as 丙 is yang, so 1; the year's centre is 3, so 8 in 坎; the first month's
// centre is 5, so 1 in 坎's 寅月, counting down: 1 9 8 7 6 5 4 3 2 1 9 8.
class PaperPalaceTest : public testing::Test {
 protected:
  std::vector<DrawnText> DrawKan(int cellSize, const Wording& words = ChartTerms()) {
    const TLoPan chart = Redraw(surface, CastChart({113, "丙", {}}), 3 * cellSize, 3 * cellSize,
                                ChartTerms(), ChartStyle::Paper);
    surface.ops.clear();
    pointsBefore = surface.FontSize();
    DrawPaperPalace(surface, chart.Palaces[1], words);
    return TextsOf(surface.ops, pointsBefore);
  }

  RecordingSurface surface;
  int pointsBefore = 0;
};

TEST_F(PaperPalaceTest, TellsEachKindOfStarApartBySizeWeightAndPlace) {
  const std::vector<DrawnText> texts = DrawKan(157);
  ASSERT_EQ(texts.size(), 16u);
  const char* months[] = {"1", "9", "8", "7", "6", "5", "4", "3", "2", "1", "9", "8"};
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_EQ(texts[m].text, months[m]);
    EXPECT_EQ(texts[m].points, 9);
    EXPECT_FALSE(texts[m].bold);
    EXPECT_EQ(texts[m].color, "rgb(100,100,100)");
  }
  const DrawnText& mountain = texts[12];
  const DrawnText& facing = texts[13];
  const DrawnText& year = texts[14];
  const DrawnText& period = texts[15];
  EXPECT_EQ(mountain.text, "8");
  EXPECT_EQ(facing.text, "1");
  EXPECT_EQ(year.text, "8");
  EXPECT_EQ(period.text, "五");
  // The two main stars: bold, the largest, side by side a quarter of the cell apart.
  for (const DrawnText* main : {&mountain, &facing}) {
    EXPECT_TRUE(main->bold);
    EXPECT_EQ(main->color, "navy");
    EXPECT_GT(main->points, year.points);
  }
  EXPECT_EQ(mountain.y, facing.y);
  EXPECT_GE(facing.x - mountain.x, 157 / 4);
  // The year and period stars below them, regular, larger than the month stars.
  for (const DrawnText* minor : {&year, &period}) {
    EXPECT_FALSE(minor->bold);
    EXPECT_GT(minor->y, mountain.y);
    EXPECT_GT(minor->points, texts[0].points);
  }
  EXPECT_EQ(year.color, "red");
  EXPECT_EQ(period.color, "blue");
  EXPECT_LT(year.x, period.x);
  // Every text stands inside the cell (157, 314) to (314, 471).
  for (const DrawnText& text : texts) {
    EXPECT_GT(text.x, 157) << text.text;
    EXPECT_LT(text.x, 314) << text.text;
    EXPECT_GT(text.y, 314) << text.text;
    EXPECT_LT(text.y, 471) << text.text;
  }
}

// The period star is shown in the reader's words: 坎's 5 as the digit, in the numeral's colour,
// size and row, centred in its place as the numeral is, and so further right, being narrower.
TEST_F(PaperPalaceTest, DrawsThePeriodStarInTheReadersWords) {
  const DrawnText numeral = DrawKan(157).back();
  const DrawnText digit = DrawKan(157, DigitTerms()).back();
  EXPECT_EQ(numeral.text, "五");
  EXPECT_EQ(digit.text, "5");
  EXPECT_EQ(digit.color, "blue");
  EXPECT_EQ(digit.points, numeral.points);
  EXPECT_EQ(digit.y, numeral.y);
  EXPECT_GT(digit.x, numeral.x);
  EXPECT_LT(digit.x, 314);
}

// The year star is boxed: four lines closing a square round the middle of its place, drawn after
// the texts so that no text's cells hide them.
TEST_F(PaperPalaceTest, DrawsABoxRoundTheYearStar) {
  DrawKan(157);
  const std::vector<std::string>& ops = surface.ops;
  const auto lastText = std::find_if(
      ops.rbegin(), ops.rend(), [](const std::string& op) { return op.rfind("text ", 0) == 0; });
  std::vector<std::string> after;
  std::copy_if(lastText.base(), ops.end(), std::back_inserter(after), [](const std::string& op) {
    return op.rfind("move ", 0) == 0 || op.rfind("line ", 0) == 0;
  });
  // The year star's place: a quarter in from the cell's left and half down, middle
  // (157 + 157/8 + 157/4, 314 + 157/8 + 157/2) = (215.9, 412.1).
  int left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_GE(after.size(), 5u);
  ASSERT_EQ(std::sscanf(after[0].c_str(), "move %d,%d", &left, &top), 2) << after[0];
  ASSERT_EQ(std::sscanf(after[2].c_str(), "line %*d,%*d -> %d,%d", &right, &bottom), 2);
  EXPECT_EQ(after[1], "line " + std::to_string(left) + "," + std::to_string(top) + " -> " +
                          std::to_string(right) + "," + std::to_string(top));
  EXPECT_EQ(after[4], "line " + std::to_string(left) + "," + std::to_string(bottom) + " -> " +
                          std::to_string(left) + "," + std::to_string(top));
  EXPECT_EQ(right - left, bottom - top);
  EXPECT_NEAR((left + right) / 2.0, 215.9, 1.0);
  EXPECT_NEAR((top + bottom) / 2.0, 412.1, 1.0);
  // Wider than a digit at 12 points (about 9 pixels), narrower than a quarter of the cell.
  EXPECT_GT(right - left, 12);
  EXPECT_LT(right - left, 157 / 4);
}

TEST_F(PaperPalaceTest, GrowsWithTheCellAndLeavesTheFontAsItFoundIt) {
  struct Case {
    int cellSize;
    PaperPoints points;
  };
  // Never below the designed sizes; twice the cell, twice the size.
  const Case cases[] = {{100, {16, 12, 9}}, {157, {16, 12, 9}}, {314, {32, 24, 18}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cellSize);
    const PaperPoints points = PaperPointsFor(c.cellSize);
    EXPECT_EQ(points.main, c.points.main);
    EXPECT_EQ(points.minor, c.points.minor);
    EXPECT_EQ(points.month, c.points.month);
  }
  surface.SetFontColor(kBlack);
  DrawKan(314);
  EXPECT_EQ(surface.FontSize(), pointsBefore);
  EXPECT_FALSE(surface.FontBold());
  EXPECT_EQ(surface.FontColor(), kBlack);
}

// With a month marked (the current month on the window's chart), its star alone stands black on
// the amber tint, in every palace: 巳月 is month 4, the upper-left corner.
TEST_F(PaperPalaceTest, MarksTheMarkedMonthOnItsTint) {
  Redraw(surface, CastChart({113, "丙", ChartOptions{0, false, 4}}), 471, 471, ChartTerms(),
         ChartStyle::Paper);
  const std::vector<std::string>& ops = surface.ops;
  int marked = 0;
  for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
    if (ops[i] != "brush rgb(255,200,90)") continue;
    ++marked;
    const std::size_t text = static_cast<std::size_t>(
        std::find_if(ops.begin() + static_cast<long>(i), ops.end(),
                     [](const std::string& op) { return op.rfind("text ", 0) == 0; }) -
        ops.begin());
    ASSERT_LT(text, ops.size());
    EXPECT_NE(ops[text].find(" black"), std::string::npos) << ops[text];
  }
  EXPECT_EQ(marked, 9);
}

// The paper's palaces hold no trigram: the page names each palace outside the grid.
TEST_F(PaperPalaceTest, LeavesTheTrigramToThePage) {
  Redraw(surface, CastChart({113, "丙", {}}), 471, 471, ChartTerms(), ChartStyle::Paper);
  for (const std::string& op : surface.ops) {
    for (const char* trigram : {"坎", "坤", "震", "巽", "乾", "兌", "艮", "離"}) {
      EXPECT_EQ(op.find(trigram), std::string::npos) << op;
    }
  }
}

}  // namespace
