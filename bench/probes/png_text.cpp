// Usage: png_text_probe FILE
// The least a program pays to write one PNG showing the chart's characters: a Qt GUI
// application started as the command line starts it (off screen unless a platform is named),
// one Traditional Chinese character drawn in the chart's font on a white picture of the
// designed size, saved as PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ChartFont.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  QImage image(472, 471, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeterAtChartDpi);
  image.setDotsPerMeterY(kDotsPerMeterAtChartDpi);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(chartFont());
    painter.drawText(20, 20, QStringLiteral("坎"));
  }
  return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
