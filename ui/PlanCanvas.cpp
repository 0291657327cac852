/*
 * Shows the open case's plan image fitted to the widget, multiplied by the wheel's zoom and
 * shifted by the pan. The cast chart is laid over it when there is one, and the placement's
 * handles go on top. Dragging a handle builds a draft placement, which becomes one case edit when
 * the button is let go. toWidget and toPlan share origin and scale, so painting, hit tests and
 * drag arithmetic agree on where a plan pixel lies. During a drag, dragged_ holds the draft and
 * shownPlacement returns it. revision_ rises with each model or language change and goes to the
 * overlay layer in its scene.
 */
#include "PlanCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "MountainBearing.h"
#include "PlanPicture.h"

namespace {

constexpr qreal kPi = 3.14159265358979323846;
constexpr qreal kGrip = 8;          // how near a handle the mouse takes it, in widget pixels
constexpr qreal kArrowLength = 60;  // the facing arrow on screen
constexpr qreal kLeastZoom = 0.25;
constexpr qreal kMostZoom = 16;

// fmod keeps the sign of its first argument, so -30 stays -30 and then becomes 330. The last test
// turns a tiny negative such as -1e-14 into 0: adding 360 to it rounds to exactly 360, and the
// result must stay in [0, 360).
qreal normalized(qreal degrees) {
  qreal d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

qreal distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Top left, top right, bottom right, bottom left is clockwise on screen, where y grows down. So
// index (i + 2) % 4 is the corner diagonally opposite i, as corner_ and placeAt expect.
std::array<loshu::PlanPoint, 4> cornersOf(const loshu::PlanRect& r) {
  return {{{r.left, r.top}, {r.Right(), r.top}, {r.Right(), r.Bottom()}, {r.left, r.Bottom()}}};
}

}  // namespace

PlanCanvas::PlanCanvas(WindowModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("planCanvas"));
  // Without tracking, move events come only while a button is held, so mouseMoveEvent sees drags
  // and nothing else.
  setMouseTracking(false);
  // Every paint covers every pixel (the plan, the background round it or the hint): no
  // background under it first, which would cost as much again as the plan.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&model_, &WindowModel::changed, this, &PlanCanvas::showModel);
  showModel();
}

QSize PlanCanvas::sizeHint() const { return {640, 480}; }

const CasePlan* PlanCanvas::plan() const {
  const std::optional<ClientCase>& open = model_.document().clientCase();
  return open && open->plan ? &*open->plan : nullptr;
}

loshu::PlanPlacement PlanCanvas::shownPlacement() const {
  if (dragged_) return *dragged_;
  return plan() ? plan()->placement : loshu::PlanPlacement{};
}

void PlanCanvas::setKeepsOverlay(bool keeps) {
  keepsOverlay_ = keeps;
  update();
}

void PlanCanvas::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ++revision_;
    update();
  }
  QWidget::changeEvent(event);
}

void PlanCanvas::showModel() {
  ++revision_;
  const CasePlan* current = plan();
  if (!current) {
    image_ = {};
    decoded_.clear();
  } else if (current->image != decoded_) {
    decoded_ = current->image;
    auto decoded = decodedPlan(*current);
    // A plan that fails to decode leaves image_ null, which paints the unreadable-plan hint.
    // decoded_ still holds its bytes, so it is not tried again until they change.
    image_ = std::holds_alternative<QImage>(decoded) ? std::get<QImage>(decoded) : QImage();
    scaled_ = {};
    zoom_ = 1;
    pan_ = {};
  }
  update();
}

qreal PlanCanvas::scale() const {
  if (image_.isNull()) return 1;
  // The smaller ratio fits the whole image. A 640 by 480 widget and a 1280 by 720 image give
  // min(0.5, 0.667) = 0.5, and zoom 2 then shows the plan at 1.
  return std::min(width() / qreal(image_.width()), height() / qreal(image_.height())) * zoom_;
}

// On a whole device pixel, however the plan was zoomed and dragged: the plan's pixels then fall
// on the screen's as they did before it moved, and so does the overlay kept over it.
QPointF PlanCanvas::origin() const {
  // Centred at the current scale, then moved by the pan. Rounding happens in device pixels: at
  // ratio 1.5, a centred x of 10.3 is 15.45 device pixels, rounds to 15 and maps back to 10.0.
  const qreal s = scale();
  const QPointF centred =
      QPointF((width() - image_.width() * s) / 2, (height() - image_.height() * s) / 2) + pan_;
  const qreal ratio = devicePixelRatioF();
  return QPointF(std::floor(centred.x() * ratio + 0.5), std::floor(centred.y() * ratio + 0.5)) /
         ratio;
}

QPointF PlanCanvas::toWidget(loshu::PlanPoint point) const {
  return origin() + QPointF(point.x, point.y) * scale();
}

loshu::PlanPoint PlanCanvas::toPlan(QPointF at) const {
  const QPointF p = (at - origin()) / scale();
  return {p.x(), p.y()};
}

std::optional<double> PlanCanvas::facingDegrees() const {
  const std::optional<loshu::ChartChoice>& choice = model_.choice();
  if (!choice) return std::nullopt;
  if (choice->bearing) return choice->bearing->facingDegrees;
  const double sitting = loshu::MountainCentreDegrees(choice->sitting);
  // A negative mountain centre is taken as no facing. Otherwise the facing is the sitting turned
  // half round: a sitting centred at 350 faces 170.
  if (sitting < 0) return std::nullopt;
  return normalized(sitting + 180);
}

QPointF PlanCanvas::arrowHead() const {
  const loshu::PlanPlacement placement = shownPlacement();
  const QPointF centre = toWidget(placement.centre);
  // The facing's angle on the image, clockwise from image up, is the facing less the up bearing.
  // Facing 90 with up at 0 puts the head 60 pixels right of the centre; with up at 90 it sits 60
  // pixels above, since screen y grows down. With no facing, the arrow takes bearing 0.
  const qreal onImage = (facingDegrees().value_or(0) - placement.upBearing) * kPi / 180;
  return centre + QPointF(std::sin(onImage), -std::cos(onImage)) * kArrowLength;
}

const QImage& PlanCanvas::scaledBackdrop() {
  const QSize wanted = (QSizeF(image_.size()) * scale() * devicePixelRatioF()).toSize();
  // Rescaled only when the wanted device-pixel size changes. An empty wanted size keeps the
  // previous copy.
  if (scaled_.size() != wanted && !wanted.isEmpty()) {
    scaled_ = image_.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(devicePixelRatioF());
  }
  return scaled_;
}

void PlanCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CasePlan* current = plan();
  const std::optional<loshu::CastChart>& cast = model_.cast();
  // The kept overlay paints the background round it itself.
  if (!current || image_.isNull() || !cast || !keepsOverlay_) {
    painter.fillRect(rect(), palette().window());
  }
  if (!current || image_.isNull()) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     current ? tr("平面圖無法解讀") : tr("加入 PNG 或 JPEG 平面圖，或拖放到此"));
    return;
  }
  CasePlan shown = *current;
  shown.placement = shownPlacement();
  // The layer gets the view's geometry and the scene with its revision. During a drag it uses the
  // layout taken at the press, so the labels' text size stays fixed.
  if (cast && keepsOverlay_) {
    const PlanOverlayLayer::View view{origin(), scale(), devicePixelRatioF(), size(),
                                      palette().window().color()};
    const PlanOverlayLayer::Scene scene{*cast, shown, scaledBackdrop(), image_.size(), revision_};
    if (dragged_) {
      layer_.paintDragged(painter, view, scene, dragLabels_);
    } else {
      layer_.paint(painter, view, scene);
    }
  } else {
    painter.save();
    painter.translate(origin());
    painter.scale(scale(), scale());
    if (cast) {
      paintPlanOverlay(painter, *cast, shown, scaledBackdrop(), image_.size());
    } else {
      painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size())), scaledBackdrop());
    }
    painter.restore();
  }
  // Handles are drawn after the restore, in widget coordinates, so they keep their screen size at
  // any zoom.
  paintHandles(painter, shown.placement);
}

// The outline's corners, the centre and the facing arrow; unsmoothed while one of them is
// dragged, as the overlay's draft is.
void PlanCanvas::paintHandles(QPainter& painter, const loshu::PlanPlacement& placement) const {
  painter.setRenderHint(QPainter::Antialiasing, !dragged_ || !keepsOverlay_);
  painter.setPen(QPen(Qt::white, 3));
  const QPointF centre = toWidget(placement.centre);
  const QPointF head = arrowHead();
  painter.drawLine(centre, head);
  painter.setPen(QPen(QColor(200, 0, 0), 1.5));
  painter.drawLine(centre, head);
  painter.setBrush(QColor(200, 0, 0));
  painter.drawEllipse(head, kGrip / 2, kGrip / 2);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::black, 1));
  for (const loshu::PlanPoint& corner : cornersOf(placement.rect)) {
    const QPointF at = toWidget(corner);
    painter.drawRect(QRectF(at - QPointF(kGrip / 2, kGrip / 2), QSizeF(kGrip, kGrip)));
  }
  painter.drawEllipse(centre, kGrip * 0.75, kGrip * 0.75);
}

void PlanCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !plan() || image_.isNull()) return;
  const QPointF at = event->position();
  const loshu::PlanPlacement placement = shownPlacement();
  dragFrom_ = at;
  // The press pans unless a handle is within kGrip pixels. The centre is tried first, then the
  // arrow (only when a facing exists), then every corner; where corners overlap, the later one
  // wins.
  drag_ = Drag::Pan;
  if (distance(at, toWidget(placement.centre)) <= kGrip) {
    drag_ = Drag::Centre;
  } else if (facingDegrees() && distance(at, arrowHead()) <= kGrip) {
    drag_ = Drag::Arrow;
  } else {
    const auto corners = cornersOf(placement.rect);
    for (int i = 0; i < 4; ++i) {
      if (distance(at, toWidget(corners[static_cast<std::size_t>(i)])) <= kGrip) {
        drag_ = Drag::Corner;
        corner_ = i;
      }
    }
  }
  if (drag_ != Drag::Pan) {
    dragged_ = placement;
    // The palaces' texts keep their size while the outline is dragged: the draft copies them.
    dragLabels_ = loshu::PlanOverlayLayoutFor(placement.rect);
  }
}

void PlanCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ == Drag::None) return;
  if (drag_ == Drag::Pan) {
    pan_ += event->position() - dragFrom_;
    dragFrom_ = event->position();
  } else {
    placeAt(event->position());
  }
  update();
}

// The placement as the dragged handle puts it, kept valid: the outline inside the image, the
// centre inside the outline.
void PlanCanvas::placeAt(QPointF at) {
  if (!dragged_) return;
  loshu::PlanPlacement& placement = *dragged_;
  const loshu::PlanPoint p = toPlan(at);
  const double w = image_.width();
  const double h = image_.height();
  const loshu::PlanPoint inImage{std::clamp(p.x, 0.0, w), std::clamp(p.y, 0.0, h)};
  switch (drag_) {
    case Drag::Centre:
      placement.centre = {std::clamp(inImage.x, placement.rect.left, placement.rect.Right()),
                          std::clamp(inImage.y, placement.rect.top, placement.rect.Bottom())};
      break;
    case Drag::Corner: {
      // The opposite corner stays.
      const auto corners = cornersOf(placement.rect);
      const loshu::PlanPoint fixed = corners[static_cast<std::size_t>((corner_ + 2) % 4)];
      const double left = std::min(fixed.x, inImage.x);
      const double top = std::min(fixed.y, inImage.y);
      // Each side is at least 1 plan pixel. A fixed corner at (100, 100) with the pointer at (40,
      // 300) gives left 40, top 100, width 60, height 200.
      const double width = std::max(1.0, std::abs(fixed.x - inImage.x));
      const double height = std::max(1.0, std::abs(fixed.y - inImage.y));
      // The minimum size can push the far edge past the image. A fixed corner at x = w with the
      // pointer there too gives width 1, so left is pulled back to w - 1.
      placement.rect = {std::min(left, w - width), std::min(top, h - height), width, height};
      placement.centre = {
          std::clamp(placement.centre.x, placement.rect.left, placement.rect.Right()),
          std::clamp(placement.centre.y, placement.rect.top, placement.rect.Bottom())};
      break;
    }
    case Drag::Arrow: {
      const QPointF from = toWidget(placement.centre);
      if (distance(at, from) < 1) break;
      const qreal onImage = std::atan2(at.x() - from.x(), from.y() - at.y()) * 180 / kPi;
      // atan2 above gives the angle clockwise from screen up. The up bearing is the facing less
      // that angle, kept to tenths like the pane's spin box. Facing 90 with the pointer straight
      // right gives 0; straight up gives 90.
      placement.upBearing = normalized(std::round((*facingDegrees() - onImage) * 10) / 10);
      break;
    }
    case Drag::None:
    case Drag::Pan:
      break;
  }
}

void PlanCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The draft is cleared before the edit, so the repaint that the model's change brings shows the
  // case's placement.
  const std::optional<loshu::PlanPlacement> placed = dragged_;
  drag_ = Drag::None;
  dragged_.reset();
  if (placed && plan()) {
    ClientCase changed = *model_.document().clientCase();
    changed.plan->placement = *placed;
    // A placement that casePlanProblem faults is dropped, and the former one shows again. A pan
    // leaves no draft and edits nothing.
    if (casePlanProblem(*changed.plan).isEmpty()) model_.editCase(changed);
  }
  update();
}

void PlanCanvas::wheelEvent(QWheelEvent* event) {
  if (image_.isNull()) return;
  const QPointF at = event->position();
  const loshu::PlanPoint under = toPlan(at);
  // angleDelta counts 120 per wheel notch. Each notch scales zoom by 1.25, so two notches up give
  // 1.5625, before the clamp to 0.25–16.
  const qreal steps = event->angleDelta().y() / 120.0;
  zoom_ = std::clamp(zoom_ * std::pow(1.25, steps), kLeastZoom, kMostZoom);
  // The point under the mouse stays there.
  pan_ += at - toWidget(under);
  update();
}
