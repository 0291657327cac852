#pragma once

#include <array>
#include <string_view>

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

}  // namespace loshu
