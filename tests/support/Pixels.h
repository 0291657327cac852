#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

// Colour classes for pixel checks: text is antialiased, so a glyph is found by its fully
// covered pixels, which carry the pen's colour exactly or nearly so.
namespace pixels {

inline bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
inline bool IsBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
inline bool IsNavy(QColor c) {
  return c.blue() > 90 && c.blue() < 170 && c.red() < 40 && c.green() < 40;
}
inline bool IsBlack(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
inline bool IsWhite(QColor c) { return c == QColor(Qt::white); }

// True when some pixel of `box` (clipped to the image) satisfies `is`.
template <typename Is>
bool AnyIn(const QImage& image, QRect box, Is is) {
  box &= image.rect();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (is(image.pixelColor(x, y))) return true;
    }
  }
  return false;
}

// True when every pixel of `box` (clipped to the image) satisfies `is`.
template <typename Is>
bool AllIn(const QImage& image, QRect box, Is is) {
  return !AnyIn(image, box, [&](QColor c) { return !is(c); });
}

}  // namespace pixels
