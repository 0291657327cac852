#include "ProgramIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <array>

QIcon programIcon() {
  // Pictures drawn at build time rather than the SVG: the window shows its icon before it can
  // be reached, and drawing the SVG at each size took about 2 % of the start's CPU time and
  // 0.6 MB. Each is read as the PNG it is, so that Qt does not load every image format plugin
  // to find out what the file holds.
  constexpr std::array kSizes{16, 32, 64, 128};
  QIcon icon;
  for (const int size : kSizes) {
    QImageReader reader(QStringLiteral(":/icons/flystar-%1.png").arg(size), "PNG");
    reader.setAutoDetectImageFormat(false);
    if (const QImage picture = reader.read(); !picture.isNull())
      icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}
