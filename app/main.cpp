#include <QApplication>

#include "CommandLine.h"
#include "RenderCommand.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
  // With arguments the program renders charts and shows no window.
  if (argc > 1) return runCommandLine(argc, argv);
  if (const QString missing = missingDisplayMessage(); !missing.isEmpty()) {
    reportError(missing);
    return 1;
  }
  QApplication app(argc, argv);
  // Ties the window to its desktop entry, and so to the program's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("flystar"));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
