#include "PlanOverlayLayer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "PlanOverlay.h"
#include "PlanPicture.h"
#include "TranslatedTerms.h"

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

// The smallest box holding every pixel `picture` painted on its transparent ground.
QRect paintedBox(const QImage& picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
  }
  return box;
}

bool isOpaque(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// The background round `painted`, device pixels of a view of `size`: each pixel written once.
void fillAround(QPainter& painter, const QSize& size, const QRect& painted, const QColor& colour) {
  for (const QRect& rest : QRegion(QRect(QPoint(0, 0), size)) - QRegion(painted)) {
    painter.fillRect(rest, colour);
  }
}

}  // namespace

bool PlanOverlayLayer::SpriteKey::operator==(const SpriteKey& other) const noexcept {
  return revision == other.revision && scale == other.scale && pixelRatio == other.pixelRatio &&
         fontSize == other.fontSize && cellSize == other.cellSize &&
         arrowLength == other.arrowLength && imageWidth == other.imageWidth && dpiX == other.dpiX &&
         dpiY == other.dpiY;
}

bool PlanOverlayLayer::Key::sameAs(const Key& other) const noexcept {
  return placement == other.placement && revision == other.revision && backdrop == other.backdrop &&
         imageSize == other.imageSize && scale == other.scale && pixelRatio == other.pixelRatio &&
         std::abs(fraction.x() - other.fraction.x()) < kSameFraction &&
         std::abs(fraction.y() - other.fraction.y()) < kSameFraction &&
         background == other.background && format == other.format && dpiX == other.dpiX &&
         dpiY == other.dpiY;
}

void PlanOverlayLayer::paint(QPainter& painter, const View& view, const Scene& scene) {
  const qreal ratio = view.pixelRatio;
  // Everything is counted in device pixels from the one the plan's origin falls in: the picture
  // drawn there is the same wherever that pixel stands.
  const QPointF onDevice = view.origin * ratio;
  const QPoint base(qFloor(onDevice.x() + kSameFraction), qFloor(onDevice.y() + kSameFraction));
  const QPaintDevice* device = painter.device();
  Key key{scene.plan.placement,
          scene.revision,
          scene.backdrop.cacheKey(),
          scene.imageSize,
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
      loshu::PlanOverlayLayoutFor(scene.plan.placement.rect).cellSize * view.scale * ratio + 2;
  const QRect reach = QRectF(key.fraction, QSizeF(scene.imageSize) * view.scale * ratio)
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
    render(key, reach & seen.adjusted(-w, -h, w, h), scene);
  }

  // The picture's pixels onto the device's, one for one, and the background round it.
  const QRect copied(base + area_.topLeft(), area_.size());
  fillAround(painter, deviceSize, copied, view.background);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(copied.topLeft(), picture_);
  painter.restore();
}

void PlanOverlayLayer::render(const Key& key, const QRect& area, const Scene& scene) {
  picture_ = QImage(area.size(), key.format);
  picture_.setDotsPerMeterX(qRound(key.dpiX / kMetresPerInch));
  picture_.setDotsPerMeterY(qRound(key.dpiY / kMetresPerInch));
  picture_.fill(QColor::fromRgb(key.background));
  picture_.setDevicePixelRatio(key.pixelRatio);
  {
    QPainter painter(&picture_);
    painter.translate((key.fraction - QPointF(area.topLeft())) / key.pixelRatio);
    painter.scale(key.scale, key.scale);
    paintPlanOverlay(surface_, painter, scene.cast, scene.plan, scene.backdrop, key.imageSize);
  }
  picture_.setDevicePixelRatio(1);
  area_ = area;
  key_ = key;
  ++renders_;
}

void PlanOverlayLayer::paintDragged(QPainter& painter, const View& view, const Scene& scene,
                                    const loshu::PlanOverlayLayout& labels) {
  const QPaintDevice* device = painter.device();
  const loshu::PlanPlacement& placement = scene.plan.placement;
  const SpriteKey key{
      scene.revision,       view.scale,         view.pixelRatio,         labels.fontSize,
      labels.cellSize,      labels.arrowLength, scene.imageSize.width(), device->logicalDpiX(),
      device->logicalDpiY()};
  const bool sameKey = spriteKey_ && *spriteKey_ == key;
  if (!sameKey) {
    for (const TPalace& palace : scene.cast.chart().Palaces) {
      labels_[static_cast<std::size_t>(palace.PalaceNo - 1)] =
          sprite(key, {0, 0}, labels.cellSize, [&](PainterSurface& surface) {
            loshu::DrawPlanPalaceTexts(surface, palace, {0, 0}, labels, translatedTerms());
          });
    }
    ++labelRenders_;
  }
  // The north arrow turns with the plan's up bearing.
  const loshu::PlanPoint arrowAt = loshu::PlanNorthArrowPlace(labels, scene.imageSize.width());
  if (!sameKey || arrowBearing_ != placement.upBearing) {
    arrow_ = sprite(key, arrowAt, 2 * labels.arrowLength, [&](PainterSurface& surface) {
      loshu::DrawPlanNorthArrow(surface, placement.upBearing, labels, scene.imageSize.width(),
                                translatedTerms());
    });
    arrowBearing_ = placement.upBearing;
  }
  spriteKey_ = key;

  painter.save();
  // The plan as it is, copied, and the background round it.
  const qreal ratio = view.pixelRatio;
  const QSize deviceSize(qCeil(view.size.width() * ratio), qCeil(view.size.height() * ratio));
  const QPointF onDevice = view.origin * ratio;
  const QPoint base(qRound(onDevice.x()), qRound(onDevice.y()));
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  fillAround(painter, deviceSize, QRect(base, scene.backdrop.size()), view.background);
  QImage backdrop = scene.backdrop;  // shares its pixels
  backdrop.setDevicePixelRatio(1);
  painter.drawImage(base, backdrop);

  // The boundaries, through the chart's own drawing.
  painter.setWorldTransform(QTransform());
  painter.translate(view.origin);
  painter.scale(view.scale, view.scale);
  surface_.setPainter(&painter);
  loshu::DrawPlanBoundaryLines(surface_, placement);
  surface_.setPainter(nullptr);

  // Each palace's texts at the middle of its area, and the arrow.
  for (const TPalace& palace : scene.cast.chart().Palaces) {
    const loshu::PlanLabelPlace place = loshu::PalaceLabelOnPlan(placement, palace.PalaceNo);
    if (place.shown) {
      drawSprite(painter, view, labels_[static_cast<std::size_t>(palace.PalaceNo - 1)], place.at);
    }
  }
  drawSprite(painter, view, arrow_, arrowAt);
  painter.restore();
}

// Drawn about the middle of a picture large enough for it, in device pixels, then cut to what
// it painted; a part that hides all under it (a box) is kept without its transparency, which
// copies fastest.
PlanOverlayLayer::Sprite PlanOverlayLayer::sprite(
    const SpriteKey& key, loshu::PlanPoint about, int reach,
    const std::function<void(PainterSurface&)>& draw) {
  const int half = qCeil(reach * key.scale * key.pixelRatio) + 2;
  QImage drawn(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
  drawn.setDotsPerMeterX(qRound(key.dpiX / kMetresPerInch));
  drawn.setDotsPerMeterY(qRound(key.dpiY / kMetresPerInch));
  drawn.fill(Qt::transparent);
  drawn.setDevicePixelRatio(key.pixelRatio);
  {
    QPainter painter(&drawn);
    painter.translate(half / key.pixelRatio, half / key.pixelRatio);
    painter.scale(key.scale, key.scale);
    painter.translate(-about.x, -about.y);
    surface_.setPainter(&painter);
    draw(surface_);
    surface_.setPainter(nullptr);
  }
  drawn.setDevicePixelRatio(1);
  const QRect box = paintedBox(drawn);
  Sprite made{drawn.copy(box), box.topLeft() - QPoint(half, half)};
  if (isOpaque(made.picture)) made.picture.convertTo(QImage::Format_RGB32);
  return made;
}

// Copies `sprite` onto the device's pixels one for one, about where `about` stands in the view.
void PlanOverlayLayer::drawSprite(QPainter& painter, const View& view, const Sprite& sprite,
                                  loshu::PlanPoint about) const {
  if (sprite.picture.isNull()) return;
  const QPointF at = (view.origin + QPointF(about.x, about.y) * view.scale) * view.pixelRatio;
  painter.save();
  painter.setWorldTransform(QTransform::fromScale(1 / view.pixelRatio, 1 / view.pixelRatio));
  painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())) + sprite.offset, sprite.picture);
  painter.restore();
}
