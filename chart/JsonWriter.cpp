#include "JsonWriter.h"

#include "CodePoints.h"

namespace loshu {
namespace {

// JSON's short escapes for the control characters that have one, by code; 0 for the others,
// which are written as \u00XX.
constexpr std::array<char, 0x20> kShortEscapes = [] {
  std::array<char, 0x20> escapes{};
  escapes['\b'] = 'b';
  escapes['\f'] = 'f';
  escapes['\n'] = 'n';
  escapes['\r'] = 'r';
  escapes['\t'] = 't';
  return escapes;
}();

// Whether a well-formed character of three bytes starts at `at` whose lead byte alone rules
// out an overlong form and a surrogate (E1 to EC, EE and EF: every CJK ideograph), so that it
// needs no further look.
bool IsPlainThreeByteCharacter(std::string_view text, std::size_t at) noexcept {
  if (text.size() - at < 3) return false;
  const auto lead = static_cast<unsigned char>(text[at]);
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  const bool plainLead = (0xE1 <= lead && lead <= 0xEC) || lead == 0xEE || lead == 0xEF;
  return plainLead && (second & 0xC0) == 0x80 && (third & 0xC0) == 0x80;
}

}  // namespace

void JsonWriter::PutLong(std::string_view text) {
  Hand();
  if (text.size() < kBlock) {
    std::copy(text.begin(), text.end(), block_.data());
    used_ = text.size();
  } else {
    out_.append(text);
  }
}

JsonWriter& JsonWriter::LongInt(int value) {
  Separate();
  std::array<char, 12> digits;  // the longest int, "-2147483648"
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  Put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  return Written();
}

void JsonWriter::AppendString(std::string_view text) {
  Put('"');
  // Runs of characters that need nothing are copied whole.
  std::size_t run = 0;
  const auto flush = [&](std::size_t end) { Put(text.substr(run, end - run)); };
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      if (IsPlainThreeByteCharacter(text, at)) {  // the chart's Chinese, the common case
        at += 3;
        continue;
      }
      const std::size_t start = at;
      if (NextCodePoint(text, at) == kReplacementCharacter) {
        flush(start);
        Put("\xEF\xBF\xBD");  // also in place of bytes that are not UTF-8
        run = at;
      }
      continue;
    }
    if (byte >= 0x20 && byte != '"' && byte != '\\') {
      ++at;
      continue;
    }
    flush(at);
    Put('\\');
    if (byte == '"' || byte == '\\') {
      Put(static_cast<char>(byte));
    } else if (const char escape = kShortEscapes[byte]) {
      Put(escape);
    } else {
      constexpr std::string_view kHex = "0123456789abcdef";
      Put("u00");
      Put(kHex[byte >> 4]);
      Put(kHex[byte & 0xF]);
    }
    run = ++at;
  }
  flush(text.size());
  Put('"');
}

JsonWriter& JsonWriter::Decimal(double value) {
  Separate();
  std::array<char, 32> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, 12);
  std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
  if (text.find('.') != std::string_view::npos) {
    text = text.substr(0, text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  Put(text == "-0" ? "0" : text);
  return Written();
}

}  // namespace loshu
