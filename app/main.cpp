#include <QApplication>

#include "CommandLine.h"
#include "PlatformFailure.h"
#include "QtArguments.h"
#include "QtTranslations.h"
#include "RenderCommand.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
  // With arguments of its own the program renders charts and shows no window; Qt's standard
  // arguments (-platform, -style, -session, ...) are the window's.
  const QStringList arguments = argumentsOf(argc, argv);
  // One argument that is not an option is a case file to open in the window.
  const QStringList own = withoutQtArguments(arguments);
  const QString caseFile =
      own.size() == 2 && !own[1].startsWith(QLatin1Char('-')) ? own[1] : QString();
  if (caseFile.isEmpty() && asksForCommandLine(arguments)) return runCommandLine(argc, argv);
  if (platformArgument(arguments).isEmpty()) {
    if (const QString missing = missingDisplayMessage(); !missing.isEmpty()) {
      reportError(missing);
      return 1;
    }
  }
  const QtMessageHandler previous = qInstallMessageHandler(reportPlatformFailureInOneLine);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  const QtTranslations chinese;  // the standard dialogs in the program's language
  // Ties the window to its desktop entry, and so to the program's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("flystar"));
  // Where QSettings keeps the recent cases, the one thing the program remembers.
  QCoreApplication::setOrganizationName(QStringLiteral("flystar"));
  QCoreApplication::setApplicationName(QStringLiteral("flystar"));
  TForm1 Form1;
  Form1.show();
  if (!caseFile.isEmpty()) Form1.caseMenus().openCase(caseFile);
  return QApplication::exec();
}
