#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "CastChart.h"
#include "ChartText.h"
#include "LoPan.h"
#include "LoShu.h"
#include "UNPalace.h"

namespace {

using namespace loshu;

// The centre palace shows the year's own stars: the period, the year chart's centre and the
// first month's centre.
struct CentreCase {
  int year;
  int period;
  int yearCentre;
  int monthCentre;
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << "ROC " << c.year; }

class CentreStars : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreStars, ComeFromTheYear) {
  const CentreCase c = GetParam();
  const TPalaces chart(c.year, 157);
  const TPalace& centre = chart.Palaces[5];
  EXPECT_EQ(centre.PeriodStar, c.period);
  EXPECT_EQ(centre.YearStar, c.yearCentre);
  EXPECT_EQ(centre.MonthStars[1], c.monthCentre);
}

INSTANTIATE_TEST_SUITE_P(
    Years, CentreStars,
    testing::Values(
        // The first and last years offered, and the first and last years of the periods from ROC 13
        // to 152.
        CentreCase{60, 6, 2, 2}, CentreCase{120, 9, 5, 2}, CentreCase{13, 4, 4, 8},
        CentreCase{32, 4, 3, 5}, CentreCase{33, 5, 2, 2}, CentreCase{92, 7, 6, 5},
        CentreCase{93, 8, 5, 2}, CentreCase{111, 8, 5, 2}, CentreCase{112, 8, 4, 8},
        CentreCase{113, 9, 3, 5}, CentreCase{132, 9, 2, 2}, CentreCase{133, 1, 1, 8},
        CentreCase{152, 1, 9, 5},
        // Remainder 8 puts 9 in the centre, not 0.
        CentreCase{116, 9, 9, 5}, CentreCase{117, 9, 8, 2},
        // Before ROC 13 and after ROC 152 the periods go round again; remainders stay non-negative.
        CentreCase{12, 3, 5, 2}, CentreCase{153, 2, 8, 2}, CentreCase{193, 4, 4, 8},
        CentreCase{0, 3, 8, 2}, CentreCase{-1, 3, 9, 5}),
    [](const auto& info) {
      const int year = info.param.year;
      return (year < 0 ? "rocMinus" : "roc") + std::to_string(year < 0 ? -year : year);
    });

TEST(AnnualChart, Roc113MatchesThePublishedChart) {
  const TPalaces chart(113, 157);
  EXPECT_EQ(ByPalace(chart, &TPalace::YearStar), "8 9 1 2 3 4 5 6 7");
  EXPECT_EQ(ByPalace(chart, &TPalace::PeriodStar), "5 6 7 8 9 1 2 3 4");
  EXPECT_EQ(Months(chart.Palaces[5]), "5 4 3 2 1 9 8 7 6 5 4 3");
  EXPECT_EQ(Months(chart.Palaces[1]), "1 9 8 7 6 5 4 3 2 1 9 8");
  // A palace whose first month holds 3 wraps from 1 to 9.
  EXPECT_EQ(Months(chart.Palaces[3]), "3 2 1 9 8 7 6 5 4 3 2 1");
  EXPECT_EQ(Months(chart.Palaces[2]), "2 1 9 8 7 6 5 4 3 2 1 9");
  EXPECT_EQ(ByPalace(chart, &TPalace::MountainStar), "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ByPalace(chart, &TPalace::FacingStar), "0 0 0 0 0 0 0 0 0");
}

TEST(AnnualChart, PalacesSitInTheirGridCellsSouthAtTheTop) {
  const TPalaces chart(113, 157);
  std::string grid;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      for (const TPalace& p : chart.Palaces) {
        if (p.X == column * 157 && p.Y == row * 157) grid += std::to_string(p.PalaceNo);
      }
    }
    grid += '\n';
  }
  EXPECT_EQ(grid, "492\n357\n816\n");
  for (const TPalace& p : chart.Palaces) {
    EXPECT_EQ(p.CellSize, 157);
    EXPECT_EQ(p.Year, 113);
  }
}

TEST(AnnualChart, PeriodsLastTwentyYearsAndFollowEachOtherRoundTheCycle) {
  int previous = TPalaces(-400, 1).Palaces[5].PeriodStar;
  int runLength = 1;
  bool wholeRun = false;  // the first run seen started before -400
  for (int year = -399; year <= 400; ++year) {
    const int period = TPalaces(year, 1).Palaces[5].PeriodStar;
    if (period == previous) {
      ++runLength;
      continue;
    }
    EXPECT_EQ(period, previous == 9 ? 1 : previous + 1) << "year " << year;
    EXPECT_EQ((year - 13) % 20, 0) << "a period starts in year " << year;
    if (wholeRun) {
      EXPECT_EQ(runLength, 20) << "the period that ends in year " << year - 1;
    }
    wholeRun = true;
    runLength = 1;
    previous = period;
  }
  EXPECT_LE(runLength, 20);
}

// Every kind of star fills the nine palaces with 1 to 9, and each palace's month stars count
// down by one from a first month of 1 to 9, 9 following 1.
void ExpectStarsOneToNine(const TLoPan& chart) {
  EXPECT_TRUE(IsPermutationOfStars(chart, &TPalace::PeriodStar));
  EXPECT_TRUE(IsPermutationOfStars(chart, &TPalace::YearStar));
  EXPECT_TRUE(IsPermutationOfStars(chart, &TPalace::MountainStar));
  EXPECT_TRUE(IsPermutationOfStars(chart, &TPalace::FacingStar));
  for (const TPalace& p : chart.Palaces) {
    EXPECT_TRUE(IsStar(p.MonthStars[1])) << "palace " << p.PalaceNo;
    for (int m = 2; m <= 12; ++m) {
      const int before = p.MonthStars[m - 1];
      EXPECT_EQ(p.MonthStars[m], before == 1 ? 9 : before - 1)
          << "palace " << p.PalaceNo << " month " << m;
    }
  }
}

// Every year from ROC 13 to 152 and well beyond; next year's chart has each year star one lower
// (the year chart flies backward in time).
TEST(AnnualChart, EveryYearFillsThePalacesWithStarsOneToNine) {
  for (int year = -200; year <= 400; ++year) {
    SCOPED_TRACE(year);
    const CastChart cast({year, "丙", {}});
    const TLoPan& chart = cast.chart();
    ExpectStarsOneToNine(chart);
    const TPalaces next(year + 1, 157);
    for (int i = 1; i <= 9; ++i) {
      const int now = chart.Palaces[i].YearStar;
      ASSERT_EQ(next.Palaces[i].YearStar, now == 1 ? 9 : now - 1);
    }
  }
}

// Years far outside ROC 13 to 152, up to the ends of the integer range, still give whole charts.
class AnnualChartFarYears : public testing::TestWithParam<int> {};

TEST_P(AnnualChartFarYears, StillGiveStarsOneToNine) {
  ExpectStarsOneToNine(CastChart({GetParam(), "丙", {}}).chart());
}

INSTANTIATE_TEST_SUITE_P(Years, AnnualChartFarYears,
                         testing::Values(INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 100000, INT_MAX - 1,
                                         INT_MAX),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
