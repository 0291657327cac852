/*
 * Turns each rule in which a School differs from a default-constructed School into a phrase in
 * `words`, and joins the phrases.
 */
#include "School.h"

#include <vector>

#include "Phrase.h"

namespace loshu {

std::string SchoolNote(const School& school, const Wording& words) {
  std::vector<std::string> rules;
  if (school.leanFrom != School{}.leanFrom) {
    // 3 or 4.5: one decimal only where there is one.
    const int tenths = static_cast<int>(school.leanFrom * 10 + 0.5);
    // Rounded to tenths, then split: 4.5 gives 45, written "4" and ".5"; 3 gives 30, written "3".
    std::string degrees = std::to_string(tenths / 10);
    if (tenths % 10 != 0) degrees += "." + std::to_string(tenths % 10);
    rules.push_back(Phrase(words, "{degrees}°起兼", {{"{degrees}", std::move(degrees)}}));
  }
  if (school.samePolarityReplacement != School{}.samePolarityReplacement) {
    rules.push_back(words.Term(school.samePolarityReplacement ? "同陰陽用替卦" : "同陰陽不用替卦"));
  }
  return Joined(words, "{a}、{b}", rules);
}

}  // namespace loshu
