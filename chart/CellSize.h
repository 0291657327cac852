#pragma once

#include <algorithm>

// The side of one palace's square when the chart's 3 x 3 grid is fitted into a picture of
// width x height pixels: a third of the smaller side, truncated.
constexpr int CellSizeFor(int width, int height) noexcept {
  return static_cast<int>(std::min(width, height) / 3.0);
}
