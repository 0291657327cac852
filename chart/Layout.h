#pragma once

#include <algorithm>

#include "LoShu.h"
#include "Orientation.h"

namespace loshu {

// The window's picture at its designed size, 472 x 471, gives cells of 157 pixels and the
// chart's texts 8 points; larger cells get proportionally larger texts.
inline constexpr int kDesignedCellSize = 157;
inline constexpr int kDesignedFontSize = 8;

// Where a chart stands in a picture of width x height pixels.
struct ChartLayout {
  int cellSize = 0;  // the side of one palace's square
  int left = 0;      // the top-left corner of the 3 x 3 grid
  int top = 0;
  int fontSize = kDesignedFontSize;  // in points

  friend constexpr bool operator==(const ChartLayout& a, const ChartLayout& b) noexcept {
    return a.cellSize == b.cellSize && a.left == b.left && a.top == b.top &&
           a.fontSize == b.fontSize;
  }
};

// A third of the picture's smaller side, truncated.
constexpr int CellSizeFor(int width, int height) noexcept {
  return static_cast<int>(std::min(width, height) / 3.0);
}

// The texts grow with the cell, so a large chart stays as readable as the designed one; they
// never shrink below the designed size, which is the smallest that stays legible.
constexpr int FontSizeFor(int cellSize) noexcept {
  return std::max(kDesignedFontSize, static_cast<int>(static_cast<double>(kDesignedFontSize) *
                                                      cellSize / kDesignedCellSize));
}

// The grid stands in the middle of the picture, the spare pixels halved and truncated: at the
// designed 472 x 471 that leaves it at the top left.
constexpr ChartLayout LayoutFor(int width, int height) noexcept {
  const int cell = CellSizeFor(width, height);
  return ChartLayout{cell, static_cast<int>((width - 3.0 * cell) / 2),
                     static_cast<int>((height - 3.0 * cell) / 2), FontSizeFor(cell)};
}

static_assert(LayoutFor(472, 471) == ChartLayout{157, 0, 0, 8});

// The palace (1 to 9) whose cell holds the point (x, y) of the picture, on a chart turned to
// `orientation` whose sitting lies in sittingPalace (0 for none); 0 outside the grid. A cell
// holds its left and top edges, not its right and bottom ones.
constexpr int PalaceAt(const ChartLayout& layout, int x, int y,
                       Orientation orientation = Orientation::SouthUp,
                       int sittingPalace = 0) noexcept {
  if (layout.cellSize <= 0 || x < layout.left || y < layout.top) return 0;
  const int column = (x - layout.left) / layout.cellSize;
  const int row = (y - layout.top) / layout.cellSize;
  return PalaceIn({column, row}, orientation, sittingPalace);
}

}  // namespace loshu
