#pragma once

#include <QString>
#include <string_view>

#include "Wording.h"

// The chart's terms as the program's reader is shown them: each term's id looked up in Qt's
// installed translations, in the context "ChartTerms"; with none that knows it, the id itself.
// Everything the window, the pages and the report show is worded through it, while JSON keeps
// the ids.
const loshu::Wording& translatedTerms() noexcept;

// One term as shown: translatedTerms().Term(id) as Qt text.
QString shownTerm(std::string_view id);

// A solar month as the calendar names it by its branch, "寅月" for 寅 (Yin month in English):
// its own term, not the mountain of the same branch.
QString shownMonthName(std::string_view branch);
