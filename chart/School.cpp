#include "School.h"

namespace loshu {

std::string SchoolNote(const School& school) {
  std::string note;
  if (school.leanFrom != School{}.leanFrom) {
    // 3 or 4.5: one decimal only where there is one.
    const int tenths = static_cast<int>(school.leanFrom * 10 + 0.5);
    note = std::to_string(tenths / 10);
    if (tenths % 10 != 0) note += "." + std::to_string(tenths % 10);
    note += "°起兼";
  }
  if (school.samePolarityReplacement != School{}.samePolarityReplacement) {
    if (!note.empty()) note += "、";
    note += school.samePolarityReplacement ? "同陰陽用替卦" : "同陰陽不用替卦";
  }
  return note;
}

}  // namespace loshu
