#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "Wording.h"

// A reader who counts in digits: the numerals 一 to 九 read 1 to 9, every other term as it is.
class DigitTerms final : public loshu::Wording {
 public:
  std::string Term(std::string_view id) const override {
    constexpr std::string_view kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (std::size_t i = 0; i < std::size(kNumerals); ++i) {
      if (id == kNumerals[i]) return std::to_string(i + 1);
    }
    return std::string(id);
  }
};
