#include "ProgramIcon.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon programIcon() {
  // Pictures drawn at build time rather than the SVG: the window shows its icon before it can
  // be reached, and drawing the SVG at each size took about 2 % of the start's CPU time and
  // 0.6 MB. Each is read as the PNG it is, so that Qt does not load every image format plugin
  // to find out what the file holds. The build chooses the sizes, and the folder holds nothing
  // else (a pattern of names would be compiled as a regular expression).
  QIcon icon;
  QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files);
  while (pictures.hasNext()) {
    QImageReader reader(pictures.next(), "PNG");
    reader.setAutoDetectImageFormat(false);
    if (const QImage picture = reader.read(); !picture.isNull())
      icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}
