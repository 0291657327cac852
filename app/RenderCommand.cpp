#include "RenderCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimeZone>
#include <array>
#include <cstdio>
#include <functional>
#include <string_view>
#include <variant>

#include "CaseCommand.h"
#include "CommandLine.h"
#include "DaysCommand.h"
#include "Moments.h"
#include "Outputs.h"
#include "QtArguments.h"
#include "SafeFile.h"
#include "SolarTermLines.h"
#include "SolarTerms.h"

namespace {

constexpr int kDone = 0;
constexpr int kCannotWrite = 1;
constexpr int kUsageError = 2;

// Lets `write` write to standard output, unbuffered, so that every write reaches it at once and
// fails with the system's reason (a full device, a closed pipe); empty when all went out.
QString toStandardOutput(const std::function<QString(QIODevice&)>& write) {
  QFile standard;
  QString why;
  if (!standard.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    why = failureReason(standard);
  } else {
    why = write(standard);
    if (!why.isEmpty() && standard.error() != QFileDevice::NoError) why = failureReason(standard);
  }
  if (why.isEmpty()) return {};
  return QStringLiteral("cannot write to standard output: %1").arg(why);
}

// Writes to `path` (standard output when empty) with write(device), which says why it failed:
// a file through SafeFile, a regular one whole or not at all (a failed run leaves it as it
// was), a device or a pipe straight into, never replaced.
int writeOut(const QString& path, const std::function<QString(QIODevice&)>& write) {
  QString failure;
  if (path.isEmpty()) {
    failure = toStandardOutput(write);
  } else if (const std::optional<WriteFailure> why = writeSafelyOrSayWhy(path, write)) {
    failure = why->message();
  }
  if (failure.isEmpty()) return kDone;
  reportError(failure);
  return kCannotWrite;
}

// Writes what `write` streams into the request's output.
int render(const RenderRequest& request, const std::function<QString(QIODevice&)>& write) {
  return writeOut(request.output, write);
}

// The 節 of the years asked for, one a line; a few thousand lines at most, written at once.
int listSolarTerms(const SolarTermsRequest& request) {
  const loshu::UtcOffset zone = offsetOf(request.zone);
  std::string lines;
  for (const loshu::TermInstant& term : loshu::JieOfYears(request.firstYear, request.lastYear)) {
    lines += request.format == OutputFormat::Json ? loshu::TermJsonLine(term, zone) + '\n'
                                                  : loshu::TermTextLine(term, zone);
  }
  return writeOut(request.output, [&](QIODevice& device) {
    return writeAll(device, lines.data(), static_cast<qint64>(lines.size()));
  });
}

// Qt's notes that tell a user of the command line nothing: that a locale whose characters are
// not UTF-8 (LC_ALL=C, or no LANG) was switched to UTF-8, which this program reads and writes
// whatever the locale; and that a session has no runtime folder of its own, as under cron or
// on a server, which drawing off screen does not need.
constexpr std::array<std::string_view, 2> kQuietNotes{"Detected locale",
                                                      "QStandardPaths: XDG_RUNTIME_DIR not set"};

void withoutQuietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg) {
    for (const std::string_view note : kQuietNotes) {
      if (message.startsWith(QLatin1String(note.data(), static_cast<qsizetype>(note.size())))) {
        return;
      }
    }
  }
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toUtf8().constData());
}

}  // namespace

int runCommandLine(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("flystar"));
  QCoreApplication::setApplicationVersion(QStringLiteral(FLYSTAR_VERSION));
  // Qt's standard arguments are left to Qt; the program reads only its own.
  const CommandLine line =
      parseCommandLine(withoutQtArguments(argumentsOf(argc, argv)), QDateTime::currentDateTime());
  if (const auto* text = std::get_if<PrintText>(&line)) {
    const QString failure =
        toStandardOutput([&](QIODevice& out) { return writeAll(out, text->text.toUtf8()); });
    if (failure.isEmpty()) return kDone;
    reportError(failure);
    return kCannotWrite;
  }
  if (const auto* error = std::get_if<UsageError>(&line)) {
    reportError(error->message);
    return kUsageError;
  }
  // main() shows a case given alone in the window; this entry writes files only.
  if (const auto* open = std::get_if<OpenCase>(&line)) {
    reportError(QStringLiteral("'%1' alone opens in the window; give --output FILE to write its "
                               "report.")
                    .arg(open->path));
    return kUsageError;
  }
  qInstallMessageHandler(withoutQuietNotes);
  if (const auto* days = std::get_if<DaysRequest>(&line)) {
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    const QCoreApplication app(appArgc, appArgv);
    return writeOut(days->output, [&](QIODevice& device) { return writeDays(device, *days); });
  }
  if (const auto* terms = std::get_if<SolarTermsRequest>(&line)) {
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    const QCoreApplication app(appArgc, appArgv);
    return listSolarTerms(*terms);
  }
  RenderRequest request = std::get<RenderRequest>(line);
  std::function<QString(QIODevice&)> write = [&request](QIODevice& out) {
    return outputOf(request.format).write(out, request.charts(), request.size);
  };
  if (!request.casePath.isEmpty()) {
    // A case file that cannot be read is a bad argument: nothing is written.
    auto fromCase =
        caseOutput(request, QDateTime::currentDateTime().toTimeZone(QTimeZone::systemTimeZone()));
    if (const auto* error = std::get_if<UsageError>(&fromCase)) {
      reportError(error->message);
      return kUsageError;
    }
    request = std::get<CaseOutput>(fromCase).request;
    write = std::move(std::get<CaseOutput>(fromCase).write);
  }

  // The application sees none of the arguments, which are all the program's own.
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  if (outputOf(request.format).drawn) {
    // Pictures and pages are drawn off screen: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    const QGuiApplication app(appArgc, appArgv);
    return render(request, write);
  }
  const QCoreApplication app(appArgc, appArgv);
  return render(request, write);
}
