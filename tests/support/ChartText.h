#pragma once

#include <string>

#include "LoPan.h"
#include "UNPalace.h"

// One kind of star of a chart as text, by palace 1 to 9: "8 9 1 2 3 4 5 6 7".
inline std::string ByPalace(const TPalaces& chart, int TPalace::*star) {
  std::string text;
  for (const TPalace& palace : chart.Palaces) {
    if (!text.empty()) text += ' ';
    text += std::to_string(palace.*star);
  }
  return text;
}

// The twelve month stars of one palace, month 1 first: "5 4 3 2 1 9 8 7 6 5 4 3".
inline std::string Months(const TPalace& palace) {
  std::string text;
  for (int m = 1; m <= 12; ++m) {
    if (m > 1) text += ' ';
    text += std::to_string(palace.MonthStars[m]);
  }
  return text;
}

// True when the nine stars are 1 to 9, each once.
inline bool IsPermutationOfStars(const TPalaces& chart, int TPalace::*star) {
  bool seen[10] = {};
  for (const TPalace& palace : chart.Palaces) {
    const int s = palace.*star;
    if (s < 1 || s > 9 || seen[s]) return false;
    seen[s] = true;
  }
  return true;
}
