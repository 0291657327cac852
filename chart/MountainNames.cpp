#include "MountainNames.h"

namespace loshu {
namespace {

// The vowels of pinyin with their tone marks, small and capital, and the plain vowel each
// stands for (ü is written v in plain pinyin).
struct ToneVowel {
  std::string_view marked;
  char plain;
};
constexpr std::array<ToneVowel, 44> kToneVowels{{
    {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"Ā", 'a'}, {"Á", 'a'}, {"Ǎ", 'a'}, {"À", 'a'},
    {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'}, {"è", 'e'}, {"Ē", 'e'}, {"É", 'e'}, {"Ě", 'e'}, {"È", 'e'},
    {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"Ī", 'i'}, {"Í", 'i'}, {"Ǐ", 'i'}, {"Ì", 'i'},
    {"ō", 'o'}, {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'}, {"Ō", 'o'}, {"Ó", 'o'}, {"Ǒ", 'o'}, {"Ò", 'o'},
    {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}, {"Ū", 'u'}, {"Ú", 'u'}, {"Ǔ", 'u'}, {"Ù", 'u'},
    {"ü", 'v'}, {"Ü", 'v'}, {"ǚ", 'v'}, {"ǜ", 'v'},
}};

// A name in small letters without tone marks: "Bǐng" → "bing". Other characters stay.
std::string Plain(std::string_view name) {
  std::string plain;
  std::size_t i = 0;
  while (i < name.size()) {
    bool marked = false;
    for (const ToneVowel& vowel : kToneVowels) {
      if (name.substr(i, vowel.marked.size()) == vowel.marked) {
        plain += vowel.plain;
        i += vowel.marked.size();
        marked = true;
        break;
      }
    }
    if (marked) continue;
    const char c = name[i++];
    plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return plain;
}

}  // namespace

std::string_view MountainNamed(std::string_view name) {
  const std::string plain = Plain(name);
  for (const MountainName& mountain : kMountainNames) {
    if (name == mountain.character || plain == Plain(mountain.pinyin) ||
        plain == Plain(mountain.compass)) {
      return mountain.character;
    }
  }
  return {};
}

}  // namespace loshu
