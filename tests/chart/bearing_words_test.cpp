#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Bearing.h"
#include "BearingWords.h"
#include "CastChart.h"
#include "ChartChoice.h"
#include "Formats.h"
#include "Patterns.h"

namespace {

using namespace loshu;

// A chart of ROC 115 (period 9) chosen by a sitting bearing, with 替卦 as the bearing calls for
// it unless a hand turned it on or off.
ChartChoice BySittingBearing(double degrees, std::optional<bool> byHand = std::nullopt) {
  ChartChoice choice(115);
  ChooseBearing(choice, *ReadSittingBearing(degrees));
  if (byHand) choice.options.replacement = *byHand;
  return choice;
}

struct ReadingCase {
  double sitting;
  std::optional<bool> byHand;
  std::string_view words;     // what the reading says between the period and the patterns
  std::string_view patterns;  // the patterns that end it
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << c.sitting << "° " << (c.byHand ? (*c.byHand ? "on by hand" : "off by hand") : "");
}

class BearingReadings : public testing::TestWithParam<ReadingCase> {};

// In period 9 the period stars by palace 1 to 9 are 5 6 7 8 9 1 2 3 4. Each chart below that
// uses 替卦 has a plate whose starting star is replaced by another (癸 sitting: the facing
// palace 離 holds 4, and 巽's third mountain 巳 gives 6; 子: 巽 gives 6 for 4; 艮: the sitting
// palace holds 3, and 震's middle mountain 卯 gives 2; 巽: it holds 8, and 艮 gives 7), so none
// is 替卦同下卦. The 卯 sitting is: its palace 震 holds 7, and 兌's middle mountain 酉 gives 7;
// the facing palace 兌 holds 2, and 坤's middle mountain 坤 gives 2.
//
// The patterns, flown by hand (palaces in the flight's order 中 乾 兌 艮 離 坎 坤 震 巽):
// - 癸 or 子, ordinary or 替卦: the sitting palace 坎 holds 5, which flies backward by the yin
//   sitting itself: 5 4 3 2 1 9 8 7 6, every star opposite its home (山星反吟), 9 at the sitting.
//   Ordinary 癸 or 子: 離's 4 flies forward by 巳 or 巽 (both yang): 4 5 6 7 8 9 1 2 3, 9 at the
//   sitting: 雙星到坐. 替卦 癸: 巳 gives 6, forward: 6 7 8 9 1 2 3 4 5, 9 in 艮: no landing.
//   替卦 子: 巽 gives 6, forward: 6 7 8 9 1 2 3 4 5, 9 in 艮: no landing.
// - 艮 by 替卦: 卯 gives 2, backward: 2 1 9 8 7 6 5 4 3 (9 in 兌); the facing palace 坤 holds 6,
//   forward by 乾: 6 7 8 9 1 2 3 4 5 (9 in 艮, the sitting). No landing and no plate pattern.
// - 巽 by 替卦: 艮 gives 7, forward: 7 8 9 1 2 3 4 5 6 (9 in 兌); the facing palace 乾 holds 1,
//   backward by 子: 1 9 8 7 6 5 4 3 2 against the period's 9 1 2 3 4 5 6 7 8: 向星合十.
// - 卯: its 7 backward by 酉: 7 6 5 4 3 2 1 9 8 (9 in 震, the sitting); 兌's 2 forward by 坤:
//   2 3 4 5 6 7 8 9 1 (9 in 震): 雙星到坐, and the same by 替卦.
TEST_P(BearingReadings, FollowThePeriodWithTheMountainsTheLeanTheVoidAndTheChartInUse) {
  const ReadingCase& c = GetParam();
  const ChartChoice choice = BySittingBearing(c.sitting, c.byHand);
  const CastChart cast(choice);
  EXPECT_EQ(BearingWords(choice, cast.chart()), c.words);
  EXPECT_EQ(ReadingOf(choice, cast.chart()),
            "九運 " + std::string(c.words) + std::string(c.patterns));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedBearings, BearingReadings,
    testing::Values(
        // The facing of 202.4° in the window's example.
        ReadingCase{22.4, std::nullopt, "癸山丁向兼丑未 出卦 大空亡 → 替卦", " 山星反吟"},
        ReadingCase{22.4, false, "癸山丁向兼丑未 出卦 大空亡 → 宜替卦 手選下卦",
                    " 雙星到坐 山星反吟"},
        ReadingCase{7.0, std::nullopt, "子山午向兼癸丁 同陰陽 小空亡", " 雙星到坐 山星反吟"},
        ReadingCase{7.0, true, "子山午向兼癸丁 同陰陽 小空亡 → 手選替卦", " 山星反吟"},
        ReadingCase{37.6, std::nullopt, "艮山坤向兼丑未 陰陽差錯 小空亡 → 替卦", ""},
        ReadingCase{130.0, std::nullopt, "巽山乾向兼辰戌 陰陽差錯 → 替卦", " 向星合十"},
        ReadingCase{93.0, std::nullopt, "卯山酉向", " 雙星到坐"},
        ReadingCase{93.0, true, "卯山酉向 → 手選替卦同下卦", " 雙星到坐"}));

TEST(BearingReading, TheScreenReadersAndTheTextsReadingSayTheSame) {
  const ChartChoice choice = BySittingBearing(22.4);
  const CastChart cast(choice);
  const std::string reading = "九運 癸山丁向兼丑未 出卦 大空亡 → 替卦 山星反吟";
  EXPECT_EQ(Describe(cast).substr(0, Describe(cast).find('\n')),
            "民國115年 坐癸向丁 " + reading + "。");
  const std::string text = PlainText(cast);
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)),
            "民國115年 坐癸向丁 九運 替卦\n" + reading);
}

// Without a bearing everything reads as it always did, whatever else the choice holds.
TEST(BearingReading, WithoutABearingTheReadingTheTextAndTheWordsAreUnchanged) {
  for (const ChartChoice& plain :
       {ChartChoice(113, "丙"), ChartChoice(100, "子", ChartOptions{0, true}),
        ChartChoice(115, "艮", ChartOptions{8, false})}) {
    ChartChoice dated = plain;
    ChooseMoment(dated, UtcMidnight({2026, 12, 15}));
    dated.year = plain.year;
    for (const ChartChoice& choice : {plain, dated}) {
      const CastChart cast(choice);
      EXPECT_EQ(BearingWords(choice, cast.chart()), "");
      EXPECT_EQ(ReadingOf(choice, cast.chart()), ReadingOf(cast.chart()));
      EXPECT_EQ(PlainText(cast), PlainText(cast.chart()));
      EXPECT_EQ(Describe(cast), Describe(cast.chart()));
    }
  }
}

// A sitting chosen by name afterwards drops the bearing, and with it its words.
TEST(BearingReading, IsGoneOnceTheSittingIsChosenByName) {
  ChartChoice choice = BySittingBearing(22.4);
  ChooseSitting(choice, "子");
  const CastChart cast(choice);
  EXPECT_EQ(BearingWords(choice, cast.chart()), "");
}

}  // namespace
