#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Wording.h"

namespace loshu {

// A field of a phrase: its name as written in the phrase, "{star}", and the text put there.
using PhraseField = std::pair<std::string_view, std::string>;

// A sentence the chart composes, worded whole so that each language orders its parts and
// punctuates them its own way: the term `id` ("{star}（{timeliness}）主{meaning}") in `words`,
// each of its fields replaced by its text. The texts put in are not searched for fields again.
std::string Phrase(const Wording& words, std::string_view id,
                   std::initializer_list<PhraseField> fields);

// `items` one after the other, each joined to those before by the phrase `separator`, whose
// fields are {a} and {b}: "{a}、{b}".
std::string Joined(const Wording& words, std::string_view separator,
                   const std::vector<std::string>& items);

}  // namespace loshu
