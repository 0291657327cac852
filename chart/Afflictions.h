#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "LoPan.h"
#include "Wording.h"

// The afflictions (煞) a year and a month bring to the palaces: where the year's branch stands
// (太歲), the branch opposite it (歲破), the three mountains its 三合 frame faces (三煞), and the
// palaces the year's or month's 5 and 2 stars visit (五黃, 二黑).
namespace loshu {

// A branch among the 24 mountains and the palace it stands in.
struct BranchPlace {
  std::string_view mountain;
  int palace = 0;
};

struct YearAfflictions {
  BranchPlace taisui;                      // 太歲: the year's own branch
  BranchPlace suipo;                       // 歲破: the branch opposite it
  std::array<std::string_view, 3> sansha;  // 三煞: three branches, clockwise
  int sanshaPalace = 0;                    // the palace of the middle one
  int wuhuang = 0;                         // the palace of the year star 5 (5 the centre)
  int erhei = 0;                           // the palace of the year star 2
};

// The afflictions of a chart's year (its flying year, which turns at 立春).
YearAfflictions YearAfflictionsOf(const TLoPan& chart);

// The palaces the month's 5 and 2 stars visit in month `month` (1 寅月 to 12 丑月) of the
// chart's year.
struct MonthAfflictions {
  int wuhuang = 0;
  int erhei = 0;
};
MonthAfflictions MonthAfflictionsOf(const TLoPan& chart, int month);

// The names of the year's afflictions in one palace, in the order 太歲, 歲破, 三煞, 五黃, 二黑:
// the window's mark and the palace's reading name them so.
std::vector<std::string_view> AfflictionsIn(const YearAfflictions& afflictions, int palaceNo);

// The year's afflictions in a line, for the text output:
// "流年 太歲午（離） 歲破子（坎） 三煞亥子丑（坎） 五黃離 二黑乾".
std::string AfflictionsLine(const YearAfflictions& afflictions,
                            const Wording& words = ChartTerms());

}  // namespace loshu
