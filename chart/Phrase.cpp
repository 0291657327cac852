/*
 * Fills the `{name}` fields of a worded pattern with the texts given for them, and builds a list
 * by folding its items two at a time through a separator phrase. Only a pattern's own braces are
 * read as fields, so a text put into one is never replaced again.
 */
#include "Phrase.h"

#include <utility>

namespace loshu {

std::string Phrase(const Wording& words, std::string_view id,
                   std::initializer_list<PhraseField> fields) {
  const std::string pattern = words.Term(id);
  std::string text;
  text.reserve(pattern.size() + 64);
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string::npos ? open : pattern.find('}', open);
    // A `{` without a later `}`, or no `{` left at all, ends the scan, and the rest of the pattern
    // is copied unchanged.
    if (close == std::string::npos) break;
    text.append(pattern, at, open - at);
    const std::string_view name(pattern.data() + open, close + 1 - open);
    bool known = false;
    for (const PhraseField& field : fields) {
      if (field.first != name) continue;
      text += field.second;
      known = true;
      break;
    }
    // A field with no text given stays as written, braces included.
    if (!known) text.append(name);
    at = close + 1;
  }
  text.append(pattern, at, std::string::npos);
  return text;
}

std::string Joined(const Wording& words, std::string_view separator,
                   const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string text = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Each round puts everything joined so far into {a}: with "{a}、{b}" and x, y, z this gives
    // "x、y", then "x、y、z".
    text = Phrase(words, separator, {{"{a}", std::move(text)}, {"{b}", items[i]}});
  }
  return text;
}

}  // namespace loshu
