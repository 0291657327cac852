// Usage: check_screenshot SCREENSHOT.png
// Checks a screenshot of the program's window at its designed size (with a reading of one line
// or two): the chart fills the image
// below the top panel, with a red year star, a blue period numeral and navy mountain and
// facing stars in each of the nine cells, and the top and right frame lines in place.
#include <QImage>
#include <cstdio>

#include "Pixels.h"
#include "TextBoxes.h"

namespace {

constexpr QSize kWindow(474, 558);
// A reading too long for one line takes a second (one line of the 8-point chart font), and the
// window grows by it below the chart, which keeps its place and size.
constexpr int kSecondReadingLine = 16;
// Below the 22-pixel menu bar and the 41-pixel top panel, inside the bevel.
constexpr QPoint kChartOrigin(1, 64);
constexpr int kCell = 157;

int failures = 0;

void Check(bool ok, const char* what, int column, int row) {
  if (ok) return;
  ++failures;
  std::fprintf(stderr, "check_screenshot: %s missing in the cell at column %d, row %d\n", what,
               column, row);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_screenshot SCREENSHOT.png\n");
    return 2;
  }
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  if (shot.size() != kWindow && shot.size() != kWindow + QSize(0, kSecondReadingLine)) {
    std::fprintf(stderr, "check_screenshot: expected a %dx%d window (or %d taller), got %dx%d\n",
                 kWindow.width(), kWindow.height(), kSecondReadingLine, shot.width(),
                 shot.height());
    return 1;
  }
  using namespace pixels;
  for (const QPoint corner : textboxes::kCellCorners157) {
    const QPoint cell = kChartOrigin + corner;
    const int column = corner.x() / kCell;
    const int row = corner.y() / kCell;
    const auto box = [&](const QRect& r) { return r.translated(cell); };
    Check(AnyIn(shot, box(textboxes::kYearStar), IsRed), "red year star", column, row);
    Check(AnyIn(shot, box(textboxes::kPeriodNumeral), IsBlue), "blue period numeral", column, row);
    Check(AnyIn(shot, box(textboxes::kMountainFacing), IsNavy), "navy mountain and facing stars",
          column, row);
    Check(AnyIn(shot, box(textboxes::kTrigram), IsBlack), "black trigram", column, row);
    Check(AllIn(shot, QRect(cell, QSize(kCell, 1)), IsBlack), "top frame line", column, row);
    Check(AllIn(shot, QRect(cell + QPoint(kCell, 0), QSize(1, kCell)), IsBlack), "right frame line",
          column, row);
  }
  if (failures == 0) std::printf("check_screenshot: the chart is in the window\n");
  return failures == 0 ? 0 : 1;
}
