#include "PlatformFailure.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"

namespace {

// The parts of Qt's story of a platform that did not start: the X display's refusal, the
// plugin that could not load, and the fatal end.
bool partOfTheFailure(const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category ? context.category : "");
  if (category == QLatin1String("qt.qpa.plugin")) return true;
  return category == QLatin1String("qt.qpa.xcb") &&
         message.startsWith(QLatin1String("could not connect to display"));
}

}  // namespace

void reportPlatformFailureInOneLine(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
  if (type == QtFatalMsg &&
      message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    const QByteArray display = qgetenv("DISPLAY");
    const QString why =
        display.isEmpty()
            ? QCoreApplication::translate("CommandLine", "the window's display could not be opened")
            : QCoreApplication::translate("CommandLine",
                                          "cannot connect to the display %1 to show the window")
                  .arg(QString::fromLocal8Bit(display));
    reportError(why + QCoreApplication::translate(
                          "CommandLine",
                          "; to render a chart to a file instead: flystar --year 113 "
                          "--sitting 丙 --output chart.png"));
    std::fflush(stderr);
    // Returning would let Qt abort; the half-made application is not unwound either.
    std::_Exit(1);
  }
  if (partOfTheFailure(context, message)) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}
