#include "RenderCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimeZone>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "CaseCommand.h"
#include "CommandLine.h"
#include "DaysCommand.h"
#include "Listings.h"
#include "Moments.h"
#include "Outputs.h"
#include "SafeFile.h"
#include "SolarTermsCommand.h"
#include "Translations.h"
#include "WidePipe.h"

namespace {

constexpr int kDone = 0;
constexpr int kCannotWrite = 1;
constexpr int kUsageError = 2;

// Lets `write` write to standard output, unbuffered, so that every write reaches it at once and
// fails with the system's reason (a full device, a closed pipe); empty when all went out.
QString toStandardOutput(const std::function<QString(QIODevice&)>& write) {
  QFile standard;
  QString why;
  widenPipe(fileno(stdout));
  if (!standard.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    why = failureReason(standard);
  } else {
    why = write(standard);
    if (!why.isEmpty() && standard.error() != QFileDevice::NoError) why = failureReason(standard);
  }
  if (why.isEmpty()) return {};
  return QCoreApplication::translate("CommandLine", "cannot write to standard output: %1").arg(why);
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

// What a request writes and where: a file, or standard output when `output` is empty.
struct Writing {
  QString output;
  std::function<QString(QIODevice&)> write;
};
using Work = std::variant<Writing, UsageError>;

Work workOf(const RenderRequest& request, const QDateTime& now) {
  if (request.casePath.isEmpty()) {
    return Writing{request.output, [request](QIODevice& out) {
                     return outputOf(request.format).write(out, request.charts(), request.size);
                   }};
  }
  // A case file that cannot be read is a bad argument: nothing is written. Its dates (the
  // report's day, its months, the building's date) are local to the zone the request names.
  auto fromCase = caseOutput(request, now.toTimeZone(request.zone));
  if (auto* error = std::get_if<UsageError>(&fromCase)) return *error;
  CaseOutput& output = std::get<CaseOutput>(fromCase);
  return Writing{output.request.output, std::move(output.write)};
}

Work workOf(const DaysRequest& days, const QDateTime&) {
  return Writing{days.output, [days](QIODevice& out) { return writeDays(out, days); }};
}

Work workOf(const SolarTermsRequest& terms, const QDateTime&) {
  return Writing{terms.output, [terms](QIODevice& out) { return writeSolarTerms(out, terms); }};
}

Work workOf(const PrintText& text, const QDateTime&) {
  return Writing{{}, [text](QIODevice& out) { return writeAll(out, text.text.toUtf8()); }};
}

Work workOf(const UsageError& error, const QDateTime&) { return error; }

// main() shows a case given alone in the window; this entry writes files only.
Work workOf(const OpenCase& open, const QDateTime&) {
  return UsageError{
      QCoreApplication::translate("CommandLine",
                                  "'%1' alone opens in the window; give --output FILE to write "
                                  "its report.")
          .arg(open.path)};
}

// Whether the request writes files or streams, which takes a Qt application (help, version
// and usage errors take none), and whether it draws, which takes a QGuiApplication.
bool writesOutput(const CommandLine& line) {
  return std::holds_alternative<RenderRequest>(line) || std::holds_alternative<DaysRequest>(line) ||
         std::holds_alternative<SolarTermsRequest>(line);
}

bool draws(const CommandLine& line) {
  if (const auto* request = std::get_if<RenderRequest>(&line)) {
    return request->report ? listingOf(ListingKind::Report).drawn : outputOf(request->format).drawn;
  }
  if (std::holds_alternative<DaysRequest>(line)) return listingOf(ListingKind::Days).drawn;
  return listingOf(ListingKind::SolarTerms).drawn;
}

// The application an output needs, which sees none of the arguments: they are all the
// program's own. Pictures and pages are drawn off screen: no display needed.
std::unique_ptr<QCoreApplication> applicationFor(bool drawn, int& argc, char** argv) {
  if (!drawn) return std::make_unique<QCoreApplication>(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  }
  return std::make_unique<QGuiApplication>(argc, argv);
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

int runRequest(const CommandLine& line, const QDateTime& now) {
  const Work work = std::visit([&now](const auto& request) { return workOf(request, now); }, line);
  if (const auto* error = std::get_if<UsageError>(&work)) {
    reportError(error->message);
    return kUsageError;
  }
  const Writing& writing = std::get<Writing>(work);
  return writeOut(writing.output, writing.write);
}

std::variant<int, OpenCase> runArguments(Language language, const QStringList& arguments,
                                         const QDateTime& now, char* program) {
  const QtMessageHandler previous = qInstallMessageHandler(withoutQuietNotes);
  int argc = 1;
  char* argv[] = {program, nullptr};
  // The arguments are read in the language's words (--help, the usage errors), and most
  // requests then run in the same core application; a drawn output needs a GUI one instead.
  std::unique_ptr<QCoreApplication> application = applicationFor(false, argc, argv);
  auto words = std::make_unique<Translations>(language);
  const CommandLine line = parseCommandLine(arguments, now);
  if (const auto* open = std::get_if<OpenCase>(&line)) {
    qInstallMessageHandler(previous);  // the window reports for itself
    return *open;
  }
  if (writesOutput(line) && draws(line)) {
    words.reset();
    application.reset();
    application = applicationFor(true, argc, argv);
    words = std::make_unique<Translations>(language);
  }
  return runRequest(line, now);
}
