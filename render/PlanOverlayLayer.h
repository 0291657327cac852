#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <optional>

#include "CasePlan.h"
#include "CastChart.h"
#include "PainterSurface.h"

class QPainter;

// A live view's picture of the chart laid over the plan, kept between paints. Drawing the
// overlay (the boundaries on their halos, the palaces' texts, the arrow) costs many times what
// copying the plan does, yet while the plan is dragged about or the window repainted nothing
// of it changes: the overlay, with the plan under it, is drawn once into a picture of the
// device's own pixels and copied from there until something it depends on changes. The picture
// is the very pixels the overlay would paint straight onto the device.
class PlanOverlayLayer {
 public:
  // Where the plan stands on the device painted.
  struct View {
    QPointF origin;        // the plan image's top-left corner, in the painter's logical pixels
    qreal scale = 1;       // logical pixels to an image pixel
    qreal pixelRatio = 1;  // device pixels to a logical pixel
    QSize size;            // the area painted, from the logical origin, in logical pixels
    QColor background;     // the device's colour where the overlay strays off the plan
  };

  // Paints the view: the overlay (paintPlanOverlay) over `backdrop`, the plan already scaled to
  // the device, and the background round it, with `painter` untransformed on a widget's device.
  // `revision` stands for the chart and the words it is drawn in: the caller gives another whenever
  // either changes.
  void paint(QPainter& painter, const View& view, const loshu::CastChart& cast,
             const CasePlan& plan, const QImage& backdrop, QSize imageSize, quint64 revision);

  // How many times the picture was drawn afresh.
  int renders() const noexcept { return renders_; }

 private:
  // All the picture depends on but where it is copied to.
  struct Key {
    loshu::PlanPlacement placement{};
    quint64 revision = 0;
    qint64 backdrop = 0;  // the scaled plan's QImage::cacheKey
    QSize imageSize;
    qreal scale = 0;
    qreal pixelRatio = 0;
    QPointF fraction;  // the origin's place within its device pixel
    QRgb background = 0;
    QImage::Format format = QImage::Format_Invalid;
    int dpiX = 0;
    int dpiY = 0;

    bool sameAs(const Key& other) const noexcept;
  };

  void render(const Key& key, const QRect& area, const loshu::CastChart& cast, const CasePlan& plan,
              const QImage& backdrop);

  std::optional<Key> key_;
  // The picture, and the device pixels it covers counted from the origin's device pixel.
  QImage picture_;
  QRect area_;
  // Kept for its fonts and measured texts, which the overlay's many texts reuse.
  PainterSurface surface_;
  int renders_ = 0;
};
