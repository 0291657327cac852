/*
 * Finds a chart's two city gates: the facing palace is opposite the sitting palace, its two
 * neighbours on the clockwise ring are the gates, and each gate flies its own plate to record the
 * star it brings back and whether that makes it usable in the natal period.
 */
#include "Gates.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "LoShu.h"
#include "Mountains.h"

namespace loshu {
namespace {

// The main gate's number differs from the facing palace's by 5.
constexpr bool IsMainGate(int gate, int facing) noexcept {
  return gate - facing == 5 || facing - gate == 5;
}

}  // namespace

std::vector<Gate> GatesOf(const TLoPan& chart) {
  std::vector<Gate> gates;
  const int sitting = chart.SittingPalace();
  // A chart without a sitting palace has no gates, so the list stays empty.
  if (sitting == 0) return gates;
  const int facing = Opposite(sitting);
  const auto& ring = kPalacesClockwise;
  const auto at =
      static_cast<std::size_t>(std::find(ring.begin(), ring.end(), facing) - ring.begin());
  // These are the two ring neighbours of the facing palace; the swap below ensures the 正城門 comes
  // first.
  int mainGate = ring[(at + 7) % 8];
  int sideGate = ring[(at + 1) % 8];
  if (!IsMainGate(mainGate, facing)) std::swap(mainGate, sideGate);
  for (const int palace : {mainGate, sideGate}) {
    const TLoPan::Start start = chart.StartFrom(palace, false);
    Gate gate{palace == mainGate ? "正城門" : "副城門",
              palace,
              chart.CounterpartIn(chart.FacingMountain(), palace),
              chart.Palaces[palace].PeriodStar,
              start.forward,
              start.StarIn(palace),
              false};
    gate.usable = UsableIn(gate, chart.Period);
    gates.push_back(gate);
  }
  return gates;
}

}  // namespace loshu
