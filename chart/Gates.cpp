#include "Gates.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "LoShu.h"

namespace loshu {
namespace {

// The eight outer palaces clockwise round the compass from the north: 坎 艮 震 巽 離 坤 兌 乾.
constexpr std::array<int, 8> kRing{1, 8, 3, 4, 9, 2, 7, 6};

// The main gate's number differs from the facing palace's by 5.
constexpr bool IsMainGate(int gate, int facing) noexcept {
  return gate - facing == 5 || facing - gate == 5;
}

// A mountain's name as the static text of the compass, so that a Gate outlives its chart.
std::string_view CompassName(std::string_view name) noexcept {
  const auto found = std::find(kMountainsClockwise.begin(), kMountainsClockwise.end(), name);
  return found == kMountainsClockwise.end() ? std::string_view{} : *found;
}

}  // namespace

std::vector<Gate> GatesOf(const TLoPan& chart) {
  std::vector<Gate> gates;
  const int sitting = chart.SittingPalace();
  if (sitting == 0) return gates;
  const int facing = Opposite(sitting);
  const auto at =
      static_cast<std::size_t>(std::find(kRing.begin(), kRing.end(), facing) - kRing.begin());
  int mainGate = kRing[(at + 7) % 8];
  int sideGate = kRing[(at + 1) % 8];
  if (!IsMainGate(mainGate, facing)) std::swap(mainGate, sideGate);
  for (const int palace : {mainGate, sideGate}) {
    const TLoPan::Start start = chart.StartFrom(palace, false);
    const int arriving = start.StarIn(palace);
    gates.push_back(Gate{palace == mainGate ? "正城門" : "副城門", palace,
                         CompassName(chart.CounterpartIn(chart.FacingMountain(), palace)),
                         chart.Palaces[palace].PeriodStar, start.forward, arriving,
                         arriving == chart.Period});
  }
  return gates;
}

}  // namespace loshu
