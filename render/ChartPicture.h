#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <optional>

#include "PainterSurface.h"

// An off-screen picture of a chart and the chart surface that paints on it: what the window
// shows, and what a PNG holds. The picture is made at a pixel density and drawn in logical
// (96 pixels per inch) coordinates, so a chart is sharp on a high-DPI screen and lies where it
// would at 96 dpi.
class ChartPicture {
 public:
  ChartPicture() = default;

  // Makes the picture anew, white, unless it has this size (logical pixels) and pixel density
  // already; an empty size leaves no picture.
  void fit(QSize size, qreal devicePixelRatio);
  bool isNull() const noexcept { return image_.isNull(); }
  const QImage& image() const noexcept { return image_; }

  // Runs draw(surface) with painting open on the picture, and ends it before returning. With
  // no picture the surface draws nothing, and draw still runs.
  template <typename Draw>
  void paint(Draw&& draw) {
    std::optional<QPainter> painter;
    if (!image_.isNull()) painter.emplace(&image_);
    const Binding binding(surface_, painter ? &*painter : nullptr);
    draw(static_cast<loshu::ChartSurface&>(surface_));
  }

  // The surface, which draws on the picture only inside paint(); palaces built on it keep a
  // reference to it.
  loshu::ChartSurface& surface() noexcept { return surface_; }

 private:
  // Sets the surface's painter for as long as it lives.
  class Binding {
   public:
    Binding(PainterSurface& surface, QPainter* painter) : surface_(surface) {
      surface_.setPainter(painter);
    }
    ~Binding() { surface_.setPainter(nullptr); }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    PainterSurface& surface_;
  };

  QImage image_;
  PainterSurface surface_;
};
