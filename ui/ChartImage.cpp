#include "ChartImage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

ChartImage::ChartImage(QWidget* parent)
    : QWidget(parent), surface_(QGuiApplication::palette().color(QPalette::WindowText)) {}

void ChartImage::paintEvent(QPaintEvent* /*event*/) {
  emit aboutToPaint();
  if (!surface_.HasPicture()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), surface_.Picture());
}
