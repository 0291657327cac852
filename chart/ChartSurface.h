#pragma once

#include <cstdint>
#include <string_view>

struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  friend constexpr bool operator==(Color a, Color b) noexcept {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
  }
  friend constexpr bool operator!=(Color a, Color b) noexcept { return !(a == b); }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kNavy{0, 0, 128};

// The raster picture a chart is drawn on: origin at the top left, integer pixel coordinates, and
// whatever is drawn stays until drawn over. Only the few operations a chart needs; every
// implementation keeps these pixel rules, which the chart's layout depends on:
//  - FillRect fills with the brush colour (white until set), covering the left and top edges
//    but not the right and bottom ones.
//  - The pen is one pixel wide, solid and black, and never changes. LineTo covers the pen's
//    point but not `to`, and then leaves the pen on `to`.
//  - TextAt puts the top-left corner of the text's character cells at (x, y) and first fills
//    those cells with the brush colour, so a text hides the lines under it; a later line
//    crosses it.
//  - The font is fixed but for its colour, which starts as the system's window-text colour.
class ChartSurface {
 public:
  virtual ~ChartSurface() = default;

  virtual void SetBrushColor(Color color) = 0;
  virtual void FillRect(int left, int top, int right, int bottom) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  // utf8: the text to draw, UTF-8 encoded.
  virtual void TextAt(int x, int y, std::string_view utf8) = 0;
  virtual Color FontColor() const = 0;
  virtual void SetFontColor(Color color) = 0;
  // The font's size in whole points.
  virtual int FontSize() const = 0;

 protected:
  ChartSurface() = default;
  ChartSurface(const ChartSurface&) = default;
  ChartSurface& operator=(const ChartSurface&) = default;
};
