#include "UNPalace.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "LoShu.h"

namespace {

// Euclidean remainder: never negative, so years before ROC 1 keep the same cycles.
constexpr std::int64_t Mod(std::int64_t n, std::int64_t m) noexcept { return (n % m + m) % m; }

// The year chart's centre star falls by one each year; ROC 112 has 4 and ROC 113 has 3.
constexpr int YearCentreOf(int year) noexcept { return loshu::Star(8 - Mod(year, 9)); }

// The first month's centre star repeats every three years: 2, 8, 5 for remainders 0, 1, 2.
constexpr std::array<int, 3> kMonthCentreByRemainder{2, 8, 5};
constexpr int MonthCentreOf(int year) noexcept {
  return kMonthCentreByRemainder[static_cast<std::size_t>(Mod(year, 3))];
}

// The twenty-year period (star 1 to 9) of an ROC year. Periods follow each other 1 to 9 and
// round again, a cycle of 180 years; ROC 13 to 32 is period 4, so ROC 133 starts period 1.
constexpr int PeriodOf(int year) noexcept {
  const std::int64_t sinceFirst = std::int64_t{year} - 13;
  const std::int64_t periodsSince = (sinceFirst - Mod(sinceFirst, 20)) / 20;  // rounded down
  return loshu::Star(4 + periodsSince);
}
static_assert(PeriodOf(12) == 3 && PeriodOf(13) == 4 && PeriodOf(152) == 1 && PeriodOf(153) == 2);

constexpr std::array<std::string_view, 9> kNumerals{"一", "二", "三", "四", "五",
                                                    "六", "七", "八", "九"};

// Where the twelve month stars stand, clockwise round the border from the lower-left corner,
// in quarters of the cell: (column, row) on the 4 x 4 grid of text places.
// clang-format off
constexpr std::array<std::pair<int, int>, 12> kMonthPlaces{{
    {0, 3}, {0, 2}, {0, 1},  // months 1 to 3: the lower-left corner, then up the left side
    {0, 0}, {1, 0}, {2, 0},  // 4 to 6: the upper-left corner, then along the top
    {3, 0}, {3, 1}, {3, 2},  // 7 to 9: the upper-right corner, then down the right side
    {3, 3}, {2, 3}, {1, 3},  // 10 to 12: the lower-right corner, then back along the bottom
}};
// clang-format on

// Pixel positions are worked out in floating point and truncated toward zero, also when they
// are negative (tiny cells put the outer texts above and left of the cell).
constexpr int Trunc(double v) noexcept { return static_cast<int>(v); }

void TextInColor(ChartSurface& canvas, Color color, int x, int y, std::string_view text) {
  const Color previous = canvas.FontColor();
  canvas.SetFontColor(color);
  canvas.TextAt(x, y, text);
  canvas.SetFontColor(previous);
}

}  // namespace

TPalace::TPalace(int year, int palaceNo, int yearCentre, int monthCentre, int cellSize,
                 ChartSurface& canvas) noexcept
    : Canvas(canvas), PalaceNo(palaceNo), Year(year), CellSize(cellSize) {
  CalcYearStar(yearCentre);
  CalcMonthStars(monthCentre);
  CalcPeriodStar();
  CalcPosition();
}

void TPalace::CalcYearStar(int centre) noexcept { YearStar = loshu::FlyForward(centre, PalaceNo); }

void TPalace::CalcMonthStars(int centre) noexcept {
  const int first = loshu::FlyForward(centre, PalaceNo);
  for (int m = 1; m <= 12; ++m) MonthStars[m] = loshu::Star(first - (m - 1));
}

// The period chart: the period in the centre, flown forward.
void TPalace::CalcPeriodStar() noexcept {
  PeriodStar = loshu::FlyForward(PeriodOf(Year), PalaceNo);
}

void TPalace::CalcPosition() noexcept {
  X = loshu::Palace(PalaceNo).column * CellSize;
  Y = loshu::Palace(PalaceNo).row * CellSize;
}

void TPalace::Draw() const {
  DrawFrame();
  DrawPeriodStar();
  DrawName();
  DrawYearStar();
  DrawMonthStars();
  DrawMountainFacing();
}

void TPalace::DrawFrame() const {
  const int c = CellSize;
  Canvas.MoveTo(X, Y);
  Canvas.LineTo(X + c, Y);
  Canvas.LineTo(X + c, Y + c);
  Canvas.LineTo(X, Y + c);
}

// The texts stand on a 4 x 4 grid of places, each centred on its quarter by backing off half
// the font size; the inner four are computed with a single truncation each.
void TPalace::DrawPeriodStar() const {
  if (!loshu::IsStar(PeriodStar)) return;
  const double c = CellSize;
  const double s = Canvas.FontSize();
  const int at = Trunc(c / 2 + c / 8 - s / 2);
  TextInColor(Canvas, kBlue, X + at, Y + at, kNumerals[static_cast<std::size_t>(PeriodStar - 1)]);
}

void TPalace::DrawName() const {
  if (!loshu::IsPalace(PalaceNo)) return;
  const double c = CellSize;
  const double s = Canvas.FontSize();
  Canvas.TextAt(X + Trunc(c / 4 + c / 8 - s / 2), Y + Trunc(c / 2 + c / 8 - s / 2),
                loshu::Palace(PalaceNo).name);
}

void TPalace::DrawYearStar() const {
  const double c = CellSize;
  const double s = Canvas.FontSize();
  const int at = Trunc(c / 4 + c / 8 - s / 2);
  TextInColor(Canvas, kRed, X + at, Y + at, std::to_string(YearStar));
}

void TPalace::DrawMonthStars() const {
  const double c = CellSize;
  const double s = Canvas.FontSize();
  const int a = Trunc(c / 8 - s / 2);
  const std::array<int, 4> quarter{0, Trunc(c / 4), Trunc(c / 2), Trunc(3 * c / 4)};
  for (int m = 1; m <= 12; ++m) {
    const auto [column, row] = kMonthPlaces[static_cast<std::size_t>(m - 1)];
    Canvas.TextAt(X + a + quarter[static_cast<std::size_t>(column)],
                  Y + a + quarter[static_cast<std::size_t>(row)], std::to_string(MonthStars[m]));
  }
}

void TPalace::DrawMountainFacing() const {
  const double c = CellSize;
  const double s = Canvas.FontSize();
  const std::string text = std::to_string(MountainStar) + ' ' + std::to_string(FacingStar);
  TextInColor(Canvas, kNavy, X + Trunc((c / 4 + c / 8 - s / 2) + c / 4),
              Y + Trunc(c / 4 + c / 8 - s / 2), text);
}

TPalaces::TPalaces(int year, int cellSize, ChartSurface& canvas)
    : Palaces(IndexedArray<TPalace, 1, 9>::Generate(
          [&, yearCentre = YearCentreOf(year), monthCentre = MonthCentreOf(year)](int palaceNo) {
            return TPalace(year, palaceNo, yearCentre, monthCentre, cellSize, canvas);
          })) {}
