#include "PlanOverlayLayer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QtMath>
#include <cmath>

#include "PlanOverlay.h"
#include "PlanPicture.h"

namespace {

// Origins this close within their device pixel draw the same pixels: they differ only by the
// rounding of sums of the same whole-pixel moves.
constexpr qreal kSameFraction = 1e-6;

constexpr qreal kMetresPerInch = 0.0254;

// The pixel format of what `painter` paints into at last (a widget's backing store), so the
// picture's texts are smoothed as they would be there.
QImage::Format formatPaintedInto(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (device && device->devType() == QInternal::Image) {
    const auto* image = static_cast<const QImage*>(device);
    if (image->format() != QImage::Format_Invalid) return image->format();
  }
  return QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

bool PlanOverlayLayer::Key::sameAs(const Key& other) const noexcept {
  return placement == other.placement && revision == other.revision && backdrop == other.backdrop &&
         imageSize == other.imageSize && scale == other.scale && pixelRatio == other.pixelRatio &&
         std::abs(fraction.x() - other.fraction.x()) < kSameFraction &&
         std::abs(fraction.y() - other.fraction.y()) < kSameFraction &&
         background == other.background && format == other.format && dpiX == other.dpiX &&
         dpiY == other.dpiY;
}

void PlanOverlayLayer::paint(QPainter& painter, const View& view, const loshu::CastChart& cast,
                             const CasePlan& plan, const QImage& backdrop, QSize imageSize,
                             quint64 revision) {
  const qreal ratio = view.pixelRatio;
  // Everything is counted in device pixels from the one the plan's origin falls in: the picture
  // drawn there is the same wherever that pixel stands.
  const QPointF onDevice = view.origin * ratio;
  const QPoint base(qFloor(onDevice.x() + kSameFraction), qFloor(onDevice.y() + kSameFraction));
  const QPaintDevice* device = painter.device();
  Key key{plan.placement,
          revision,
          backdrop.cacheKey(),
          imageSize,
          view.scale,
          ratio,
          onDevice - QPointF(base),
          view.background.rgb(),
          formatPaintedInto(painter),
          device->logicalDpiX(),
          device->logicalDpiY()};

  // The plan with room round it for what the overlay draws off it (a halo, a palace's box):
  // none of it strays further than a palace's text cell.
  const qreal stray =
      loshu::PlanOverlayLayoutFor(plan.placement.rect).cellSize * view.scale * ratio + 2;
  const QRect reach = QRectF(key.fraction, QSizeF(imageSize) * view.scale * ratio)
                          .adjusted(-stray, -stray, stray, stray)
                          .toAlignedRect();
  const QSize deviceSize(qCeil(view.size.width() * ratio), qCeil(view.size.height() * ratio));
  const QRect seen(-base, deviceSize);
  const QRect needed = reach & seen;
  painter.save();
  // In device pixels from here on.
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  if (needed.isEmpty()) {
    painter.fillRect(QRect(QPoint(0, 0), deviceSize), view.background);
    painter.restore();
    return;
  }
  if (!key_ || !key_->sameAs(key) || !area_.contains(needed)) {
    // Half a view's room on each side, so that dragging the plan about copies a while before
    // it draws again; no more than the plan's reach, however far it is zoomed.
    const int w = deviceSize.width() / 2;
    const int h = deviceSize.height() / 2;
    render(key, reach & seen.adjusted(-w, -h, w, h), cast, plan, backdrop);
  }

  // The picture's pixels onto the device's, one for one, and the background round it: each
  // pixel of the view written once.
  const QRect copied(base + area_.topLeft(), area_.size());
  for (const QRect& rest : QRegion(QRect(QPoint(0, 0), deviceSize)) - QRegion(copied)) {
    painter.fillRect(rest, view.background);
  }
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(copied.topLeft(), picture_);
  painter.restore();
}

void PlanOverlayLayer::render(const Key& key, const QRect& area, const loshu::CastChart& cast,
                              const CasePlan& plan, const QImage& backdrop) {
  picture_ = QImage(area.size(), key.format);
  picture_.setDotsPerMeterX(qRound(key.dpiX / kMetresPerInch));
  picture_.setDotsPerMeterY(qRound(key.dpiY / kMetresPerInch));
  picture_.fill(QColor::fromRgb(key.background));
  picture_.setDevicePixelRatio(key.pixelRatio);
  {
    QPainter painter(&picture_);
    painter.translate((key.fraction - QPointF(area.topLeft())) / key.pixelRatio);
    painter.scale(key.scale, key.scale);
    paintPlanOverlay(surface_, painter, cast, plan, backdrop, key.imageSize);
  }
  picture_.setDevicePixelRatio(1);
  area_ = area;
  key_ = key;
  ++renders_;
}
