#include "PaperPalace.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Layout.h"
#include "LoShu.h"

namespace loshu {
namespace {

// At the designed cell of 157 pixels: the main stars twice the screen's 8 points, the month
// stars at 9 points, the least a client reads without effort.
constexpr PaperPoints kDesignedPaperPoints{16, 12, 9};

int Grown(int points, int cellSize) noexcept {
  return std::max(points, points * cellSize / kDesignedCellSize);
}

// The chart's font (Noto Sans CJK) as fractions of its em: a digit's glyph is about 0.55 em
// wide, a numeral 1 em, and a line's glyphs stand centred about 0.8 em below the top of its
// cells. A point is 4/3 of a pixel.
constexpr double kEmPerPoint = 96.0 / 72.0;
constexpr double kMiddleBelowTop = 0.8;

struct Placed {
  int x;
  int y;
};

// The top-left corner that puts a text `widthEm` wide at `points` with its middle on (mx, my).
Placed Centred(double mx, double my, int points, double widthEm) noexcept {
  const double em = points * kEmPerPoint;
  return {static_cast<int>(mx - widthEm * em / 2), static_cast<int>(my - kMiddleBelowTop * em)};
}

// The middle of the place `quarter` (0 to 3) quarters into a cell.
double Middle(int cellSize, int quarter) noexcept {
  return cellSize / 8.0 + quarter * cellSize / 4.0;
}

class PaperText {
 public:
  explicit PaperText(ChartSurface& surface)
      : surface_(surface),
        color_(surface.FontColor()),
        points_(surface.FontSize()),
        bold_(surface.FontBold()) {}
  ~PaperText() {
    surface_.SetFontColor(color_);
    surface_.SetFontSize(points_);
    surface_.SetFontBold(bold_);
  }
  PaperText(const PaperText&) = delete;
  PaperText& operator=(const PaperText&) = delete;

  // Draws `text` centred on the place (column, row) of the palace's cell; returns its middle.
  void At(const TPalace& palace, TextPlace place, std::string_view text, int points, bool bold,
          Color color, double widthEm) {
    surface_.SetFontSize(points);
    surface_.SetFontBold(bold);
    surface_.SetFontColor(color);
    const Placed at = Centred(palace.X + Middle(palace.CellSize, place.column),
                              palace.Y + Middle(palace.CellSize, place.row), points, widthEm);
    surface_.TextAt(at.x, at.y, text);
  }

 private:
  ChartSurface& surface_;
  Color color_;
  int points_;
  bool bold_;
};

constexpr double kDigitEm = 0.55;
constexpr double kNumeralEm = 1.0;

// A square round the middle of a place, drawn after its text so that the text's cells do not
// hide it: the year star's shape, which survives a grey print.
void BoxAround(ChartSurface& surface, const TPalace& palace, TextPlace place, int points) {
  const int half = static_cast<int>(0.6 * points * kEmPerPoint);
  const int mx = palace.X + static_cast<int>(Middle(palace.CellSize, place.column));
  const int my = palace.Y + static_cast<int>(Middle(palace.CellSize, place.row));
  surface.MoveTo(mx - half, my - half);
  surface.LineTo(mx + half, my - half);
  surface.LineTo(mx + half, my + half);
  surface.LineTo(mx - half, my + half);
  surface.LineTo(mx - half, my - half);
}

// The paper's places inside the cell: the two main stars side by side above, the year and period
// stars below them.
constexpr TextPlace kPaperMountain{1, 1};
constexpr TextPlace kPaperFacing{2, 1};
constexpr TextPlace kPaperYear{1, 2};
constexpr TextPlace kPaperPeriod{2, 2};

}  // namespace

PaperPoints PaperPointsFor(int cellSize) noexcept {
  return {Grown(kDesignedPaperPoints.main, cellSize), Grown(kDesignedPaperPoints.minor, cellSize),
          Grown(kDesignedPaperPoints.month, cellSize)};
}

void DrawPaperPalace(ChartSurface& surface, const TPalace& palace, const Wording& words) {
  palace.DrawFrame(surface);
  const PaperPoints points = PaperPointsFor(palace.CellSize);
  {
    PaperText text(surface);
    for (int m = 1; m <= 12; ++m) {
      // The marked month's star: black on the screen's amber, as it is there.
      const bool marked = m == palace.MarkedMonth;
      if (marked) surface.SetBrushColor(kMonthMark);
      text.At(palace, kMonthPlaces[static_cast<std::size_t>(m - 1)],
              std::to_string(palace.MonthStars[m]), points.month, false,
              marked ? kBlack : kPaperMonthGrey, kDigitEm);
      if (marked) surface.SetBrushColor(kWhite);
    }
    if (IsStar(palace.MountainStar)) {
      text.At(palace, kPaperMountain, std::to_string(palace.MountainStar), points.main, true, kNavy,
              kDigitEm);
    }
    if (IsStar(palace.FacingStar)) {
      text.At(palace, kPaperFacing, std::to_string(palace.FacingStar), points.main, true, kNavy,
              kDigitEm);
    }
    text.At(palace, kPaperYear, std::to_string(palace.YearStar), points.minor, false, kRed,
            kDigitEm);
    if (IsStar(palace.PeriodStar)) {
      // A Chinese numeral is an em wide, a digit (one byte) narrower.
      const std::string numeral = words.Term(Numeral(palace.PeriodStar));
      text.At(palace, kPaperPeriod, numeral, points.minor, false, kBlue,
              numeral.size() == 1 ? kDigitEm : kNumeralEm);
    }
  }
  BoxAround(surface, palace, kPaperYear, points.minor);
}

}  // namespace loshu
