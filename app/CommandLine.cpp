#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "ChoiceOptions.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "Mountains.h"
#include "RocYear.h"
#include "Utf8.h"

namespace {

constexpr int kLargestSide = 10000;
// A PDF is made whole in memory before it is written (so a failure leaves no half file); the
// bound keeps a slip of the range, such as 1..100000, from exhausting memory.
constexpr qint64 kMostPages = 10000;

// The report is no row of kOutputs: it is written from a case, not from a series of charts,
// and the window's save dialog, which offers the table's formats for the chart on screen, has
// no case to make it from.
constexpr QLatin1String kReportFormat("report");
constexpr QLatin1String kCaseSuffix(".flystar");

// The options that a case file takes the place of: it holds the bearing or the sitting, the
// building's date or period, and 替卦. Each is refused beside a case, by its name.
constexpr std::array<std::string_view, 7> kCaseOptions{
    "sitting", "facing-bearing", "sitting-bearing", "period",
    "built",   "replacement",    "no-replacement"};

QString formatName(OutputFormat format) { return fromUtf8(outputOf(format).name); }

QString allMountains() {
  QStringList names;
  for (const std::string_view name : loshu::kMountainsClockwise) names << fromUtf8(name);
  return names.join(QLatin1Char(' '));
}

struct Years {
  int first = 0;
  int last = 0;
};

// One ROC year of a --year value, or why it is none. A Gregorian year is the likeliest slip,
// so the hint converts it.
std::variant<int, UsageError> parseYear(const QString& text, const QString& whole) {
  if (text.isEmpty()) {
    return UsageError{QStringLiteral("'%1' lacks a year; give a ROC year such as 113, or a range "
                                     "FIRST..LAST such as 100..120.")
                          .arg(whole)};
  }
  bool ok = false;
  const qlonglong year = text.toLongLong(&ok);
  if (!ok) {
    return UsageError{QStringLiteral("'%1' is not a year; give a ROC year such as 113, or a "
                                     "range FIRST..LAST such as 100..120.")
                          .arg(text)};
  }
  if (year >= loshu::kFirstRocYear && year <= loshu::kLastRocYear) return static_cast<int>(year);
  const QString takes = QStringLiteral("--year takes a ROC year (AD − 1911)");
  if (loshu::IsDrawnRocYear(static_cast<int>(year - loshu::kRocOffset)) &&
      year <= loshu::GregorianOfRoc(loshu::kLastRocYear)) {
    return UsageError{
        QStringLiteral("%1: AD %2 is ROC %3").arg(takes).arg(year).arg(year - loshu::kRocOffset)};
  }
  return UsageError{QStringLiteral("%1, %2 to %3 (AD %4 to %5); %6 is none")
                        .arg(takes)
                        .arg(loshu::kFirstRocYear)
                        .arg(loshu::kLastRocYear)
                        .arg(loshu::GregorianOfRoc(loshu::kFirstRocYear))
                        .arg(loshu::GregorianOfRoc(loshu::kLastRocYear))
                        .arg(text)};
}

// "113" or a range "100..120".
std::variant<Years, UsageError> parseYears(const QString& text) {
  const qsizetype dots = text.indexOf(QLatin1String(".."));
  if (dots < 0) {
    const auto year = parseYear(text, text);
    if (const auto* error = std::get_if<UsageError>(&year)) return *error;
    return Years{std::get<int>(year), std::get<int>(year)};
  }
  const auto firstYear = parseYear(text.left(dots), text);
  if (const auto* error = std::get_if<UsageError>(&firstYear)) return *error;
  const auto lastYear = parseYear(text.mid(dots + 2), text);
  if (const auto* error = std::get_if<UsageError>(&lastYear)) return *error;
  const int first = std::get<int>(firstYear);
  const int last = std::get<int>(lastYear);
  if (first > last) {
    return UsageError{QStringLiteral("'%1' is not a valid range of years: the first year comes "
                                     "after the last (give FIRST..LAST).")
                          .arg(text)};
  }
  return Years{first, last};
}

std::variant<std::vector<std::string>, UsageError> parseSitting(const QString& text) {
  const auto& mountains = loshu::kMountainsClockwise;
  if (text == QLatin1String("all"))
    return std::vector<std::string>(mountains.begin(), mountains.end());
  const std::string name = text.toStdString();
  if (!loshu::IsMountain(name)) {
    return UsageError{QStringLiteral("'%1' is not a sitting mountain; give one of %2, or all.")
                          .arg(text, allMountains())};
  }
  return std::vector<std::string>{name};
}

std::optional<QSize> parseSize(const QString& text) {
  const QStringList sides = text.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
  if (sides.size() != 2) return std::nullopt;
  bool widthOk = false;
  bool heightOk = false;
  const QSize size(sides[0].toInt(&widthOk), sides[1].toInt(&heightOk));
  const auto inRange = [](int side) { return side >= 1 && side <= kLargestSide; };
  if (!widthOk || !heightOk || !inRange(size.width()) || !inRange(size.height())) {
    return std::nullopt;
  }
  return size;
}

QString description() {
  return QStringLiteral(
      "Draws the flying-star chart (挨星) of a ROC year and a sitting mountain.\n"
      "Without options it opens the window; with them it writes the chart as a PNG or SVG "
      "picture, a PDF with one chart per page, JSON Lines or text, and shows no window.\n"
      "\n"
      "Examples:\n"
      "  flystar --year 113 --sitting 丙 --output chart.png\n"
      "  flystar --year 113 --sitting all --output 113.pdf\n"
      "  flystar --year 100..120 --sitting 子 --format json\n"
      "  flystar --facing-bearing 202.4 --date 2026-12-15T10:00 --tz Asia/Taipei\n"
      "  flystar --solar-terms 2026 --format json\n"

      "  flystar lin.flystar --output report.pdf     # a case's report\n"
      "  flystar lin.flystar                         # the window, on the case");
}

// The flying year of a moment, as the window opens on it; the ROC year of its date outside the
// solar calendar's two centuries.
int flyingYearOf(const QDateTime& now) {
  const loshu::UtcSeconds utc = utcOf(now);
  return loshu::InCalendarRange(utc) ? loshu::FlyingDateOf(utc).year
                                     : now.date().year() - loshu::kRocOffset;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QDateTime& now,
                             const QTimeZone& localZone) {
  QCommandLineParser parser;
  parser.setApplicationDescription(description());
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the program's version."));
  const QCommandLineOption yearOption(
      QStringLiteral("year"),
      QStringLiteral("The ROC year (Gregorian year - %1), or a range FIRST..LAST. "
                     "Default: the year now, which turns at 立春.")
          .arg(loshu::kRocOffset),
      QStringLiteral("year"));
  const QCommandLineOption sittingOption(
      QStringLiteral("sitting"),
      QStringLiteral("The sitting mountain, one of %1; or all, the 24 in compass order. "
                     "Default: %2.")
          .arg(allMountains(), fromUtf8(loshu::kDefaultSitting)),
      QStringLiteral("mountain"));
  const QCommandLineOption periodOption(
      QStringLiteral("period"),
      QStringLiteral("The natal period, 1 to 9, of the period, mountain and facing stars. "
                     "Default: the year's."),
      QStringLiteral("n"));
  const QCommandLineOption replacementOption(QStringLiteral("replacement"),
                                             QStringLiteral("The replacement chart (替卦)."));
  const QCommandLineOption formatOption(
      QStringLiteral("format"),
      QStringLiteral("png, svg, pdf, json (JSON Lines, one chart a line) or text; with a case "
                     "also report. Default: from the output's extension (.png .svg .pdf .json "
                     ".jsonl .txt; .pdf with a case: report), else text."),
      QStringLiteral("format"));
  const QCommandLineOption outputOption(
      QStringList{QStringLiteral("o"), QStringLiteral("output")},
      QStringLiteral("The file to write, or - for standard output (json and text only). "
                     "Default: standard output."),
      QStringLiteral("file"));
  const QCommandLineOption sizeOption(
      QStringLiteral("size"),
      QStringLiteral("The picture's size in pixels for png, svg and pdf, each side 1 to %1. "
                     "Default: 472x471.")
          .arg(kLargestSide),
      QStringLiteral("WxH"));
  // The days of a month and their stars, in a time zone.
  const QCommandLineOption daysOption(
      QStringLiteral("days"),
      QStringLiteral("Lists the days of a month with their 干支 and day star (日家紫白), one a "
                     "line, as text or JSON Lines (--format json), instead of charts."),
      QStringLiteral("YYYY-MM"));
  const ChoiceOptions choiceOptions;
  const QList<QCommandLineOption> options =
      QList<QCommandLineOption>{help,         version,           yearOption,   sittingOption,
                                periodOption, replacementOption, formatOption, outputOption,
                                sizeOption,   daysOption} +
      choiceOptions.options();
  parser.addOptions(options);
  parser.addPositionalArgument(
      QStringLiteral("case"),
      QStringLiteral("A case file (.flystar), in place of --sitting, --period and --replacement: "
                     "alone, the window opens on it; with --output, its report or its chart."),
      QStringLiteral("[case]"));

  if (!parser.parse(arguments)) return UsageError{parser.errorText()};
  // Qt takes the last of an option given twice; which one the user meant is not known.
  const QStringList given = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    const auto times = std::count_if(given.begin(), given.end(), [&](const QString& name) {
      return option.names().contains(name);
    });
    if (times > 1) {
      return UsageError{QStringLiteral("--%1 is given %2 times; give it once.")
                            .arg(option.names().constLast())
                            .arg(times)};
    }
  }
  if (parser.isSet(help)) {
    // Qt's help begins with a usage line naming the running executable, which may be none.
    return PrintText{QStringLiteral("Usage: flystar [options]\n") +
                     parser.helpText().section(QLatin1Char('\n'), 1)};
  }
  if (parser.isSet(version)) {
    return PrintText{QStringLiteral("flystar %1\n").arg(QCoreApplication::applicationVersion())};
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1 ||
      (positional.size() == 1 && given.isEmpty() && !positional.front().endsWith(kCaseSuffix))) {
    return UsageError{QStringLiteral("unexpected argument '%1'; see flystar --help.")
                          .arg(positional.constLast())};
  }
  RenderRequest request;
  if (positional.size() == 1) {
    if (given.isEmpty()) return OpenCase{positional.front()};
    for (const std::string_view name : kCaseOptions) {
      if (given.contains(fromUtf8(name))) {
        return UsageError{QStringLiteral("--%1 cannot be given with a case file: the case holds "
                                         "the bearing or sitting, the period and 替卦.")
                              .arg(fromUtf8(name))};
      }
    }
    request.casePath = positional.front();
  }
  request.yearsChosen = parser.isSet(yearOption);
  if (parser.isSet(yearOption)) {
    const auto years = parseYears(parser.value(yearOption));
    if (const auto* error = std::get_if<UsageError>(&years)) return *error;
    request.firstYear = std::get<Years>(years).first;
    request.lastYear = std::get<Years>(years).last;
  } else {
    request.firstYear = request.lastYear = flyingYearOf(now);
  }

  auto sittings = parseSitting(parser.isSet(sittingOption) ? parser.value(sittingOption)
                                                           : fromUtf8(loshu::kDefaultSitting));
  if (const auto* error = std::get_if<UsageError>(&sittings)) return *error;
  request.sittings = std::move(std::get<std::vector<std::string>>(sittings));

  if (parser.isSet(periodOption)) {
    bool ok = false;
    const int period = parser.value(periodOption).toInt(&ok);
    if (!ok || period < 1 || period > 9) {
      return UsageError{QStringLiteral("'%1' is not a valid period; give 1 to 9.")
                            .arg(parser.value(periodOption))};
    }
    request.options.period = period;
  }
  request.options.replacement = parser.isSet(replacementOption);
  if (const auto error = choiceOptions.apply(parser, localZone, request)) return *error;

  const QString output = parser.value(outputOption);
  if (output != QLatin1String("-")) request.output = output;

  if (parser.value(formatOption) == kReportFormat) {
    if (request.casePath.isEmpty()) {
      return UsageError{QStringLiteral("report is written from a case file; give one.")};
    }
    request.report = true;
    request.format = OutputFormat::Pdf;
  } else if (parser.isSet(formatOption)) {
    const OutputKind* kind = outputNamed(parser.value(formatOption));
    if (!kind) {
      return UsageError{QStringLiteral("'%1' is not a format; give %2.")
                            .arg(parser.value(formatOption), outputNames())};
    }
    request.format = kind->format;
  } else if (!request.output.isEmpty()) {
    // The last suffix decides (charts.2024.json is JSON); a name without one is text, and one
    // the program does not write is a slip it would otherwise fill with text.
    const QString suffix = QFileInfo(request.output).suffix();
    const OutputKind* kind = outputForExtension(suffix);
    if (!kind && !suffix.isEmpty()) {
      return UsageError{QStringLiteral("'%1': the program does not write .%2 files; name the "
                                       "output %3, or give --format.")
                            .arg(request.output, suffix, outputExtensions())};
    }
    request.format = kind ? kind->format : OutputFormat::Text;
    // A case written to a PDF file is its report.
    request.report = !request.casePath.isEmpty() && request.format == OutputFormat::Pdf;
  }

  if (parser.isSet(daysOption)) {
    auto days = parseMonth(parser.value(daysOption));
    if (const auto* error = std::get_if<QString>(&days)) return UsageError{*error};
    DaysRequest& listing = std::get<DaysRequest>(days);
    listing.zone = request.zone;
    if (request.format != OutputFormat::Json && request.format != OutputFormat::Text) {
      return UsageError{
          QStringLiteral("--days writes json or text, not %1.").arg(formatName(request.format))};
    }
    listing.format = request.format;
    listing.output = request.output;
    return listing;
  }

  if (parser.isSet(sizeOption)) {
    const auto size = parseSize(parser.value(sizeOption));
    if (!size) {
      return UsageError{QStringLiteral("'%1' is not a valid size; give WIDTHxHEIGHT in pixels, "
                                       "each 1 to %2.")
                            .arg(parser.value(sizeOption))
                            .arg(kLargestSide)};
    }
    request.size = *size;
  }

  if (choiceOptions.asksForSolarTerms(parser)) {
    auto terms = choiceOptions.solarTerms(parser, localZone, request);
    if (auto* error = std::get_if<UsageError>(&terms)) return *error;
    return std::get<SolarTermsRequest>(terms);
  }

  if (request.report) {
    if (request.output.isEmpty()) {
      return UsageError{
          QStringLiteral("report is not written to standard output; give --output "
                         "FILE.")};
    }
    if (request.firstYear != request.lastYear) {
      return UsageError{QStringLiteral("a report is of one year; give one year.")};
    }
    return request;
  }
  const Holds holds = outputOf(request.format).holds;
  if (holds != Holds::Lines && request.output.isEmpty()) {
    return UsageError{QStringLiteral("%1 is not written to standard output; give --output FILE.")
                          .arg(formatName(request.format))};
  }
  if (holds == Holds::OneChart && request.chartCount() != 1) {
    return UsageError{QStringLiteral("%1 holds one chart, and %2 were asked for; give one year "
                                     "and one sitting, or use pdf for several.")
                          .arg(formatName(request.format))
                          .arg(request.chartCount())};
  }
  if (holds == Holds::Pages && request.chartCount() > kMostPages) {
    return UsageError{QStringLiteral("pdf holds at most %1 charts, and %2 were asked for; give "
                                     "fewer years.")
                          .arg(kMostPages)
                          .arg(request.chartCount())};
  }
  return request;
}

QStringList argumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  arguments.reserve(argc);
  for (int i = 0; i < argc; ++i) arguments << QString::fromUtf8(argv[i]);
  return arguments;
}

QString missingDisplayMessage() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return QStringLiteral(
        "no display to show the window on; to render a chart to a file instead: "
        "flystar --year 113 --sitting 丙 --output chart.png");
  }
#endif
  return {};
}

void reportError(const QString& message) {
  std::fprintf(stderr, "flystar: %s\n", message.toUtf8().constData());
}
