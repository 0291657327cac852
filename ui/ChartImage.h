#pragma once

#include <QWidget>
#include <functional>

#include "ChartPicture.h"

// The window's image control: shows its off-screen picture pixel for pixel. It draws no chart
// itself: every paint first announces itself, so the owner can redraw the picture, and then
// shows it. Until a picture exists it paints nothing, and whatever lies beneath shows through.
class ChartImage final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartImage(QWidget* parent);

  ChartPicture& picture() noexcept { return picture_; }
  const ChartPicture& picture() const noexcept { return picture_; }

  // The tooltip at a point of the image (in its own coordinates, which are the picture's
  // logical ones), asked for when one opens; an empty text shows none.
  void setToolTipAt(std::function<QString(QPoint)> textAt) { toolTipAt_ = std::move(textAt); }

 signals:
  // At the start of every paint, before the picture is shown.
  void aboutToPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  ChartPicture picture_;
  std::function<QString(QPoint)> toolTipAt_;
};
