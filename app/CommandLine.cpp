/*
 * Turns the program's arguments into one CommandLine answer: a usage error, help or version text,
 * a case file to open, a listing request, or a RenderRequest of charts. parseCommandLine declares
 * every option, lets QCommandLineParser parse, and refuses options given twice and a bad language;
 * it then answers --help and --version at once, and otherwise hands over to requestOf. requestOf
 * reads the parts in a fixed order, and the first that fails gives the error. The case is read
 * first so that the options it replaces are refused, the years and sitting before
 * applyChoiceOptions, which seeds its inputs from them, and the format before the listings, which
 * take it. checkFits comes last, since it needs the format, output and years together.
 */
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
#include <utility>

#include "Alternatives.h"
#include "ChoiceOptions.h"
#include "DaysCommand.h"
#include "FlyingCalendar.h"
#include "GregorianYears.h"
#include "HelpText.h"
#include "LanguageOption.h"
#include "Listings.h"
#include "LoPan.h"
#include "Moments.h"
#include "MountainNames.h"
#include "Mountains.h"
#include "Orientation.h"
#include "PlanCommand.h"
#include "RocYear.h"
#include "SchoolOptions.h"
#include "SolarTermsCommand.h"
#include "Utf8.h"

namespace {

// Bounds each side of --size; the same constant appears in the option's help and in its error.
constexpr int kLargestSide = 10000;
// A PDF is made whole in memory before it is written (so a failure leaves no half file); the
// bound keeps a slip of the range, such as 1..100000, from exhausting memory.
constexpr qint64 kMostPages = 10000;

// Matched by QString::endsWith with its default, case-sensitive, so "LIN.FLYSTAR" given alone is
// not taken as a case.
constexpr QLatin1String kCaseSuffix(".flystar");

// The options that a case file takes the place of: it holds the bearing or the sitting, the
// building's date or period, and 替卦. Each is refused beside a case, by its name.
constexpr std::array<std::string_view, 7> kCaseOptions{
    "sitting", "facing-bearing", "sitting-bearing", "period",
    "built",   "replacement",    "no-replacement"};

QString formatName(OutputFormat format) { return fromUtf8(outputOf(format).name); }

// The names in clockwise order, separated by spaces, for the help and for the sitting error.
QString allMountains() {
  QStringList names;
  for (const std::string_view name : loshu::kMountainsClockwise) names << fromUtf8(name);
  return names.join(QLatin1Char(' '));
}

// An inclusive range of ROC years; a single year has first equal to last.
struct Years {
  int first = 0;
  int last = 0;
};

// One ROC year of a --year value, or why it is none. A Gregorian year is the likeliest slip,
// so the hint converts it.
std::variant<int, UsageError> parseYear(const QString& text, const QString& whole) {
  // Reached with an empty side of a range, such as "..120" or "100..". The whole value is quoted,
  // since the empty part alone would show nothing.
  if (text.isEmpty()) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' lacks a year; give a ROC year such as 113, or a range "
                                    "FIRST..LAST such as 100..120.")
            .arg(whole)};
  }
  bool ok = false;
  // Parsed as a long long, so a number too large for an int still parses and gets the range
  // message rather than "not a year".
  const qlonglong year = text.toLongLong(&ok);
  if (!ok) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a year; give a ROC year such as 113, or a "
                                    "range FIRST..LAST such as 100..120.")
            .arg(text)};
  }
  if (year >= loshu::kFirstRocYear && year <= loshu::kLastRocYear) return static_cast<int>(year);
  const QString takes =
      QCoreApplication::translate("CommandLine", "--year takes a ROC year (AD − 1911)");
  // A year that is a drawn ROC year once the offset is taken off is taken for a Gregorian slip.
  // With the offset of 1911 shown in the message, 2024 gets "AD 2024 is ROC 113".
  if (loshu::IsDrawnRocYear(static_cast<int>(year - loshu::kRocOffset)) &&
      year <= loshu::GregorianOfRoc(loshu::kLastRocYear)) {
    return UsageError{QCoreApplication::translate("CommandLine", "%1: AD %2 is ROC %3")
                          .arg(takes)
                          .arg(year)
                          .arg(year - loshu::kRocOffset)};
  }
  return UsageError{
      QCoreApplication::translate("CommandLine", "%1, %2 to %3 (AD %4 to %5); %6 is none")
          .arg(takes)
          .arg(loshu::kFirstRocYear)
          .arg(loshu::kLastRocYear)
          .arg(loshu::GregorianOfRoc(loshu::kFirstRocYear))
          .arg(loshu::GregorianOfRoc(loshu::kLastRocYear))
          .arg(text)};
}

// "113" or a range "100..120".
std::variant<Years, UsageError> parseYears(const QString& text) {
  // Only the first ".." splits: "100..120" gives "100" and "120", each parsed as a year; no ".."
  // at all gives one year.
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
  // Equal ends are allowed, so "113..113" is one year.
  if (first > last) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a valid range of years: the first year comes "
                                    "after the last (give FIRST..LAST).")
            .arg(text)};
  }
  return Years{first, last};
}

std::variant<std::vector<std::string>, UsageError> parseSitting(const QString& text) {
  const auto& mountains = loshu::kMountainsClockwise;
  // "all" is matched exactly and gives the 24 names in clockwise order. Any other text goes
  // through MountainNamed, whose empty result means no mountain; the name it returns is what is
  // stored.
  if (text == QLatin1String("all"))
    return std::vector<std::string>(mountains.begin(), mountains.end());
  const std::string_view name = loshu::MountainNamed(text.toStdString());
  if (name.empty()) {
    return UsageError{QCoreApplication::translate(
                          "CommandLine",
                          "'%1' is not a sitting mountain; give one of %2, or all. A mountain is "
                          "named by its character (丙), its pinyin with or without the tone "
                          "mark (bing, Bing, bǐng) or its compass notation (S1).")
                          .arg(text, allMountains())};
  }
  return std::vector<std::string>{std::string(name)};
}

std::optional<QSize> parseSize(const QString& text) {
  // Split on 'x' regardless of case, so "472X471" is read. KeepEmptyParts makes "x471" two parts,
  // whose empty width fails toInt; "1x2x3" has three parts and is refused.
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

// Laid out by layOutHelp in immediateAnswer, not by Qt, which is never given it.
QString description() {
  return QCoreApplication::translate(
      "CommandLine",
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

// What --help adds after a format's name.
constexpr std::array<std::pair<OutputFormat, const char*>, 1> kFormatNotes{
    {{OutputFormat::Json, QT_TRANSLATE_NOOP("CommandLine", "JSON Lines, one chart a line")}}};

// "png, svg, pdf, json (JSON Lines, one chart a line) or text", from the table of outputs.
QString formatsForHelp() {
  // Names come in the order of kOutputs; a note is added only to a format that kFormatNotes lists.
  QStringList names;
  for (const OutputKind& kind : kOutputs) {
    QString name = fromUtf8(kind.name);
    for (const auto& [format, note] : kFormatNotes) {
      if (format == kind.format) {
        name = QCoreApplication::translate("CommandLine", "%1 (%2)")
                   .arg(name, QCoreApplication::translate("CommandLine", note));
      }
    }
    names << name;
  }
  return alternatives(names);
}

// ".png .svg .pdf .json .jsonl .txt", from the table of outputs.
QString extensionsForHelp() {
  QStringList extensions;
  for (const OutputKind& kind : kOutputs) {
    for (const std::string_view extension : kind.extensions) {
      // Empty entries in a kind's extensions are skipped, so they add no lone dot.
      if (!extension.empty()) extensions << QLatin1Char('.') + fromUtf8(extension);
    }
  }
  return extensions.join(QLatin1Char(' '));
}

QString formatHelp() {
  // The report's name and extension come from the listings table, so the help follows it.
  const Listing& report = listingOf(ListingKind::Report);
  return QCoreApplication::translate(
             "CommandLine",
             "%1; with a case also %2, or plan (the chart over the case's floor plan, to a "
             ".png, .svg or .pdf). Default: from the output's extension (%3; .%4 "
             "with a case: %2), else text.")
      .arg(formatsForHelp(), fromUtf8(report.name), extensionsForHelp(),
           fromUtf8(report.extension));
}

// "south-up, north-up, facing-up or sitting-up", from the table of orientations.
QString orientationNames() {
  QStringList names;
  for (const loshu::OrientationName& entry : loshu::kOrientations) names << fromUtf8(entry.name);
  return alternatives(names);
}

// The program's own options, in the order --help lists them.
QList<QCommandLineOption> programOptions() {
  // The program's own options first, then those of the days listing, the chart choice, the school
  // and the solar terms, in that order, as --help shows them.
  const QList<QCommandLineOption> own{
      {{QStringLiteral("h"), QStringLiteral("help")},
       QCoreApplication::translate("CommandLine", "Shows this help.")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       QCoreApplication::translate("CommandLine", "Shows the program's version.")},
      {QStringLiteral("year"),
       QCoreApplication::translate("CommandLine",
                                   "The ROC year (Gregorian year - %1), or a range FIRST..LAST. "
                                   "Default: the year now, which turns at 立春.")
           .arg(loshu::kRocOffset),
       QStringLiteral("year")},
      gregorianYearsOption(),
      {QStringLiteral("sitting"),
       QCoreApplication::translate(
           "CommandLine",
           "The sitting mountain, one of %1, by its character (丙), its pinyin with or without "
           "the tone mark (bing, Bing, bǐng) or its compass notation (S1); or all, the 24 in "
           "compass order. Default: %2.")
           .arg(allMountains(), fromUtf8(loshu::kDefaultSitting)),
       QStringLiteral("mountain")},
      {QStringLiteral("period"),
       QCoreApplication::translate(
           "CommandLine",
           "The natal period, 1 to 9, of the period, mountain and facing stars. "
           "Default: the year's."),
       QStringLiteral("n")},
      {QStringLiteral("replacement"),
       QCoreApplication::translate("CommandLine", "The replacement chart (替卦).")},
      {QStringLiteral("orientation"),
       QCoreApplication::translate(
           "CommandLine",
           "Which way the chart is turned: %1 (the facing or the sitting palace at "
           "the top). Default: a case's, else %2.")
           .arg(orientationNames(), fromUtf8(loshu::NameOf(loshu::Orientation::SouthUp))),
       QStringLiteral("way")},
      {QStringLiteral("format"), formatHelp(), QStringLiteral("format")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       QCoreApplication::translate(
           "CommandLine",
           "The file to write, or - for standard output (json and text only). "
           "Default: standard output."),
       QStringLiteral("file")},
      {QStringLiteral("size"),
       QCoreApplication::translate(
           "CommandLine",
           "The picture's size in pixels for png, svg and pdf, each side 1 to %1. "
           "Default: 472x471.")
           .arg(kLargestSide),
       QStringLiteral("WxH")},
      languageOption(),
  };
  // The parser, givenTwice and --help all use this one list; an option not appended here is
  // unknown to the parser, and parse refuses it.
  return own + daysOptions() + choiceOptions() + schoolOptions() + solarTermsOptions();
}

// Qt takes the last of an option given twice; which one the user meant is not known.
std::optional<UsageError> givenTwice(const QCommandLineParser& parser,
                                     const QList<QCommandLineOption>& options) {
  // optionNames gives every occurrence under the name typed, so -o and --output each count towards
  // the same option.
  const QStringList given = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    const auto times = std::count_if(given.begin(), given.end(), [&](const QString& name) {
      return option.names().contains(name);
    });
    if (times > 1) {
      return UsageError{
          QCoreApplication::translate("CommandLine", "--%1 is given %2 times; give it once.")
              .arg(option.names().constLast())
              .arg(times)};
    }
  }
  return std::nullopt;
}

// --help and --version, which answer at once. The help is laid out here rather than by Qt,
// which counts a Chinese character as one column and breaks only at spaces; so the parser is
// told neither the description nor the case argument, which only its help would show.
std::optional<PrintText> immediateAnswer(const QCommandLineParser& parser,
                                         const QList<QCommandLineOption>& options) {
  // Only options not marked HiddenFromHelp are listed; the case argument is added by hand because
  // the parser is never told of it.
  if (parser.isSet(QStringLiteral("help"))) {
    QList<HelpEntry> entries;
    for (const QCommandLineOption& option : options) {
      if (!option.flags().testFlag(QCommandLineOption::HiddenFromHelp)) {
        entries << helpEntryOf(option);
      }
    }
    const HelpEntry caseArgument{
        QStringLiteral("case"),
        QCoreApplication::translate(
            "CommandLine",
            "A case file (.flystar), in place of --sitting, --period and --replacement: "
            "alone, the window opens on it; with --output, its report or its chart.")};
    return PrintText{QCoreApplication::translate("CommandLine", "Usage: flystar [options]\n") +
                     layOutHelp(description(), entries, {caseArgument})};
  }
  // The version is the one nameTheProgram sets on the application.
  if (parser.isSet(QStringLiteral("version"))) {
    return PrintText{QCoreApplication::translate("CommandLine", "flystar %1\n")
                         .arg(QCoreApplication::applicationVersion())};
  }
  return std::nullopt;
}

// The case file given as the one argument: alone it opens the window; beside options it takes
// the place of those that choose the chart.
std::optional<CommandLine> readCase(const QCommandLineParser& parser, RenderRequest& request) {
  const QStringList positional = parser.positionalArguments();
  const QStringList given = parser.optionNames();
  // More than one argument is refused. A lone argument with no options must end in .flystar, so
  // "flystar chart.png" is refused while "flystar lin.flystar" opens the window. Beside options,
  // any name is taken as the case's path and is judged when the case file is read.
  if (positional.size() > 1 ||
      (positional.size() == 1 && given.isEmpty() && !positional.front().endsWith(kCaseSuffix))) {
    return UsageError{
        QCoreApplication::translate("CommandLine", "unexpected argument '%1'; see flystar --help.")
            .arg(positional.constLast())};
  }
  if (positional.isEmpty()) return std::nullopt;
  if (given.isEmpty()) return OpenCase{positional.front()};
  // Checked by the names as typed against the long names listed, and the first one found is
  // reported.
  for (const std::string_view name : kCaseOptions) {
    if (given.contains(fromUtf8(name))) {
      return UsageError{
          QCoreApplication::translate("CommandLine",
                                      "--%1 cannot be given with a case file: the case holds "
                                      "the bearing or sitting, the period and 替卦.")
              .arg(fromUtf8(name))};
    }
  }
  request.casePath = positional.front();
  return std::nullopt;
}

// --year, or the flying year of now.
std::optional<UsageError> readYears(const QCommandLineParser& parser, const QDateTime& now,
                                    RenderRequest& request) {
  // The flying year of now turns at 立春, so the weeks after New Year still take the year before.
  const QString gregorian = QStringLiteral("ad-year");
  // Kept in the request: caseOutput reads it so that years given on the command line override the
  // case's flying year of now.
  request.yearsChosen = parser.isSet(QStringLiteral("year")) || parser.isSet(gregorian);
  if (!request.yearsChosen) {
    // Now's flying year: in the weeks after New Year, before 立春, this is still the year before.
    request.firstYear = request.lastYear = loshu::FlyingYearAt(utcOf(now));
    return std::nullopt;
  }
  // --ad-year is read when given, whatever --year says. Both together is refused only later, by
  // applyChoiceOptions, so a bad --ad-year is reported first.
  if (parser.isSet(gregorian)) {
    const auto years = parseGregorianYears(parser.value(gregorian));
    if (const auto* error = std::get_if<UsageError>(&years)) return *error;
    request.firstYear = std::get<RocYears>(years).first;
    request.lastYear = std::get<RocYears>(years).last;
    return std::nullopt;
  }
  const auto years = parseYears(parser.value(QStringLiteral("year")));
  if (const auto* error = std::get_if<UsageError>(&years)) return *error;
  request.firstYear = std::get<Years>(years).first;
  request.lastYear = std::get<Years>(years).last;
  return std::nullopt;
}

// --sitting, --period and --replacement.
std::optional<UsageError> readChart(const QCommandLineParser& parser, RenderRequest& request) {
  const QString sitting = QStringLiteral("sitting");
  // Without --sitting the default mountain is parsed like a typed one, so the request always holds
  // at least one sitting.
  auto sittings = parseSitting(parser.isSet(sitting) ? parser.value(sitting)
                                                     : fromUtf8(loshu::kDefaultSitting));
  if (const auto* error = std::get_if<UsageError>(&sittings)) return *error;
  request.sittings = std::move(std::get<std::vector<std::string>>(sittings));

  const QString periodOption = QStringLiteral("period");
  if (parser.isSet(periodOption)) {
    bool ok = false;
    const int period = parser.value(periodOption).toInt(&ok);
    // Refuses text that is not a number, and 0 or 10 and beyond. Without --period, the request's
    // period is left as it was.
    if (!ok || period < 1 || period > 9) {
      return UsageError{
          QCoreApplication::translate("CommandLine", "'%1' is not a valid period; give 1 to 9.")
              .arg(parser.value(periodOption))};
    }
    request.options.period = period;
  }
  // Only the flag is read here; --no-replacement and what a bearing calls for are read in
  // applyChoiceOptions.
  request.options.replacement = parser.isSet(QStringLiteral("replacement"));
  return std::nullopt;
}

// --orientation, which a case's own gives way to.
std::optional<UsageError> readOrientation(const QCommandLineParser& parser,
                                          RenderRequest& request) {
  const QString option = QStringLiteral("orientation");
  // Without --orientation the request's orientation stays empty, and caseOutput then keeps the
  // case's own.
  if (!parser.isSet(option)) return std::nullopt;
  const auto orientation = loshu::OrientationNamed(parser.value(option).toStdString());
  if (!orientation) {
    return UsageError{
        QCoreApplication::translate("CommandLine", "'%1' is not an orientation; give %2.")
            .arg(parser.value(option), orientationNames())};
  }
  request.orientation = *orientation;
  return std::nullopt;
}

// The format an output's name asks for: its last suffix decides (charts.2024.json is JSON); a
// name without one is text, and one the program does not write is a slip it would otherwise
// fill with text. A case written to a PDF file is its report.
std::optional<UsageError> formatOfOutput(RenderRequest& request) {
  // QFileInfo::suffix is the part after the last dot, so "charts.2024.json" gives "json"; no dot
  // gives an empty suffix, and the output is text.
  const QString suffix = QFileInfo(request.output).suffix();
  const OutputKind* kind = outputForExtension(suffix);
  if (!kind && !suffix.isEmpty()) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1': the program does not write .%2 files; name the "
                                    "output %3, or give --format.")
            .arg(request.output, suffix, outputExtensions())};
  }
  request.format = kind ? kind->format : OutputFormat::Text;
  const Listing& report = listingOf(ListingKind::Report);
  // A report only with a case, and only when the suffix matches the report's extension regardless
  // of case; a case written to another suffix gets its charts in that format.
  request.report = !request.casePath.isEmpty() &&
                   suffix.compare(fromUtf8(report.extension), Qt::CaseInsensitive) == 0;
  return std::nullopt;
}

// --output and --format, or the format the output's name asks for.
std::optional<UsageError> readOutput(const QCommandLineParser& parser, RenderRequest& request) {
  const QString output = parser.value(QStringLiteral("output"));
  // "-" leaves the output empty, the same as no --output: standard output.
  if (output != QLatin1String("-")) request.output = output;
  const QString formatOption = QStringLiteral("format");
  const Listing& report = listingOf(ListingKind::Report);
  // Compared exactly with the report's name, before the plan and the output table are tried.
  if (parser.value(formatOption) == fromUtf8(report.name)) {
    if (request.casePath.isEmpty()) {
      return UsageError{QCoreApplication::translate(
          "CommandLine", "report is written from a case file; give one.")};
    }
    request.report = true;
    request.format = report.formats.front();
    return std::nullopt;
  }
  // The plan format is read by its own reader, which also checks its output.
  if (isPlanFormat(parser.value(formatOption))) return readPlanOutput(request);
  if (parser.isSet(formatOption)) {
    const OutputKind* kind = outputNamed(parser.value(formatOption));
    if (!kind) {
      return UsageError{QCoreApplication::translate("CommandLine", "'%1' is not a format; give %2.")
                            .arg(parser.value(formatOption), outputNames())};
    }
    request.format = kind->format;
    return std::nullopt;
  }
  // With neither --format nor an output name, the request's format is left as it was.
  if (request.output.isEmpty()) return std::nullopt;
  return formatOfOutput(request);
}

std::optional<UsageError> readSize(const QCommandLineParser& parser, RenderRequest& request) {
  const QString sizeOption = QStringLiteral("size");
  if (!parser.isSet(sizeOption)) return std::nullopt;
  const auto size = parseSize(parser.value(sizeOption));
  if (!size) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a valid size; give WIDTHxHEIGHT in pixels, "
                                    "each 1 to %2.")
            .arg(parser.value(sizeOption))
            .arg(kLargestSide)};
  }
  request.size = *size;
  return std::nullopt;
}

// Whether the report or the charts can go where they are asked to.
std::optional<UsageError> checkFits(const RenderRequest& request) {
  // A report is checked only for its file and its single year; the chart limits below do not apply
  // to it.
  if (request.report) {
    if (request.output.isEmpty()) {
      return UsageError{QCoreApplication::translate(
          "CommandLine", "report is not written to standard output; give --output FILE.")};
    }
    if (request.firstYear != request.lastYear) {
      return UsageError{
          QCoreApplication::translate("CommandLine", "a report is of one year; give one year.")};
    }
    return std::nullopt;
  }
  const Holds holds = outputOf(request.format).holds;
  // Only a format that holds lines may go to standard output.
  if (holds != Holds::Lines && request.output.isEmpty()) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "%1 is not written to standard output; give --output FILE.")
            .arg(formatName(request.format))};
  }
  // For example, png with --sitting all asks for more than one chart and is refused.
  if (holds == Holds::OneChart && request.chartCount() != 1) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "%1 holds one chart, and %2 were asked for; give one year "
                                    "and one sitting, or use pdf for several.")
            .arg(formatName(request.format))
            .arg(request.chartCount())};
  }
  // The bound on a PDF's pages, so that a range such as 1..100000 is refused before it is drawn in
  // memory.
  if (holds == Holds::Pages && request.chartCount() > kMostPages) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "pdf holds at most %1 charts, and %2 were asked for; give "
                                    "fewer years.")
            .arg(kMostPages)
            .arg(request.chartCount())};
  }
  return std::nullopt;
}

// The listings that take the place of charts: --days and --solar-terms.
std::optional<CommandLine> readListing(const QCommandLineParser& parser,
                                       const RenderRequest& request) {
  // Days come before solar terms, so if both are asked for, only the days are read.
  if (asksForDays(parser)) {
    auto days = parseDays(parser, request.format, request.output, request.zone);
    if (auto* error = std::get_if<UsageError>(&days)) return *error;
    return std::get<DaysRequest>(days);
  }
  if (asksForSolarTerms(parser)) {
    auto terms = parseSolarTerms(parser, request.format, request.output, request.zone);
    if (auto* error = std::get_if<UsageError>(&terms)) return *error;
    return std::get<SolarTermsRequest>(terms);
  }
  // --all-terms without --solar-terms is refused rather than ignored.
  if (asksForAllTermsAlone(parser)) {
    return UsageError{QCoreApplication::translate(
        "CommandLine", "--all-terms lists with --solar-terms; give the years.")};
  }
  return std::nullopt;
}

// What the parsed options ask for, each part read in turn; the first that cannot be taken says
// why.
CommandLine requestOf(const QCommandLineParser& parser, const QDateTime& now,
                      const QTimeZone& localZone) {
  RenderRequest request;
  // A case alone ends here with OpenCase, and a bad argument with its error; a case beside options
  // goes on with casePath set.
  if (auto answer = readCase(parser, request)) return *answer;
  if (auto error = readYears(parser, now, request)) return *error;
  if (auto error = readChart(parser, request)) return *error;
  if (auto error = applyChoiceOptions(parser, localZone, request)) return *error;
  if (auto error = readOrientation(parser, request)) return *error;
  if (auto error = readOutput(parser, request)) return *error;
  // The days listing returns before --size is read, so a --size beside --days is never checked.
  // The dereference is sound because readListing always gives an answer when asksForDays holds.
  if (asksForDays(parser)) return *readListing(parser, request);
  if (auto error = readSize(parser, request)) return *error;
  // The solar terms and the lone --all-terms error come after --size; everything past this line is
  // a chart request.
  if (auto listing = readListing(parser, request)) return *listing;
  // Checked last, once the years, sittings, format and output are all settled.
  if (auto error = checkFits(request)) return *error;
  return request;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QDateTime& now,
                             const QTimeZone& localZone) {
  QCommandLineParser parser;
  const QList<QCommandLineOption> options = programOptions();
  parser.addOptions(options);
  // parse fails on an unknown option or a missing value, and its own message is returned.
  if (!parser.parse(arguments)) return UsageError{parser.errorText()};
  // Checked before --help, so repeating even --help is an error.
  if (auto error = givenTwice(parser, options)) return *error;
  if (auto error = checkLanguage(parser)) return *error;
  // --help and --version answer even beside other options, which are then not read.
  if (auto answer = immediateAnswer(parser, options)) return *answer;
  return requestOf(parser, now, localZone);
}

void nameTheProgram() {
  // The window's names, so that the command line reads the settings it keeps (the letterhead).
  QCoreApplication::setOrganizationName(QStringLiteral("flystar"));
  QCoreApplication::setApplicationName(QStringLiteral("flystar"));
  // FLYSTAR_VERSION must be defined at build time; --version prints it.
  QCoreApplication::setApplicationVersion(QStringLiteral(FLYSTAR_VERSION));
}

QStringList argumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  arguments.reserve(argc);
  // Each argument is taken as UTF-8, argv[0] included, as QCommandLineParser expects the program's
  // name first.
  for (int i = 0; i < argc; ++i) arguments << QString::fromUtf8(argv[i]);
  return arguments;
}

QString missingDisplayMessage() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
  // Only on Unix systems other than Apple's and Android; when none of the three variables is set,
  // the hint names a command that needs no window. Elsewhere, and whenever any of them is set, the
  // result is empty.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return QCoreApplication::translate(
        "CommandLine",
        "no display to show the window on; to render a chart to a file instead: "
        "flystar --year 113 --sitting 丙 --output chart.png");
  }
#endif
  return {};
}

void reportError(const QString& message) {
  // Each message gets the program's name and its own line on standard error, in UTF-8.
  std::fprintf(stderr, "flystar: %s\n", message.toUtf8().constData());
}
