#include "UNPalace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "LoShu.h"

namespace {

// Euclidean remainder: never negative, so years before ROC 1 keep the same cycles.
constexpr std::int64_t Mod(std::int64_t n, std::int64_t m) noexcept { return (n % m + m) % m; }

// Pixel positions are worked out in floating point and truncated toward zero, also when they
// are negative (tiny cells put the outer texts above and left of the cell).
constexpr int Trunc(double v) noexcept { return static_cast<int>(v); }

// The texts of a cell stand on a 4 x 4 grid of places a quarter of the cell apart, each backed
// off by half the font size from the middle of its quarter. The twelve outer places (the month
// stars) add whole quarters to the first place, each truncated on its own; the four inner ones
// are worked out in one expression and truncated once, so they can stand a pixel away from the
// month stars' rows and columns (94 against 93 in a cell of 157).
class TextPlaces {
 public:
  TextPlaces(int cellSize, int fontSize) noexcept : c_(cellSize), s_(fontSize) {}

  // Offset from the cell's left or top of the outer place `quarter` (0 to 3) quarters in.
  int Outer(int quarter) const noexcept { return Trunc(c_ / 8 - s_ / 2) + Trunc(quarter * c_ / 4); }
  // Offset of the inner place `quarter` (1 or 2) quarters in.
  int Inner(int quarter) const noexcept { return Trunc(quarter * c_ / 4 + c_ / 8 - s_ / 2); }

 private:
  double c_;
  double s_;
};

void TextInColor(loshu::ChartSurface& canvas, loshu::Color color, int x, int y,
                 std::string_view text) {
  const loshu::Color previous = canvas.FontColor();
  canvas.SetFontColor(color);
  canvas.TextAt(x, y, text);
  canvas.SetFontColor(previous);
}

// A text on a tint: the surface fills a text's cells with its brush first. The chart's texts
// otherwise stand on white, so the brush goes back to white.
void TextOnTint(loshu::ChartSurface& canvas, loshu::Color tint, int x, int y,
                std::string_view text) {
  canvas.SetBrushColor(tint);
  canvas.TextAt(x, y, text);
  canvas.SetBrushColor(loshu::kWhite);
}

}  // namespace

TPalace::TPalace(int year, int palaceNo, int yearCentre, int monthCentre, int cellSize, int period,
                 int left, int top, int markedMonth) noexcept
    : PalaceNo(palaceNo),
      Year(year),
      CellSize(cellSize),
      MarkedMonth(markedMonth),
      Cell(loshu::CellOf(palaceNo, loshu::Orientation::SouthUp, 0)) {
  CalcYearStar(yearCentre);
  CalcMonthStars(monthCentre);
  CalcPeriodStar(period);
  LayOut(cellSize, left, top);
}

void TPalace::CalcYearStar(int centre) noexcept { YearStar = loshu::FlyForward(centre, PalaceNo); }

void TPalace::CalcMonthStars(int centre) noexcept {
  // Counted down a month at a time, 9 following 1 (MonthStar, a step at a time).
  int star = loshu::FlyForward(centre, PalaceNo);
  for (int m = 1; m <= 12; ++m) {
    MonthStars[m] = star;
    star = loshu::StarBefore(star);
  }
}

// The period chart: the period in the centre, flown forward.
void TPalace::CalcPeriodStar(int period) noexcept {
  PeriodStar = loshu::FlyForward(period, PalaceNo);
}

void TPalace::LayOut(int cellSize, int left, int top) noexcept {
  CellSize = cellSize;
  X = left + Cell.column * CellSize;
  Y = top + Cell.row * CellSize;
}

void TPalace::Draw(loshu::ChartSurface& Canvas, const loshu::Wording& words) const {
  DrawFrame(Canvas);
  DrawPeriodStar(Canvas, words);
  DrawName(Canvas, words);
  DrawYearStar(Canvas);
  DrawMonthStars(Canvas);
  DrawMountainFacing(Canvas);
}

void TPalace::DrawFrame(loshu::ChartSurface& Canvas) const {
  const int c = CellSize;
  Canvas.MoveTo(X, Y);
  Canvas.LineTo(X + c, Y);
  Canvas.LineTo(X + c, Y + c);
  Canvas.LineTo(X, Y + c);
}

void TPalace::DrawPeriodStar(loshu::ChartSurface& Canvas, const loshu::Wording& words) const {
  if (!loshu::IsStar(PeriodStar)) return;
  const TextPlaces at(CellSize, Canvas.FontSize());
  // The numeral is a term: a Chinese one in the chart's own language, a digit where the reader
  // counts in digits.
  TextInColor(Canvas, loshu::kBlue, X + at.Inner(loshu::kNumeralPlace.column),
              Y + at.Inner(loshu::kNumeralPlace.row), words.Term(loshu::Numeral(PeriodStar)));
}

void TPalace::DrawName(loshu::ChartSurface& Canvas, const loshu::Wording& words) const {
  if (!loshu::IsPalace(PalaceNo)) return;
  const TextPlaces at(CellSize, Canvas.FontSize());
  std::string name = words.Term(loshu::Palace(PalaceNo).name);
  int x = at.Inner(loshu::kTrigramPlace.column);
  // A trigram's character keeps its place at every size. A name of words ("NW Qian") that
  // would run into the period star ends a digit's width before it, moving left as far as the
  // month stars leave room; where even that is too narrow it keeps only its last word ("Qian").
  if (const std::size_t space = name.rfind(' '); space != std::string::npos) {
    const int right = at.Inner(loshu::kNumeralPlace.column) - Canvas.TextWidth("0");
    const int left = at.Outer(0) + Canvas.TextWidth("0 ");
    if (left + Canvas.TextWidth(name) > right) name.erase(0, space + 1);
    x = std::min(x, std::max(left, right - Canvas.TextWidth(name)));
  }
  Canvas.TextAt(X + x, Y + at.Inner(loshu::kTrigramPlace.row), name);
}

void TPalace::DrawYearStar(loshu::ChartSurface& Canvas) const {
  const TextPlaces at(CellSize, Canvas.FontSize());
  TextInColor(Canvas, loshu::kRed, X + at.Inner(loshu::kYearStarPlace.column),
              Y + at.Inner(loshu::kYearStarPlace.row), std::to_string(YearStar));
}

void TPalace::DrawMonthStars(loshu::ChartSurface& Canvas) const {
  const TextPlaces at(CellSize, Canvas.FontSize());
  for (int m = 1; m <= 12; ++m) {
    const auto [column, row] = loshu::kMonthPlaces[static_cast<std::size_t>(m - 1)];
    const int x = X + at.Outer(column);
    const int y = Y + at.Outer(row);
    if (m == MarkedMonth) {
      TextOnTint(Canvas, loshu::kMonthMark, x, y, std::to_string(MonthStars[m]));
    } else {
      Canvas.TextAt(x, y, std::to_string(MonthStars[m]));
    }
  }
}

void TPalace::DrawMountainFacing(loshu::ChartSurface& Canvas) const {
  const TextPlaces at(CellSize, Canvas.FontSize());
  const std::string text = std::to_string(MountainStar) + ' ' + std::to_string(FacingStar);
  TextInColor(Canvas, loshu::kNavy, X + at.Inner(loshu::kMountainFacingPlace.column),
              Y + at.Inner(loshu::kMountainFacingPlace.row), text);
}

TPalaces::TPalaces(int year, int cellSize, loshu::ChartOptions options, int left, int top)
    : Period(loshu::IsStar(options.period) ? options.period : loshu::PeriodOf(year)),
      Palaces(loshu::IndexedArray<TPalace, 1, 9>::Generate(
          [&, yearCentre = loshu::YearCentreOf(year),
           monthCentre = loshu::FirstMonthCentreOf(year)](int palaceNo) {
            return TPalace(year, palaceNo, yearCentre, monthCentre, cellSize, Period, left, top,
                           options.markedMonth);
          })) {}

void TPalaces::LayOut(int cellSize, int left, int top) noexcept {
  for (TPalace& palace : Palaces) palace.LayOut(cellSize, left, top);
}

namespace loshu {

// Periods follow each other 1 to 9 and round again; ROC 13 to 32 is period 4.
int PeriodOf(int year) noexcept {
  const std::int64_t sinceFirst = std::int64_t{year} - 13;
  const std::int64_t periodsSince = (sinceFirst - Mod(sinceFirst, 20)) / 20;  // rounded down
  return Star(4 + periodsSince);
}

}  // namespace loshu
