#include "PainterSurface.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ChartFont.h"
#include "Colors.h"
#include "Layout.h"
#include "Utf8.h"

namespace {

// A logical rectangle's device pixels: its edges mapped to the device and rounded, so that
// rectangles side by side meet without gap or overlap at any pixel ratio.
QRectF snappedToDevice(const QTransform& toDevice, const QRect& logical) {
  const QRectF device = toDevice.mapRect(QRectF(logical));
  return QRectF(QPointF(std::round(device.left()), std::round(device.top())),
                QPointF(std::round(device.right()), std::round(device.bottom())));
}

// How many device pixels wide a one-pixel line is at a scale: the nearest whole number, one at
// least, the same for every line of a picture.
qreal lineWidthOnDevice(qreal scale) { return std::max<qreal>(1, std::round(std::abs(scale))); }

// The device pixels painting can reach: the device's, within the clip where there is one. A
// widget painted into a larger picture (its window's, or QWidget::render's at an offset) stands
// where the redirection puts it, which the device transform holds beyond the painter's own; and
// a widget measures itself in logical pixels, where a picture counts its own.
QRectF paintableOnDevice(const QPainter& painter, const QTransform& toDevice) {
  const QPaintDevice* device = painter.device();
  const QTransform redirection = painter.combinedTransform().inverted() * toDevice;
  const qreal pixels =
      device->devType() == QInternal::Widget ? device->devicePixelRatio() : qreal(1);
  QRectF paintable(redirection.dx(), redirection.dy(), device->width() * pixels,
                   device->height() * pixels);
  if (painter.hasClipping()) {
    paintable &= snappedToDevice(toDevice, painter.clipBoundingRect().toAlignedRect());
  }
  return paintable;
}

// A line made wider than the device pixels of its logical ones would stick out of the picture
// at its far edge (the chart's right side at 1.5 times, half of it cut off): it is moved back
// to lie whole inside. A line that starts outside stays where it is, and unseen.
QRectF keptInside(QRectF line, const QRectF& paintable) {
  if (line.left() < paintable.right() && line.right() > paintable.right()) {
    line.moveRight(paintable.right());
  }
  if (line.top() < paintable.bottom() && line.bottom() > paintable.bottom()) {
    line.moveBottom(paintable.bottom());
  }
  return line;
}

}  // namespace

QRect axisLinePixels(QPoint from, QPoint to) noexcept {
  if (from == to) return {};
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  const QPoint last = to - step;
  return QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
               QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
}

PainterSurface::PainterSurface()
    : points_(loshu::kDesignedFontSize), fontColor_(Qt::black), font_(chartFont()) {}

void PainterSurface::setPainter(QPainter* painter) {
  painter_ = painter;
  fontOnPainter_ = false;
  if (painter_) painter_->setRenderHint(QPainter::Antialiasing, false);
}

void PainterSurface::SetBrushColor(loshu::Color color) { brush_ = toQColor(color); }

void PainterSurface::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top || !painter_) return;
  fillOnDevicePixels(QRect(left, top, right - left, bottom - top), brush_);
}

// Filled through the inverse of the device transform, so the rectangle's edges land on the
// device pixels' edges; with antialiasing off the pixels are then exactly those inside.
void PainterSurface::fillOnDevicePixels(const QRect& logical, const QColor& color) {
  const QTransform toDevice = painter_->deviceTransform();
  if (toDevice.type() == QTransform::TxNone) {  // a picture at 96 dpi: pixels are pixels
    painter_->fillRect(logical, color);
    return;
  }
  const QRectF device = snappedToDevice(toDevice, logical);
  painter_->fillRect(toDevice.inverted().mapRect(device), color);
}

void PainterSurface::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void PainterSurface::LineTo(int x, int y) {
  const QPoint from = pen_;
  const QPoint to(x, y);
  pen_ = to;
  if (!painter_ || from == to) return;
  const QTransform toDevice = painter_->deviceTransform();
  if (from.x() == to.x() || from.y() == to.y()) {
    // Every line of a chart runs along an axis: its length follows the logical pixels it
    // covers, its width is a whole number of device pixels from the first one it stands on.
    const QRect logical = axisLinePixels(from, to);
    if (toDevice.type() == QTransform::TxNone) {
      painter_->fillRect(logical, Qt::black);
      return;
    }
    QRectF device = snappedToDevice(toDevice, logical);
    if (from.y() == to.y()) {
      device.setHeight(lineWidthOnDevice(toDevice.m22()));
    } else {
      device.setWidth(lineWidthOnDevice(toDevice.m11()));
    }
    device = keptInside(device, paintableOnDevice(*painter_, toDevice));
    painter_->fillRect(toDevice.inverted().mapRect(device), Qt::black);
    return;
  }
  // A flat cap leaves a line's end point undrawn; QPainter's default square cap would draw it.
  painter_->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(from, to);
}

// The background box is the text's character cells: its advance wide and a line high. It is
// filled with the brush colour itself (QPainter's opaque mode would take the background colour).
void PainterSurface::TextAt(int x, int y, std::string_view utf8) {
  if (!painter_) return;
  useFontFor(*painter_);
  const Prepared& text = prepare(utf8);
  fillOnDevicePixels(QRect(x, y, text.advance, metrics_->height()), brush_);
  painter_->setPen(fontColor_);
  painter_->drawText(QPoint(x, y + metrics_->ascent()), text.text);
}

int PainterSurface::TextWidth(std::string_view utf8) {
  if (!painter_) return 0;
  useFontFor(*painter_);
  return prepare(utf8).advance;
}

// A point is 1/72 inch at 96 pixels per inch on every device: on a 96 dpi picture that is the
// font's own size; a 1200 dpi page scaled to show the same chart gets the same letters.
void PainterSurface::useFontFor(QPainter& painter) {
  const int dpi = painter.device()->logicalDpiY();
  if (!metrics_ || dpi != metricsDpi_) {
    font_ = chartFont();
    font_.setPointSizeF(static_cast<qreal>(points_) * kChartDpi / dpi);
    if (bold_) font_.setWeight(QFont::Bold);
    metrics_.emplace(font_, painter.device());
    metricsDpi_ = dpi;
    prepared_.clear();
    fontOnPainter_ = false;
  }
  if (!fontOnPainter_) {
    painter.setFont(font_);
    fontOnPainter_ = true;
  }
}

const PainterSurface::Prepared& PainterSurface::prepare(std::string_view utf8) {
  // Bounded, whatever texts come: a chart needs fewer than a hundred.
  constexpr std::size_t kMostTexts = 512;
  std::string key(utf8);
  const auto found = prepared_.find(key);
  if (found != prepared_.end()) return found->second;
  if (prepared_.size() >= kMostTexts) prepared_.clear();
  QString text = fromUtf8(utf8);
  const int advance = metrics_->horizontalAdvance(text);
  return prepared_.emplace(std::move(key), Prepared{std::move(text), advance}).first->second;
}

loshu::Color PainterSurface::FontColor() const { return toChartColor(fontColor_); }

void PainterSurface::SetFontColor(loshu::Color color) { fontColor_ = toQColor(color); }

int PainterSurface::FontSize() const { return points_; }

void PainterSurface::SetFontSize(int points) {
  if (points < 1 || points == points_) return;
  points_ = points;
  metrics_.reset();
}

bool PainterSurface::FontBold() const { return bold_; }

void PainterSurface::SetFontBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  metrics_.reset();
}

void PainterSurface::setBackdrop(QImage backdrop) { backdrop_ = std::move(backdrop); }

namespace {

QPolygon polygonOf(const std::vector<loshu::SurfacePoint>& corners) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(corners.size()));
  for (const loshu::SurfacePoint& corner : corners) polygon << QPoint(corner.x, corner.y);
  return polygon;
}

}  // namespace

// A plan's sides run at any angle: smoothed, unlike the chart's own lines, which stand on whole
// device pixels.
void PainterSurface::OutlinePolygon(const std::vector<loshu::SurfacePoint>& corners,
                                    loshu::Color color, int width) {
  if (!painter_ || corners.size() < 2 || width < 1) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setPen(QPen(toQColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPolygon(polygonOf(corners));
  painter_->restore();
}

void PainterSurface::FillPolygon(const std::vector<loshu::SurfacePoint>& corners) {
  if (!painter_ || corners.size() < 3) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(brush_);
  painter_->drawPolygon(polygonOf(corners));
  painter_->restore();
}

// A backdrop already scaled to the device (a live view keeps one) is copied pixel for pixel;
// any other is scaled smoothly, as a file or a page needs.
void PainterSurface::DrawBackdrop(int left, int top, int right, int bottom) {
  if (!painter_ || backdrop_.isNull() || right <= left || bottom <= top) return;
  const QRect box(left, top, right - left, bottom - top);
  const QTransform& world = painter_->worldTransform();
  const QRectF onPainter = world.mapRect(QRectF(box));
  const QSizeF pixels = onPainter.size() * backdrop_.devicePixelRatio();
  painter_->save();
  if (world.type() <= QTransform::TxScale && std::abs(pixels.width() - backdrop_.width()) < 1 &&
      std::abs(pixels.height() - backdrop_.height()) < 1) {
    painter_->setWorldTransform(QTransform());
    painter_->drawImage(onPainter.topLeft(), backdrop_);
  } else {
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(box, backdrop_);
  }
  painter_->restore();
}
