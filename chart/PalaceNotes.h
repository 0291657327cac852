#pragma once

#include <string>
#include <vector>

#include "LoPan.h"
#include "Occupants.h"
#include "Wording.h"

namespace loshu {

// What a palace's tooltip adds to its reading, a line each: its three star pairs with their
// names and readings ("山向 5、4：傳統上，…", "年星與山星 5、2 二五交加：此為二五交加。…"), its
// remedy ("化解：傳統上，…"), the year's afflictions there ("流年：太歲、五黃") and what the
// palace is for each occupant ("住戶：林美華 生氣（吉）、王大明 絕命（凶）"). A line with nothing
// to say is left out. Its terms, and its readings as whole sentences, are shown in `words`.
std::vector<std::string> PalaceNotesOf(const TLoPan& chart, int palaceNo,
                                       const std::vector<Occupant>& occupants,
                                       const Wording& words = ChartTerms());

}  // namespace loshu
