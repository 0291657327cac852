/*
 * Paints by emitting aboutToPaint, then copying the picture at the origin, and answers tooltip
 * events through the callback set on it.
 */
#include "ChartImage.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

ChartImage::ChartImage(QWidget* parent) : QWidget(parent) {}

void ChartImage::paintEvent(QPaintEvent* /*event*/) {
  emit aboutToPaint();
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_.image());
}

bool ChartImage::event(QEvent* event) {
  // With no callback set, tooltips get the default handling.
  if (event->type() != QEvent::ToolTip || !toolTipAt_) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString text = toolTipAt_(help->pos());
  if (text.isEmpty()) {
    // An empty text hides any tooltip still shown.
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this);
  }
  return true;
}
