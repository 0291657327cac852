#include "ImageSurface.h"

#include <QPen>
#include <QString>
#include <algorithm>

#include "ChartFont.h"

namespace {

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

// The chart's one pen. A flat cap leaves a line's end point undrawn, as the frames expect;
// QPainter's default square cap would draw it.
const QPen kPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);

}  // namespace

QRect AxisLinePixels(QPoint from, QPoint to) noexcept {
  if (from == to) return {};
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  const QPoint last = to - step;
  return QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
               QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
}

ImageSurface::ImageSurface(QColor windowText)
    : font_(ChartFont()), metrics_(ChartFontMetrics()), fontColor_(windowText) {}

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
    // Every line of a chart runs along an axis: filled as a rectangle, it stays on whole
    // logical pixels at any pixel density, where a pen would straddle two.
    p->fillRect(AxisLinePixels(from, to), Qt::black);
    return;
  }
  p->setPen(kPen);
  p->drawLine(from, to);
}

// The background box is the text's character cells: its advance wide and a line high. It is
// filled with the brush colour itself (QPainter's opaque mode would take the background colour).
void ImageSurface::TextAt(int x, int y, std::string_view utf8) {
  QPainter* p = Painter();
  if (!p) return;
  const Prepared& text = Prepare(utf8);
  p->fillRect(QRect(x, y, text.advance, metrics_.height()), brush_);
  p->setPen(fontColor_);
  p->drawText(QPoint(x, y + metrics_.ascent()), text.text);
}

const ImageSurface::Prepared& ImageSurface::Prepare(std::string_view utf8) {
  // Bounded, whatever texts come: a chart needs fewer than a hundred.
  constexpr std::size_t kMostTexts = 512;
  std::string key(utf8);
  const auto found = prepared_.find(key);
  if (found != prepared_.end()) return found->second;
  if (prepared_.size() >= kMostTexts) prepared_.clear();
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const int advance = metrics_.horizontalAdvance(text);
  return prepared_.emplace(std::move(key), Prepared{std::move(text), advance}).first->second;
}

Color ImageSurface::FontColor() const { return FromQColor(fontColor_); }

void ImageSurface::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

int ImageSurface::FontSize() const { return font_.pointSize(); }
