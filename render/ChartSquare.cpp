/*
 * Places the chart's square from the layout's origin and cell size, and cuts that square out of a
 * high-density picture, rounding its edges outward to whole device pixels.
 */
#include "ChartSquare.h"

#include <cmath>

#include "Layout.h"

QRect chartSquare(QSize size) noexcept {
  const loshu::ChartLayout layout = loshu::LayoutFor(size.width(), size.height());
  const int side = 3 * layout.cellSize + 1;  // the last frame line stands on the pixel after
  return QRect(layout.left, layout.top, side, side) & QRect(QPoint(0, 0), size);
}

QSize chartPageSize(QSize size) noexcept {
  const int side = 3 * loshu::CellSizeFor(size.width(), size.height()) + 1;
  return size.isEmpty() ? QSize() : QSize(side, side);
}

QImage chartSquareOf(const QImage& picture) {
  if (picture.isNull()) return {};
  const qreal density = picture.devicePixelRatio();
  const QRect logical = chartSquare((QSizeF(picture.size()) / density).toSize());
  // Every device pixel the square touches, as the surface snaps its lines outward.
  const QPoint topLeft(static_cast<int>(std::floor(logical.left() * density)),
                       static_cast<int>(std::floor(logical.top() * density)));
  // At density 1.5 a square from 0 to 472 logical ends at ceil(473 × 1.5) = 710, so device columns
  // 0 to 709 are kept.
  const QPoint end(static_cast<int>(std::ceil((logical.right() + 1) * density)),
                   static_cast<int>(std::ceil((logical.bottom() + 1) * density)));
  QImage square = picture.copy(QRect(topLeft, end - QPoint(1, 1)) & picture.rect());
  square.setDevicePixelRatio(density);
  return square;
}
