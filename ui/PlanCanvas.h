#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "CasePlan.h"
#include "PlanOverlayLayer.h"
#include "WindowModel.h"

// The open case's floor plan with the chart laid over it, to place the chart by hand: the wheel
// zooms about the mouse, dragging the plan pans it, dragging the centre (立極) or a corner of the
// building's outline moves it, and dragging the arrow from the centre points it to the facing
// side, which turns the plan's up bearing so that the case's facing lies that way. Each
// placement, once the mouse is let go, is one change of the case, undone as any other.
class PlanCanvas final : public QWidget {
  Q_OBJECT

 public:
  explicit PlanCanvas(WindowModel& model, QWidget* parent = nullptr);

  // Where a point of the plan image stands on the widget, and back.
  QPointF toWidget(loshu::PlanPoint point) const;
  loshu::PlanPoint toPlan(QPointF at) const;
  // The arrow's head: the facing's direction from the centre, a fixed length on screen.
  QPointF arrowHead() const;
  // The case's facing, in degrees from north: its bearing, else its sitting's opposite.
  std::optional<double> facingDegrees() const;

  QSize sizeHint() const override;

  // The overlay is kept as a picture between paints and drawn again only when something it
  // shows changes (PlanOverlayLayer); off, every paint draws it afresh, as the files do.
  void setKeepsOverlay(bool keeps);
  const PlanOverlayLayer& overlayLayer() const noexcept { return layer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Drag { None, Pan, Centre, Corner, Arrow };

  const CasePlan* plan() const;
  loshu::PlanPlacement shownPlacement() const;
  void showModel();
  qreal scale() const;
  QPointF origin() const;
  // The plan scaled to the widget, made again only when the scale or the image changes.
  const QImage& scaledBackdrop();
  void placeAt(QPointF at);
  void paintHandles(QPainter& painter, const loshu::PlanPlacement& placement) const;

  WindowModel& model_;
  QImage image_;        // the open case's plan, decoded
  QByteArray decoded_;  // the bytes it was decoded from
  QImage scaled_;
  qreal zoom_ = 1;
  QPointF pan_;
  Drag drag_ = Drag::None;
  int corner_ = 0;  // 0 top left, then clockwise
  QPointF dragFrom_;
  std::optional<loshu::PlanPlacement> dragged_;
  loshu::PlanOverlayLayout dragLabels_;  // the overlay's layout as the drag began
  PlanOverlayLayer layer_;
  bool keepsOverlay_ = true;
  quint64 revision_ = 0;  // counts the changes of the chart and of its words
};
