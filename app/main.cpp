#include <QApplication>

#include "mainform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Ties the window to its desktop entry, and so to the program's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("flystar"));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
