#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The nine palaces of the Lo Shu square and how stars fly through them.
namespace loshu {

inline constexpr int kCentre = 5;

constexpr bool IsPalace(int palaceNo) noexcept { return 1 <= palaceNo && palaceNo <= 9; }
constexpr bool IsStar(int star) noexcept { return 1 <= star && star <= 9; }

// Palaces 1 and 9, 2 and 8, 3 and 7, 4 and 6 face each other across the centre.
constexpr int Opposite(int palaceNo) noexcept { return 10 - palaceNo; }

struct PalaceFacts {
  std::string_view name;       // the trigram
  int column;                  // 0 at the left (east)
  int row;                     // 0 at the top (south)
  int flightOffset;            // place in the forward flight 5, 6, 7, 8, 9, 1, 2, 3, 4
  std::string_view direction;  // its compass direction; the centre has none
};

// By palace number 1 to 9; the grid, south at the top, reads 4 9 2 / 3 5 7 / 8 1 6.
inline constexpr std::array<PalaceFacts, 9> kPalaces{{
    {"坎", 1, 2, 5, "北"},
    {"坤", 2, 0, 6, "西南"},
    {"震", 0, 1, 7, "東"},
    {"巽", 0, 0, 8, "東南"},
    {"中", 1, 1, 0, ""},
    {"乾", 2, 2, 1, "西北"},
    {"兌", 2, 1, 2, "西"},
    {"艮", 0, 2, 3, "東北"},
    {"離", 1, 0, 4, "南"},
}};

// palaceNo: 1 to 9.
constexpr const PalaceFacts& Palace(int palaceNo) noexcept { return kPalaces[palaceNo - 1]; }
// A palace's trigram by its number; none for a number that is no palace.
constexpr std::string_view TrigramOf(int palaceNo) noexcept {
  return IsPalace(palaceNo) ? Palace(palaceNo).name : std::string_view{};
}

// The direction of a palace; empty for the centre and for a number that is no palace.
constexpr std::string_view Direction(int palaceNo) noexcept {
  return IsPalace(palaceNo) ? Palace(palaceNo).direction : std::string_view{};
}

// The period star is written as a Chinese numeral, the other stars in digits.
inline constexpr std::array<std::string_view, 9> kNumerals{"一", "二", "三", "四", "五",
                                                           "六", "七", "八", "九"};

// The numeral of a star 1 to 9; empty for any other number.
constexpr std::string_view Numeral(int star) noexcept {
  return IsStar(star) ? kNumerals[static_cast<std::size_t>(star - 1)] : std::string_view{};
}

// Where the texts of a palace stand, on a 4 x 4 grid of places over its cell: (column, row),
// 0 at the left and top. The twelve month stars go round the border clockwise from the
// lower-left corner; inside stand the year star upper left, the mountain and facing stars
// upper right, the trigram lower left and the period numeral lower right.
struct TextPlace {
  int column;
  int row;
};
// clang-format off
inline constexpr std::array<TextPlace, 12> kMonthPlaces{{
    {0, 3}, {0, 2}, {0, 1},  // months 1 to 3: the lower-left corner, then up the left side
    {0, 0}, {1, 0}, {2, 0},  // 4 to 6: the upper-left corner, then along the top
    {3, 0}, {3, 1}, {3, 2},  // 7 to 9: the upper-right corner, then down the right side
    {3, 3}, {2, 3}, {1, 3},  // 10 to 12: the lower-right corner, then back along the bottom
}};
// clang-format on
inline constexpr TextPlace kYearStarPlace{1, 1};
inline constexpr TextPlace kMountainFacingPlace{2, 1};
inline constexpr TextPlace kTrigramPlace{1, 2};
inline constexpr TextPlace kNumeralPlace{2, 2};

// Brings any whole number into the stars 1 to 9, counting round the cycle of nine: 10 is 1, 0 is 9.
constexpr int Star(std::int64_t n) noexcept { return static_cast<int>(((n - 1) % 9 + 9) % 9 + 1); }
// The stars just after and just before a star 1 to 9 round the cycle: a step, where Star
// reduces any number.
constexpr int StarAfter(int star) noexcept { return star == 9 ? 1 : star + 1; }
constexpr int StarBefore(int star) noexcept { return star == 1 ? 9 : star - 1; }

// The star that lands in palaceNo when `centre` is placed in the centre and flown forward
// (each palace along the flight one more) or backward (one less).
constexpr int FlyForward(int centre, int palaceNo) noexcept {
  return Star(std::int64_t{centre} + Palace(palaceNo).flightOffset);
}
constexpr int FlyBackward(int centre, int palaceNo) noexcept {
  return Star(std::int64_t{centre} - Palace(palaceNo).flightOffset);
}

// The year chart's centre star falls by one each year; ROC 112 has 4 and ROC 113 has 3.
constexpr int YearCentreOf(int rocYear) noexcept { return Star(std::int64_t{8} - rocYear); }

// The centre star of the first solar month (寅月) of an ROC year repeats every three years: 2, 8,
// 5 for the remainders 0, 1, 2 of the year by 3.
constexpr int FirstMonthCentreOf(int rocYear) noexcept {
  constexpr std::array<int, 3> kByRemainder{2, 8, 5};
  return kByRemainder[static_cast<std::size_t>((rocYear % 3 + 3) % 3)];
}

// The month stars count down one a month, 9 following 1: the star of month `month` (1 to 12)
// where the first month has `first`, in any palace and in the centre alike.
constexpr int MonthStar(int first, int month) noexcept { return Star(first - (month - 1)); }

}  // namespace loshu
