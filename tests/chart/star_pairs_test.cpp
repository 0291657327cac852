#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CastChart.h"
#include "Occupants.h"
#include "PalaceNotes.h"
#include "StarPairs.h"

namespace {

using namespace loshu;

TEST(StarPairReadings, EveryOrderedPairHasOneInEveryPeriod) {
  for (int period = 1; period <= 9; ++period) {
    std::set<std::string> readings;
    for (int first = 1; first <= 9; ++first) {
      for (int second = 1; second <= 9; ++second) {
        const std::string reading = PairReading(first, second, period);
        EXPECT_NE(reading.find("傳統上，"), std::string::npos) << first << second;
        EXPECT_EQ(reading.substr(reading.size() - 3), "。") << first << second;
        readings.insert(reading);
      }
    }
    EXPECT_EQ(readings.size(), 81u) << "period " << period << ": each ordered pair its own";
  }
}

// The school's names, the same in either order; 8 with 1 has none.
TEST(StarPairNames, AreTheSameInEitherOrder) {
  const struct {
    int a;
    int b;
    const char* name;
  } named[] = {{2, 5, "二五交加"},
               {2, 3, "鬥牛煞"},
               {6, 7, "交劍煞"},
               {6, 9, "火燒天門"},
               {1, 4, "一四同宮"}};
  for (const auto& pair : named) {
    EXPECT_EQ(PairName(pair.a, pair.b), pair.name);
    EXPECT_EQ(PairName(pair.b, pair.a), pair.name);
    EXPECT_EQ(PairReading(pair.a, pair.b, 9).rfind(std::string("此為") + pair.name + "。", 0), 0u);
    EXPECT_EQ(PairReading(pair.b, pair.a, 9).rfind(std::string("此為") + pair.name + "。", 0), 0u);
  }
  EXPECT_EQ(PairName(8, 1), "");
  EXPECT_EQ(PairName(5, 5), "");
}

// In period 8 the 8 is 旺 and the 6 死; in period 9 the 8 has retreated (退).
TEST(StarPairReadings, FollowTheStarsTimeliness) {
  const std::string timely = PairReading(8, 6, 8);
  const std::string retreating = PairReading(8, 6, 9);
  EXPECT_NE(timely, retreating);
  EXPECT_NE(timely.find("八白（旺）"), std::string::npos) << timely;
  EXPECT_NE(retreating.find("八白（退）"), std::string::npos) << retreating;
}

// ROC 113 sitting 丙 (period 9): 巽 holds mountain 5, facing 4 and year 2; 兌 mountain 2, facing
// 7 and year 5; 離 the two 9s, 旺, with the year's 7.
TEST(PalaceStarPairs, AreTheBuildingsPairThenTheYearsWithEach) {
  const TLoPan chart = CastChart({113, "丙"}).chart();
  const auto xun = StarPairsOf(chart.Palaces[4]);
  EXPECT_EQ(xun[0].of, "mountain-facing");
  EXPECT_EQ(xun[0].first, 5);
  EXPECT_EQ(xun[0].second, 4);
  EXPECT_EQ(xun[1].of, "facing-year");
  EXPECT_EQ(xun[1].first, 4);
  EXPECT_EQ(xun[1].second, 2);
  EXPECT_EQ(xun[2].of, "mountain-year");
  EXPECT_EQ(xun[2].name, "二五交加");
  EXPECT_EQ(RemedyOf(chart.Palaces[4]), "傳統上，五黃宜以金洩土（銅器、金屬風鈴）。");
  EXPECT_EQ(StarPairsOf(chart.Palaces[7])[0].name, "二七同道");
  EXPECT_EQ(RemedyOf(chart.Palaces[9]),
            "傳統上，向星9當令，宜見水或動（門、走道）以催旺；山星9當令，宜靜、宜高（實牆、高櫃）以"
            "培之。");
  // 坎: mountain 8 (退), facing 1 (生) and year 8: nothing to remedy, the facing star to stir.
  EXPECT_EQ(RemedyOf(chart.Palaces[1]), "傳統上，向星1當令，宜見水或動（門、走道）以催旺。");
}

// ROC 115 (2026) sitting 子, period 9: 離 holds the year's 太歲 and 五黃. A woman born in 1980
// (命卦 4) finds 離 her 天醫, a man born in 1979 (命卦 3, before 立春 1980) his 生氣; both good.
TEST(PalaceNotes, GiveThePairsTheRemedyTheAfflictionsAndTheOccupants) {
  const TLoPan chart = CastChart({115, "子"}).chart();
  const std::vector<Occupant> people{
      {"林美華", "1980-05-01", UtcMidnight({1980, 5, 1}), Sex::Female},
      {"王大明", "1980-02-01", UtcMidnight({1980, 2, 1}), Sex::Male}};
  const std::vector<std::string> notes = PalaceNotesOf(chart, 9, people);
  ASSERT_GE(notes.size(), 5u);
  const TPalace& li = chart.Palaces[9];
  EXPECT_EQ(
      notes[0].rfind(
          "山向 " + std::to_string(li.MountainStar) + "、" + std::to_string(li.FacingStar), 0),
      0u)
      << notes[0];
  EXPECT_EQ(notes[1].rfind("向星與年星 ", 0), 0u) << notes[1];
  EXPECT_EQ(notes[2].rfind("山星與年星 ", 0), 0u) << notes[2];
  EXPECT_EQ(notes[notes.size() - 2], "流年：太歲、五黃");
  EXPECT_EQ(notes.back(), "住戶：林美華 天醫（吉）、王大明 生氣（吉）");
  // 坎 holds 歲破 and 三煞, and is the woman's 生氣 and the man's 天醫.
  const std::vector<std::string> kan = PalaceNotesOf(chart, 1, people);
  ASSERT_GE(kan.size(), 2u);
  EXPECT_EQ(kan[kan.size() - 2], "流年：歲破、三煞");
  EXPECT_EQ(kan.back(), "住戶：林美華 生氣（吉）、王大明 天醫（吉）");
}

}  // namespace
