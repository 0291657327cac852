#pragma once

#include <string>

#include "ChartOptions.h"
#include "ChartSurface.h"
#include "IndexedArray.h"
#include "Orientation.h"
#include "Wording.h"

// One of the nine palaces (cells) of a chart: where its square lies and which stars fall into
// it. Everything but the mountain and facing stars is worked out when it is built; those two
// stay 0 until a TLoPan flies them. A palace never changes its stars by itself afterwards.
class TPalace {
 public:
  // palaceNo: the Lo Shu number, 1 to 9. yearCentre, monthCentre: the stars 1 to 9 that stand
  // in the centre of the year's chart and of its first month. period: the natal period, 1 to 9,
  // whose star the centre holds. (left, top): the corner of the chart's 3 x 3 grid on the
  // picture. markedMonth: the month (1 to 12) whose star is drawn marked, 0 none.
  TPalace(int year, int palaceNo, int yearCentre, int monthCentre, int cellSize, int period,
          int left = 0, int top = 0, int markedMonth = 0) noexcept;

  // Moves the cell to its place (Cell) in a grid of cellSize cells whose corner is (left, top).
  void LayOut(int cellSize, int left, int top) noexcept;

  // Draws the palace into its cell on Canvas: three sides of the square (never the left one,
  // which is the right side of the neighbour), the trigram, the period numeral, the year star,
  // the month stars round the border (the marked month's on a tint) and the mountain and
  // facing stars. Draws nothing else and leaves the surface's font colour as it found it, and
  // its brush white. The trigram and the period numeral are shown in `words`.
  void Draw(loshu::ChartSurface& Canvas, const loshu::Wording& words = loshu::ChartTerms()) const;
  void DrawFrame(loshu::ChartSurface& Canvas) const;
  void DrawPeriodStar(loshu::ChartSurface& Canvas,
                      const loshu::Wording& words = loshu::ChartTerms()) const;
  void DrawName(loshu::ChartSurface& Canvas,
                const loshu::Wording& words = loshu::ChartTerms()) const;
  void DrawYearStar(loshu::ChartSurface& Canvas) const;
  void DrawMonthStars(loshu::ChartSurface& Canvas) const;
  void DrawMountainFacing(loshu::ChartSurface& Canvas) const;

  int PalaceNo;
  int Year;   // ROC year
  int X = 0;  // left of the cell
  int Y = 0;  // top of the cell
  int CellSize;
  int MountainStar = 0;
  int FacingStar = 0;
  int PeriodStar = 0;
  int YearStar = 0;
  loshu::IndexedArray<int, 1, 12> MonthStars;  // month 1 first; they count down, 9 following 1
  int MarkedMonth = 0;  // 1 to 12: that month's star is drawn on a tint; 0: none is
  // The palace's cell in the 3 x 3 grid: south up until the chart is turned (TLoPan).
  loshu::GridCell Cell{0, 0};

 private:
  void CalcYearStar(int centre) noexcept;
  void CalcMonthStars(int centre) noexcept;
  void CalcPeriodStar(int period) noexcept;
};

// The whole chart of one year: the nine palaces with their period, year and month stars. A
// plain value: it is drawn on whatever surface its palaces are given.
class TPalaces {
 public:
  // year: any ROC year (Gregorian year - 1911), including years before ROC 1. options.period
  // chooses the natal period and options.markedMonth the month each palace marks; (left, top):
  // where the 3 x 3 grid starts on the picture.
  TPalaces(int year, int cellSize, loshu::ChartOptions options = {}, int left = 0, int top = 0);

  // Lays the grid out again: cells of cellSize with the grid's corner at (left, top).
  void LayOut(int cellSize, int left, int top) noexcept;

  // The natal period, 1 to 9: the star in the centre of the period chart.
  int Period;
  loshu::IndexedArray<TPalace, 1, 9> Palaces;  // Palaces[i].PalaceNo == i
  // The sitting mountain's name; TLoPan sets it and its flights read it.
  std::string Sitting;
};

// One of the 24 mountains of the compass (empty for the three places of the centre).
struct TMnt {
  std::string Name;
  std::string Polarity;  // "陽" or "陰"
};

namespace loshu {

// The twenty-year period (1 to 9) of an ROC year: ROC 13 to 32 is period 4, ROC 113 to 132
// period 9, ROC 133 starts period 1, and so round a cycle of 180 years in both directions.
int PeriodOf(int year) noexcept;

}  // namespace loshu
