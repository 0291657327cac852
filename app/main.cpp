#include <QApplication>
#include <QDateTime>
#include <variant>

#include "CommandLine.h"
#include "DeferredIconStyle.h"
#include "LanguageOption.h"
#include "PlatformFailure.h"
#include "QtArguments.h"
#include "RenderCommand.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
  // With arguments of its own the program renders charts and shows no window; Qt's standard
  // arguments (-platform, -style, -session, ...) are the window's.
  const QStringList arguments = argumentsOf(argc, argv);
  // The arguments are read once: a case file alone opens in the window, anything else of the
  // program's own is the command line's.
  QString caseFile;
  if (asksForCommandLine(arguments)) {
    nameTheProgram();
    const QDateTime now = QDateTime::currentDateTime();
    const std::variant<int, OpenCase> run =
        runArguments(commandLineLanguage(arguments), withoutQtArguments(arguments), now, argv[0]);
    if (const int* status = std::get_if<int>(&run)) return *status;
    caseFile = std::get<OpenCase>(run).path;
  }
  if (platformArgument(arguments).isEmpty()) {
    if (const QString missing = missingDisplayMessage(); !missing.isEmpty()) {
      reportError(missing);
      return 1;
    }
  }
  const QtMessageHandler previous = qInstallMessageHandler(reportPlatformFailureInOneLine);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  // Ties the window to its desktop entry, and so to the program's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("flystar"));
  // Where QSettings keeps the recent cases, the one thing the program remembers.
  QCoreApplication::setOrganizationName(QStringLiteral("flystar"));
  QCoreApplication::setApplicationName(QStringLiteral("flystar"));
  DeferredIconStyle::install();
  TForm1 Form1;
  Form1.show();
  if (!caseFile.isEmpty()) Form1.caseMenus().openCase(caseFile);
  return QApplication::exec();
}
