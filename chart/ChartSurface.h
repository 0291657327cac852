#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace loshu {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Color a, Color b) noexcept {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  }
  friend constexpr bool operator!=(Color a, Color b) noexcept { return !(a == b); }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kNavy{0, 0, 128};
// The marked month's star stands on a highlighter's amber, in the same black as the other
// month stars: the year star keeps the only red, the mark is a shape that a reader who cannot
// tell red from orange still sees, and a black-and-white printer prints it as a light grey
// box round a black digit.
inline constexpr Color kMonthMark{255, 200, 90};

// A corner of a polygon on the surface.
struct SurfacePoint {
  int x = 0;
  int y = 0;
};

// The raster picture a chart is drawn on, handed to each drawing call (a chart keeps none): origin
// at the top left, integer pixel coordinates, and whatever is drawn stays until drawn over. Only
// the few operations a chart needs; every implementation keeps these pixel rules, which the chart's
// layout depends on:
//  - FillRect fills with the brush colour (white until set), covering the left and top edges
//    but not the right and bottom ones.
//  - The pen is one pixel wide, solid and black, and never changes. LineTo covers the pen's
//    point but not `to`, and then leaves the pen on `to`.
//  - TextAt puts the top-left corner of the text's character cells at (x, y) and first fills
//    those cells (the text's advance wide, the font's height high) with the brush colour, so a
//    text hides the lines under it; a later line crosses it.
//  - The font's face never changes; its colour starts black (the chart is black ink on white
//    paper whatever the desktop's theme), and its size is 8 points (11 pixels high) until set. A
//    point is 1/72 of an inch at 96 pixels per inch, whatever the device. Its weight is regular
//    until set bold.
class ChartSurface {
 public:
  virtual ~ChartSurface() = default;

  virtual void SetBrushColor(Color color) = 0;
  virtual void FillRect(int left, int top, int right, int bottom) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  // utf8: the text to draw, UTF-8 encoded.
  virtual void TextAt(int x, int y, std::string_view utf8) = 0;
  // How wide TextAt draws `utf8` in the font as it is now, in the surface's pixels.
  virtual int TextWidth(std::string_view utf8) = 0;
  virtual Color FontColor() const = 0;
  virtual void SetFontColor(Color color) = 0;
  // The font's size in whole points.
  virtual int FontSize() const = 0;
  // points: 1 or more.
  virtual void SetFontSize(int points) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontBold(bool bold) = 0;

  // A floor plan's few shapes, which a chart alone never draws: polygons with sides at any
  // angle, smoothed, and the plan's own picture.
  // Outlines the closed polygon through `corners` in `color`, `width` pixels wide across each side.
  virtual void OutlinePolygon(const std::vector<SurfacePoint>& corners, Color color, int width) = 0;
  // Fills the polygon through `corners` with the brush colour.
  virtual void FillPolygon(const std::vector<SurfacePoint>& corners) = 0;
  // Draws the picture the surface was given to stand under the drawing (a floor plan), scaled to
  // fill the box from (left, top) to (right, bottom); nothing when it was given none.
  virtual void DrawBackdrop(int left, int top, int right, int bottom) = 0;

 protected:
  ChartSurface() = default;
  ChartSurface(const ChartSurface&) = default;
  ChartSurface& operator=(const ChartSurface&) = default;
};

}  // namespace loshu
