#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Where the chart stands in a picture of `size` logical pixels: the 3 x 3 grid with the pixels
// of its right and bottom frame lines, within the picture; the rest is the window's white
// margin. At the designed 472 x 471 it is the whole picture.
QRect chartSquare(QSize size) noexcept;

// The size a page lays a chart out at: its whole square, side by side, for a picture of `size`;
// the same for any picture of the same smaller side, whatever its shape.
QSize chartPageSize(QSize size) noexcept;

// The chart's square of a picture, at the picture's own pixel density: what a saved or copied
// picture holds, pixel for pixel as the screen shows it.
QImage chartSquareOf(const QImage& picture);
