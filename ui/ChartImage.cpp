#include "ChartImage.h"

#include <QPainter>

ChartImage::ChartImage(QWidget* parent) : QWidget(parent) {}

void ChartImage::paintEvent(QPaintEvent* /*event*/) {
  emit aboutToPaint();
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_.image());
}
