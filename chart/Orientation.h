#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "LoShu.h"

namespace loshu {

// Which way a chart is turned on the picture. South at the top is the chart's own layout; on
// site a practitioner turns it to the building. The centre stays, and the eight outer palaces
// move round the ring one cell per 45°, so the grid stays square and every text upright.
enum class Orientation { SouthUp, NorthUp, FacingUp, SittingUp };

struct OrientationName {
  Orientation orientation;
  std::string_view name;  // as the command line and a case file write it
};
inline constexpr std::array<OrientationName, 4> kOrientations{{
    {Orientation::SouthUp, "south-up"},
    {Orientation::NorthUp, "north-up"},
    {Orientation::FacingUp, "facing-up"},
    {Orientation::SittingUp, "sitting-up"},
}};

constexpr std::string_view NameOf(Orientation orientation) noexcept {
  for (const OrientationName& entry : kOrientations) {
    if (entry.orientation == orientation) return entry.name;
  }
  return {};
}

constexpr std::optional<Orientation> OrientationNamed(std::string_view name) noexcept {
  for (const OrientationName& entry : kOrientations) {
    if (entry.name == name) return entry.orientation;
  }
  return std::nullopt;
}

// The outer palaces in compass order, clockwise from north: 坎 艮 震 巽 離 坤 兌 乾. Clockwise on
// the compass is clockwise on the picture too, as a turned map is still a map.
inline constexpr std::array<int, 8> kCompassRing{1, 8, 3, 4, 9, 2, 7, 6};

// One cell of the 3 x 3 grid: column 0 at the left, row 0 at the top.
struct GridCell {
  int column;
  int row;

  friend constexpr bool operator==(GridCell a, GridCell b) noexcept {
    return a.column == b.column && a.row == b.row;
  }
};

namespace detail {

constexpr int RingPlace(int palaceNo) noexcept {
  for (std::size_t i = 0; i < kCompassRing.size(); ++i) {
    if (kCompassRing[i] == palaceNo) return static_cast<int>(i);
  }
  return 0;
}

// The palace at the top centre: its own layout's 離, 坎, or the facing or sitting palace; a
// chart without a sitting (sittingPalace 0) stays south up.
constexpr int TopPalace(Orientation orientation, int sittingPalace) noexcept {
  const bool sits = IsPalace(sittingPalace) && sittingPalace != kCentre;
  switch (orientation) {
    case Orientation::NorthUp:
      return 1;
    case Orientation::FacingUp:
      return sits ? Opposite(sittingPalace) : 9;
    case Orientation::SittingUp:
      return sits ? sittingPalace : 9;
    case Orientation::SouthUp:
      break;
  }
  return 9;
}

}  // namespace detail

// The cell that palaceNo (1 to 9) takes on a chart turned to `orientation`, whose sitting
// mountain lies in sittingPalace (0 for none). Turning moves each outer palace as many steps
// round the ring as the palace at the top lies from 離, so the cells themselves are the ones
// kPalaces gives south up.
constexpr GridCell CellOf(int palaceNo, Orientation orientation, int sittingPalace) noexcept {
  if (!IsPalace(palaceNo)) return {0, 0};
  if (palaceNo == kCentre) return {Palace(kCentre).column, Palace(kCentre).row};
  const int turn =
      detail::RingPlace(detail::TopPalace(orientation, sittingPalace)) - detail::RingPlace(9);
  const int place = ((detail::RingPlace(palaceNo) - turn) % 8 + 8) % 8;
  const PalaceFacts& southUp = Palace(kCompassRing[static_cast<std::size_t>(place)]);
  return {southUp.column, southUp.row};
}

// The palace whose cell is `cell` on a chart so turned; 0 for a cell outside the grid.
constexpr int PalaceIn(GridCell cell, Orientation orientation, int sittingPalace) noexcept {
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    if (CellOf(palaceNo, orientation, sittingPalace) == cell) return palaceNo;
  }
  return 0;
}

}  // namespace loshu
