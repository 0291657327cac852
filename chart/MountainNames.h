#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Mountains.h"

namespace loshu {

// Each of the 24 mountains by the names practitioners write it in: its character, its pinyin
// with the tone mark, and its compass notation (the compass direction and the place within it,
// clockwise: N1 壬, N2 子, N3 癸, NE1 丑 …). In compass order, as kMountainsClockwise.
struct MountainName {
  std::string_view character;
  std::string_view pinyin;
  std::string_view compass;
};

inline constexpr std::array<MountainName, 24> kMountainNames{{
    {"壬", "rén", "N1"},  {"子", "zǐ", "N2"},    {"癸", "guǐ", "N3"},   {"丑", "chǒu", "NE1"},
    {"艮", "gèn", "NE2"}, {"寅", "yín", "NE3"},  {"甲", "jiǎ", "E1"},   {"卯", "mǎo", "E2"},
    {"乙", "yǐ", "E3"},   {"辰", "chén", "SE1"}, {"巽", "xùn", "SE2"},  {"巳", "sì", "SE3"},
    {"丙", "bǐng", "S1"}, {"午", "wǔ", "S2"},    {"丁", "dīng", "S3"},  {"未", "wèi", "SW1"},
    {"坤", "kūn", "SW2"}, {"申", "shēn", "SW3"}, {"庚", "gēng", "W1"},  {"酉", "yǒu", "W2"},
    {"辛", "xīn", "W3"},  {"戌", "xū", "NW1"},   {"乾", "qián", "NW2"}, {"亥", "hài", "NW3"},
}};

constexpr bool InCompassOrder() noexcept {
  for (std::size_t i = 0; i < kMountainNames.size(); ++i) {
    if (kMountainNames[i].character != kMountainsClockwise[i]) return false;
  }
  return true;
}
static_assert(InCompassOrder());

// The mountain (its character) a name gives: the character itself, its pinyin with or
// without the tone mark in any case ("bing", "Bing", "bǐng", "BǏNG"), or its compass notation
// in any case ("S1", "s1"). Empty for a name that is none of them.
std::string_view MountainNamed(std::string_view name);

}  // namespace loshu
