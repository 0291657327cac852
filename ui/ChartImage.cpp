#include "ChartImage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

ChartImage::ChartImage(QWidget* parent)
    : QWidget(parent), picture_(QGuiApplication::palette().color(QPalette::WindowText)) {}

void ChartImage::paintEvent(QPaintEvent* /*event*/) {
  emit aboutToPaint();
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_.image());
}
