#include "CodePoints.h"

#include <array>

namespace loshu {
namespace {

// The lead bytes of UTF-8 sequences of two, three and four bytes: the bits the lead byte
// keeps and the smallest code point the length may carry (anything less is overlong).
struct SequenceKind {
  unsigned char firstLead;
  unsigned char lastLead;
  int length;
  unsigned char leadBits;
  char32_t smallest;
};
constexpr std::array<SequenceKind, 3> kSequenceKinds{{
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
}};

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  for (const SequenceKind& kind : kSequenceKinds) {
    if (lead < kind.firstLead || lead > kind.lastLead) continue;
    const auto length = static_cast<std::size_t>(kind.length);
    if (text.size() - at < length) break;
    char32_t code = lead & kind.leadBits;
    bool wellFormed = true;
    for (std::size_t i = 1; i < length; ++i) {
      wellFormed = wellFormed && (byte(at + i) & 0xC0) == 0x80;
      code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = 0xD800 <= code && code <= 0xDFFF;
    if (!wellFormed || code < kind.smallest || code > 0x10FFFF || surrogate) break;
    at += length;
    return code;
  }
  ++at;
  return kReplacementCharacter;
}

}  // namespace loshu
