#include "RenderCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ChartExport.h"
#include "CommandLine.h"
#include "Formats.h"
#include "LoPan.h"
#include "NullSurface.h"
#include "QtArguments.h"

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

  // Why the output cannot be written, from the device's last error.
  QString failure() const {
    if (file_) {
      return QStringLiteral("cannot write '%1': %2").arg(file_->fileName(), file_->errorString());
    }
    return QStringLiteral("cannot write to standard output: %1").arg(standard_.errorString());
  }

 private:
  std::optional<QSaveFile> file_;
  QFile standard_;
};

bool needsGui(OutputFormat format) {
  return format == OutputFormat::Png || format == OutputFormat::Svg || format == OutputFormat::Pdf;
}

// Calls each(choice) for every chart asked for, years ascending and for each year the sittings
// in order, until it returns false; false then.
template <typename Each>
bool forEachChart(const RenderRequest& request, Each each) {
  for (qint64 year = request.firstYear; year <= request.lastYear; ++year) {
    for (const std::string& sitting : request.sittings) {
      if (!each(ChartChoice{static_cast<int>(year), sitting, request.options})) return false;
    }
  }
  return true;
}

// JSON Lines or text, written out in pieces as the charts are worked out, so that a long range
// never waits in memory.
bool writeStream(QIODevice& out, const RenderRequest& request) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string pending;
  pending.reserve(kPiece + 4096);
  // Going on after a short write, so that a device that fails says why.
  const auto writePending = [&] {
    for (std::size_t done = 0; done < pending.size();) {
      const qint64 written =
          out.write(pending.data() + done, static_cast<qint64>(pending.size() - done));
      if (written <= 0) return false;
      done += static_cast<std::size_t>(written);
    }
    pending.clear();
    return true;
  };
  loshu::NullSurface nothing;  // the stars need no drawing
  bool first = true;
  const bool all = forEachChart(request, [&](const ChartChoice& choice) {
    TLoPan chart(choice.sitting, choice.year, 0, nothing, choice.options);
    chart.FlyMountainStars();
    chart.FlyFacingStars();
    if (request.format == OutputFormat::Json) {
      pending += loshu::JsonLine(chart);
      pending += '\n';
    } else {
      if (!first) pending += '\n';  // a blank line between charts
      pending += loshu::PlainText(chart);
    }
    first = false;
    return pending.size() < kPiece || writePending();
  });
  return all && writePending();
}

bool write(QIODevice& out, const RenderRequest& request) {
  switch (request.format) {
    case OutputFormat::Png:
    case OutputFormat::Svg: {
      const ChartChoice choice{request.firstYear, request.sittings.front(), request.options};
      return request.format == OutputFormat::Png ? writePng(out, choice, request.size)
                                                 : writeSvg(out, choice, request.size);
    }
    case OutputFormat::Pdf: {
      std::vector<ChartChoice> charts;
      forEachChart(request, [&](const ChartChoice& choice) {
        charts.push_back(choice);
        return true;
      });
      return writePdf(out, charts, request.size);
    }
    case OutputFormat::Json:
    case OutputFormat::Text:
      return writeStream(out, request);
  }
  return false;
}

int render(const RenderRequest& request) {
  Output output(request.output);
  if (!output.open() || !write(output.device(), request) || !output.finish()) {
    reportError(output.failure());
    return kCannotWrite;
  }
  return kDone;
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
  const RenderRequest& request = std::get<RenderRequest>(line);

  qInstallMessageHandler(withoutQuietNotes);
  // The application sees none of the arguments, which are all the program's own.
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  if (needsGui(request.format)) {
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
