#pragma once

#include <string_view>
#include <vector>

#include "UNPalace.h"

namespace loshu {

// What one palace of a flown chart holds, as static UTF-8 labels in this order:
//   山星伏吟, 向星伏吟          the mountain, the facing star is the palace's own number;
//   山星伏吟運星, 向星伏吟運星  the mountain, the facing star is the palace's period star;
//   山星反吟, 向星反吟          the mountain, the facing star and the palace's number make 10;
//   運山合十, 運向合十, 山向合十  period and mountain, period and facing, mountain and facing
//                               star make 10.
// The first six are read in the eight outer palaces only, the three 合十 in all nine. A palace
// whose mountain and facing stars are not flown has none.
std::vector<std::string_view> PalaceLabelsOf(const TPalace& palace);

}  // namespace loshu
