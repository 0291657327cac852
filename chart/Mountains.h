#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LoShu.h"

// The 24 mountains of the compass as the chart groups them: three to each outer palace, with
// the polarity that decides a flight's direction and the star a replacement chart flies.
namespace loshu {

inline constexpr std::string_view kYang = "陽";
inline constexpr std::string_view kYin = "陰";

struct MountainEntry {
  std::string_view name;
  std::string_view polarity;  // kYang or kYin
  int replacement;            // the star a replacement chart (替卦) flies in place of this one
};

// The 24 mountains by palace 1 to 9 and column 1 to 3. Within a palace they run clockwise, and
// a mountain and the one opposite it on the compass share a column ("壬" and "丙", "子" and
// "午"), which the flights rely on. The replacement stars group the mountains as 子 癸 甲 申: 1;
// 壬 卯 乙 未 坤: 2; 乾 亥 辰 巽 巳 戌: 6; 酉 辛 丑 艮 丙: 7; 寅 午 庚 丁: 9.
inline constexpr std::array<std::array<MountainEntry, 3>, 9> kMountains{{
    {{{"壬", kYang, 2}, {"子", kYin, 1}, {"癸", kYin, 1}}},
    {{{"未", kYin, 2}, {"坤", kYang, 2}, {"申", kYang, 1}}},
    {{{"甲", kYang, 1}, {"卯", kYin, 2}, {"乙", kYin, 2}}},
    {{{"辰", kYin, 6}, {"巽", kYang, 6}, {"巳", kYang, 6}}},
    {{{"", "", 0}, {"", "", 0}, {"", "", 0}}},
    {{{"戌", kYin, 6}, {"乾", kYang, 6}, {"亥", kYang, 6}}},
    {{{"庚", kYang, 9}, {"酉", kYin, 7}, {"辛", kYin, 7}}},
    {{{"丑", kYin, 7}, {"艮", kYang, 7}, {"寅", kYang, 9}}},
    {{{"丙", kYang, 7}, {"午", kYin, 9}, {"丁", kYin, 9}}},
}};

// The eight outer palaces clockwise round the compass from the north: 坎 艮 震 巽 離 坤 兌 乾.
inline constexpr std::array<int, 8> kPalacesClockwise{1, 8, 3, 4, 9, 2, 7, 6};

// Where a mountain stands in kMountains: palace 1 to 9 and column 1 to 3.
struct MountainPlace {
  int palace = 0;  // 0: no such mountain
  int column = 0;
};

// A name of at most three bytes (a mountain's is one character of three) as one number, its
// length in the top byte, so that a look-up compares numbers where it compared texts: every
// chart looks names up dozens of times.
inline constexpr std::size_t kPackedNameBytes = 3;
constexpr std::uint32_t PackedName(std::string_view name) noexcept {
  std::uint32_t packed = static_cast<std::uint32_t>(name.size()) << 24;
  for (std::size_t i = 0; i < name.size() && i < kPackedNameBytes; ++i) {
    packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  return packed;
}

static_assert(
    [] {
      for (const auto& palace : kMountains) {
        for (const MountainEntry& entry : palace) {
          if (entry.name.size() > kPackedNameBytes) return false;
        }
      }
      return true;
    }(),
    "every mountain's name packs whole");

// kMountains' names packed, palace by palace.
inline constexpr std::array<std::array<std::uint32_t, 3>, 9> kPackedMountains = [] {
  std::array<std::array<std::uint32_t, 3>, 9> packed{};
  for (std::size_t palace = 0; palace < 9; ++palace) {
    for (std::size_t column = 0; column < 3; ++column) {
      packed[palace][column] = PackedName(kMountains[palace][column].name);
    }
  }
  return packed;
}();

// The one look-up of a mountain by name. Scans palace 1 to 9, column 1 to 3, and stops at the
// first match; the centre's empty names make an empty name match palace 5.
constexpr MountainPlace PlaceOfMountain(std::string_view name) noexcept {
  if (name.size() > kPackedNameBytes) return {};
  const std::uint32_t packed = PackedName(name);
  for (std::size_t palace = 0; palace < 9; ++palace) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (kPackedMountains[palace][column] == packed) {
        return {static_cast<int>(palace) + 1, static_cast<int>(column) + 1};
      }
    }
  }
  return {};
}

// The entry at a place found by PlaceOfMountain; place.palace must not be 0.
constexpr const MountainEntry& EntryAt(MountainPlace place) noexcept {
  return kMountains[static_cast<std::size_t>(place.palace - 1)]
                   [static_cast<std::size_t>(place.column - 1)];
}

// Whether `name` is one of the 24 mountains.
constexpr bool IsMountain(std::string_view name) noexcept {
  const int palace = PlaceOfMountain(name).palace;
  return palace != 0 && palace != kCentre;
}

// The 24 mountains clockwise round the compass, from "壬" just before north: "子" is north
// (index 1) and "午" south (index 13); a mountain and the one twelve places on face each other.
// Read off kMountains palace by palace round the ring.
inline constexpr std::array<std::string_view, 24> kMountainsClockwise = [] {
  std::array<std::string_view, 24> names{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = kMountains[static_cast<std::size_t>(kPalacesClockwise[i / 3] - 1)][i % 3].name;
  }
  return names;
}();

static_assert(kMountainsClockwise[0] == "壬" && kMountainsClockwise[1] == "子" &&
              kMountainsClockwise[13] == "午" && kMountainsClockwise[23] == "亥");

}  // namespace loshu
