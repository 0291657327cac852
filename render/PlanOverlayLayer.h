#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "CasePlan.h"
#include "CastChart.h"
#include "PainterSurface.h"
#include "PlanOverlay.h"

class QPainter;

// A live view's picture of the chart laid over the plan, kept between paints. Drawing the
// overlay (the boundaries on their halos, the palaces' texts, the arrow) costs many times what
// copying the plan does, yet while the plan is dragged about or the window repainted nothing
// of it changes: the overlay, with the plan under it, is drawn once into a picture of the
// device's own pixels and copied from there until something it depends on changes. The picture
// is the very pixels the overlay would paint straight onto the device.
//
// While a handle is dragged the placement changes at every move, so nothing of that picture
// holds: the view then draws a quick draft (paintDragged) and the picture once let go.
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

  // What is painted: the overlay (paintPlanOverlay) of `plan` over `backdrop`, the plan image of
  // `imageSize` pixels already scaled to the device.
  struct Scene {
    const loshu::CastChart& cast;
    const CasePlan& plan;
    const QImage& backdrop;
    QSize imageSize;
    // Stands for the chart and the words it is drawn in: the caller gives another whenever
    // either changes.
    quint64 revision = 0;
  };

  // Paints the scene with `painter` untransformed on a widget's device, and the background
  // round it.
  void paint(QPainter& painter, const View& view, const Scene& scene);

  // Paints the scene as a view shows it while the placement is dragged about, at many times the
  // speed of a full drawing: the boundaries as the chart's thin lines without their halos, and
  // each palace's texts and the north arrow copied from pictures of them, kept while their
  // layout stays `labels` (the drag's first, so that they keep their size while the outline is
  // dragged). The drag let go, paint draws it whole again.
  void paintDragged(QPainter& painter, const View& view, const Scene& scene,
                    const loshu::PlanOverlayLayout& labels);

  // How many times the picture was drawn afresh.
  int renders() const noexcept { return renders_; }
  // How many times the palaces' texts were drawn afresh for paintDragged.
  int labelRenders() const noexcept { return labelRenders_; }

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

  // A part of the overlay drawn alone (a palace's texts on their box, the north arrow), and
  // where its top-left device pixel stands from the device pixel of the point it was drawn about.
  struct Sprite {
    QImage picture;
    QPoint offset;
  };
  // All the sprites depend on but the north arrow's bearing.
  struct SpriteKey {
    quint64 revision = 0;
    qreal scale = 0;
    qreal pixelRatio = 0;
    int fontSize = 0;
    int cellSize = 0;
    int arrowLength = 0;
    int imageWidth = 0;
    int dpiX = 0;
    int dpiY = 0;

    bool operator==(const SpriteKey& other) const noexcept;
  };

  void render(const Key& key, const QRect& area, const Scene& scene);
  // Draws `draw`, in the plan image's pixels, about the point `about` and no further from it
  // than `reach` image pixels.
  Sprite sprite(const SpriteKey& key, loshu::PlanPoint about, int reach,
                const std::function<void(PainterSurface&)>& draw);
  void drawSprite(QPainter& painter, const View& view, const Sprite& sprite,
                  loshu::PlanPoint about) const;

  std::optional<Key> key_;
  // The picture, and the device pixels it covers counted from the origin's device pixel.
  QImage picture_;
  QRect area_;
  std::optional<SpriteKey> spriteKey_;
  std::array<Sprite, 9> labels_;  // by palace number less one
  Sprite arrow_;
  double arrowBearing_ = 0;  // the up bearing arrow_ was drawn for
  // Kept for its fonts and measured texts, which the overlay's many texts reuse.
  PainterSurface surface_;
  int renders_ = 0;
  int labelRenders_ = 0;
};
