#include "ImageSurface.h"

#include <QPen>
#include <algorithm>
#include <QString>

#include "ChartFont.h"

namespace {

// Character sizes are worked out for 96 pixels per inch, whatever the screen reports: an 8
// point font is then 11 pixels high, as the chart's layout expects.
constexpr int kDotsPerMeterAt96Dpi = 3780;

QColor ToQColor(Color c) { return QColor(c.Red, c.Green, c.Blue); }
Color FromQColor(const QColor& c) {
  return Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

QImage MakeImage(QSize size, qreal devicePixelRatio) {
  QImage image(size * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  image.fill(Qt::white);
  return image;
}

// Text metrics in logical pixels, the same for a picture of any pixel density.
QFontMetrics MetricsAt96Dpi(const QFont& font) {
  const QImage probe = MakeImage(QSize(1, 1), 1.0);
  return QFontMetrics(font, &probe);
}

// The chart's one pen. A flat cap leaves a line's end point undrawn, as the frames expect;
// QPainter's default square cap would draw it.
const QPen kPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);

}  // namespace

ImageSurface::ImageSurface(QColor windowText)
    : font_(ChartFont()), metrics_(MetricsAt96Dpi(font_)), fontColor_(windowText) {}

ImageSurface::~ImageSurface() = default;

void ImageSurface::Fit(QSize size, qreal devicePixelRatio) {
  const QSize pixels = size * devicePixelRatio;
  if (!image_.isNull() && image_.size() == pixels &&
      image_.devicePixelRatio() == devicePixelRatio) {
    return;
  }
  painter_.reset();
  image_ = size.isEmpty() ? QImage() : MakeImage(size, devicePixelRatio);
}

const QImage& ImageSurface::Picture() {
  painter_.reset();
  return image_;
}

QPainter* ImageSurface::Painter() {
  if (image_.isNull()) return nullptr;
  if (!painter_) {
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(kPen);
    painter_->setFont(font_);
  }
  return &*painter_;
}

void ImageSurface::SetBrushColor(Color color) { brush_ = ToQColor(color); }

void ImageSurface::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  if (QPainter* p = Painter()) p->fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void ImageSurface::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void ImageSurface::LineTo(int x, int y) {
  const QPoint from = pen_;
  const QPoint to(x, y);
  pen_ = to;
  QPainter* p = Painter();
  if (!p || from == to) return;
  if (from.x() == to.x() || from.y() == to.y()) {
    // Every line of a chart runs along an axis: its pixels, from `from` up to the one before
    // `to`, filled as a rectangle, which stays on whole logical pixels at any pixel density.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    const QPoint last = to - step;
    p->fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                      QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                Qt::black);
    return;
  }
  p->drawLine(from, to);
}

// The background box is the text's character cells: its advance wide and a line high. It is
// filled with the brush colour itself (QPainter's opaque mode would take the background colour).
void ImageSurface::TextAt(int x, int y, std::string_view utf8) {
  QPainter* p = Painter();
  if (!p) return;
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  p->fillRect(QRect(x, y, metrics_.horizontalAdvance(text), metrics_.height()), brush_);
  p->setPen(fontColor_);
  p->drawText(QPoint(x, y + metrics_.ascent()), text);
  p->setPen(kPen);
}

Color ImageSurface::FontColor() const { return FromQColor(fontColor_); }

void ImageSurface::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

int ImageSurface::FontSize() const { return font_.pointSize(); }
