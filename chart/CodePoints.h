#pragma once

#include <cstddef>
#include <string_view>

// Reading UTF-8 text a character at a time, for the JSON writer and a terminal's widths.
namespace loshu {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at `at`, moving `at` past it. A byte that starts no well-formed
// sequence gives U+FFFD and is passed over on its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) noexcept;

}  // namespace loshu
