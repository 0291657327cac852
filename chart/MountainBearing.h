#pragma once

#include <cstddef>
#include <string_view>

#include "Mountains.h"

namespace loshu {

// The bearing of a mountain's centre line, in degrees clockwise from north: the 24 mountains
// are 15° each, 子's centred on north; -1 for a name that is no mountain.
constexpr double MountainCentreDegrees(std::string_view name) noexcept {
  for (std::size_t i = 0; i < kMountainsClockwise.size(); ++i) {
    if (kMountainsClockwise[i] == name) {
      return static_cast<double>((345 + 15 * static_cast<int>(i)) % 360);
    }
  }
  return -1;
}

static_assert(MountainCentreDegrees("子") == 0 && MountainCentreDegrees("午") == 180 &&
              MountainCentreDegrees("壬") == 345 && MountainCentreDegrees("卯") == 90);

}  // namespace loshu
