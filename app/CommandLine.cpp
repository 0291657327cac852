#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "ChoiceOptions.h"
#include "LoPan.h"
#include "RocYear.h"
#include "Utf8.h"

namespace {

constexpr int kLargestSide = 10000;
// A PDF is made whole in memory before it is written (so a failure leaves no half file); the
// bound keeps a slip of the range, such as 1..100000, from exhausting memory.
constexpr qint64 kMostPages = 10000;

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
  if (std::find(mountains.begin(), mountains.end(), name) == mountains.end()) {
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
      "  flystar --solar-terms 2026 --format json");
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, QDate today,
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
                     "Default: this year.")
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
      QStringLiteral("png, svg, pdf, json (JSON Lines, one chart a line) or text. Default: from "
                     "the output's extension (.png .svg .pdf .json .jsonl .txt), else text."),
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
  const ChoiceOptions choiceOptions;
  const QList<QCommandLineOption> options =
      QList<QCommandLineOption>{help,          version,      yearOption,
                                sittingOption, periodOption, replacementOption,
                                formatOption,  outputOption, sizeOption} +
      choiceOptions.options();
  parser.addOptions(options);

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
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError{QStringLiteral("unexpected argument '%1'; see flystar --help.")
                          .arg(parser.positionalArguments().constFirst())};
  }

  RenderRequest request;
  if (parser.isSet(yearOption)) {
    const auto years = parseYears(parser.value(yearOption));
    if (const auto* error = std::get_if<UsageError>(&years)) return *error;
    request.firstYear = std::get<Years>(years).first;
    request.lastYear = std::get<Years>(years).last;
  } else {
    request.firstYear = request.lastYear = today.year() - loshu::kRocOffset;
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

  if (parser.isSet(formatOption)) {
    const OutputKind* kind = outputNamed(parser.value(formatOption));
    if (!kind) {
      return UsageError{QStringLiteral("'%1' is not a format; give %2.")
                            .arg(parser.value(formatOption), outputNames())};
    }
    request.format = kind->format;
  } else if (!request.output.isEmpty()) {
    const OutputKind* kind = outputForExtension(QFileInfo(request.output).suffix());
    request.format = kind ? kind->format : OutputFormat::Text;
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
