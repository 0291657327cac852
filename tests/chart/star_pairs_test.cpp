#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CastChart.h"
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
  } named[] = {{2, 5, "二五交加"}, {2, 3, "鬥牛煞"}, {6, 7, "交劍煞"}, {6, 9, "火燒天門"},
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
            "傳統上，向星9當令，宜見水或動（門、走道）以催旺；山星9當令，宜靜、宜高（實牆、高櫃）以培之。");
  // 坎: mountain 8 (退), facing 1 (生) and year 8: nothing to remedy, the facing star to stir.
  EXPECT_EQ(RemedyOf(chart.Palaces[1]), "傳統上，向星1當令，宜見水或動（門、走道）以催旺。");
}

}  // namespace
