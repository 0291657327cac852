// Usage: render_icon ICON.svg OUT_PREFIX SIZE...
// Draws the program's SVG icon as a PNG of each size in pixels, OUT_PREFIX-SIZE.png, at build
// time: the window shows these, so that its start neither reads the SVG nor loads Qt's SVG
// icon engine for a picture that never changes.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  // Draws into pictures only: no screen, which the build machine may not have. The icon holds
  // shapes, no text, which would need the fonts of a GUI application.
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUT_PREFIX SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(arguments.at(1));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: %s is not an SVG picture\n", qPrintable(arguments.at(1)));
    return 1;
  }
  for (qsizetype i = 3; i < arguments.size(); ++i) {
    bool ok = false;
    const int size = arguments.at(i).toInt(&ok);
    if (!ok || size <= 0) {
      std::fprintf(stderr, "render_icon: '%s' is not a size\n", qPrintable(arguments.at(i)));
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    const QString out = QStringLiteral("%1-%2.png").arg(arguments.at(2)).arg(size);
    if (!image.save(out, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
