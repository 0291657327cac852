#include "RenderCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "ChartExport.h"
#include "CommandLine.h"
#include "Moments.h"
#include "Outputs.h"
#include "QtArguments.h"
#include "SolarTermLines.h"
#include "SolarTerms.h"

namespace {

constexpr int kDone = 0;
constexpr int kCannotWrite = 1;
constexpr int kUsageError = 2;

// Where the charts go: a file written whole or not at all (a failed run leaves an existing
// file as it was, and nothing half written), or standard output.
class Output {
 public:
  explicit Output(const QString& path) {
    if (!path.isEmpty()) file_.emplace(path);
  }

  // Unbuffered: every write reaches the file at once and fails with the system's reason.
  bool open() {
    constexpr QIODevice::OpenMode kMode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (file_) return file_->open(kMode);
    return standard_.open(fileno(stdout), kMode);
  }
  QIODevice& device() { return file_ ? static_cast<QIODevice&>(*file_) : standard_; }
  bool finish() { return file_ ? file_->commit() : true; }

  // The device's last error.
  QString errorString() const { return file_ ? file_->errorString() : standard_.errorString(); }

  // That the output cannot be written, and why.
  QString failure(const QString& why) const {
    if (file_) return QStringLiteral("cannot write '%1': %2").arg(file_->fileName(), why);
    return QStringLiteral("cannot write to standard output: %1").arg(why);
  }

 private:
  std::optional<QSaveFile> file_;
  QFile standard_;
};

// Writes to a file or standard output with write(device), which says why it failed or
// returns empty; the exit status.
template <typename Write>
int writeOut(const QString& path, Write write) {
  Output output(path);
  if (!output.open()) {
    reportError(output.failure(output.errorString()));
    return kCannotWrite;
  }
  const QString failure = write(output.device());
  if (!failure.isEmpty() || !output.finish()) {
    reportError(output.failure(failure.isEmpty() ? output.errorString() : failure));
    return kCannotWrite;
  }
  return kDone;
}

int render(const RenderRequest& request) {
  return writeOut(request.output, [&](QIODevice& device) {
    return outputOf(request.format).write(device, request.charts(), request.size);
  });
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
      parseCommandLine(withoutQtArguments(argumentsOf(argc, argv)), QDate::currentDate());
  if (const auto* text = std::get_if<PrintText>(&line)) {
    const QByteArray bytes = text->text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? kDone : kCannotWrite;
  }
  if (const auto* error = std::get_if<UsageError>(&line)) {
    reportError(error->message);
    return kUsageError;
  }
  qInstallMessageHandler(withoutQuietNotes);
  // The application sees none of the arguments, which are all the program's own.
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  if (const auto* terms = std::get_if<SolarTermsRequest>(&line)) {
    const QCoreApplication app(appArgc, appArgv);
    return listSolarTerms(*terms);
  }
  const RenderRequest& request = std::get<RenderRequest>(line);
  if (outputOf(request.format).drawn) {
    // Pictures and pages are drawn off screen: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    const QGuiApplication app(appArgc, appArgv);
    return render(request);
  }
  const QCoreApplication app(appArgc, appArgv);
  return render(request);
}
