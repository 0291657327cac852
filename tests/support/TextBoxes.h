#pragma once

#include <QPoint>
#include <QRect>
#include <array>

// Where the texts of a palace stand in a 157-pixel cell (the window's designed size), as pixel
// boxes from the cell's top-left corner, a little larger than the glyphs they hold.
namespace textboxes {

inline constexpr QRect kYearStar(54, 54, 8, 14);
inline constexpr QRect kMountainFacing(94, 54, 16, 14);
inline constexpr QRect kTrigram(54, 94, 12, 16);
inline constexpr QRect kPeriodNumeral(94, 94, 12, 16);
inline constexpr QRect kFirstMonth(15, 132, 8, 14);  // the lower-left corner
inline constexpr QRect kFourthMonth(15, 15, 8, 14);  // the upper-left corner

// The cells' top-left corners by palace 1 to 9, south at the top.
inline constexpr std::array<QPoint, 9> kCellCorners157{{{157, 314},
                                                        {314, 0},
                                                        {0, 157},
                                                        {0, 0},
                                                        {157, 157},
                                                        {314, 314},
                                                        {314, 157},
                                                        {0, 314},
                                                        {157, 0}}};

}  // namespace textboxes
