#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtGlobal>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Bearing.h"
#include "ChartSeries.h"
#include "DaysCommand.h"
#include "Instants.h"
#include "Moments.h"
#include "Outputs.h"
#include "SolarTermsCommand.h"

// The charts a command line asks for and where they go: every year from firstYear to
// lastYear, ascending, and for each year every sitting in order.
struct RenderRequest {
  int firstYear = 0;  // ROC years
  int lastYear = 0;
  std::vector<std::string> sittings;  // mountain names, UTF-8
  loshu::ChartOptions options;
  OutputFormat format = OutputFormat::Text;
  QString output;        // a file; empty for standard output
  QSize size{472, 471};  // the picture's size for png, svg and pdf: the designed one
  // --orientation, when given: over a case's own, and the charts' otherwise.
  std::optional<loshu::Orientation> orientation;

  // A case file, whose bearing or sitting, period and 替卦 take the place of the options;
  // empty for none. With a case and no --year, the chart is of the flying year of now.
  QString casePath;
  bool yearsChosen = false;  // --year was given
  // The case's report (an A4 PDF, writeClientReport) rather than a chart: format is then Pdf.
  bool report = false;
  // The case's chart over its floor plan (--format plan) rather than the chart: format is then
  // Png, Svg or Pdf.
  bool plan = false;

  // Where the charts' choices came from, when given: a bearing (one sitting), the moment looked
  // at (one year) and the building's date, as loshu::ChartChoice keeps them; and the time zone
  // of the dates, in which the outputs tell local times.
  std::optional<loshu::BearingReading> bearing;
  std::optional<loshu::UtcSeconds> moment;
  std::optional<loshu::UtcSeconds> built;
  QTimeZone zone = QTimeZone::systemTimeZone();
  bool timeOfDay = false;  // the moment came with a time of day, which names its hour
  std::optional<loshu::Occupant> occupant;  // --birth and --sex
  // --lean-from and --same-polarity-replacement, when given: over a case's own school.
  std::optional<loshu::School> school;
  bool zoneChosen = false;  // --tz was given: over a case's own zone

  // Takes what a chart choice decided: its options and where they came from, the sitting when
  // a bearing gave it and the year when a moment did.
  void take(const loshu::ChartChoice& choice) {
    options = choice.options;
    bearing = choice.bearing;
    moment = choice.moment;
    built = choice.built;
    if (choice.bearing) sittings = {choice.sitting};
    if (choice.moment) firstYear = lastYear = choice.year;
  }

  loshu::ChartSeries charts() const {
    loshu::ChartSeries series{firstYear, lastYear, sittings, options};
    if (orientation) series.options.orientation = *orientation;
    series.bearing = bearing;
    series.moment = moment;
    series.built = built;
    series.zone = offsetOf(zone);
    series.timeOfDay = timeOfDay;
    series.occupant = occupant;
    return series;
  }
  qint64 chartCount() const { return charts().Count(); }
};

// Text to print on standard output, and nothing else to do: the help or the version.
struct PrintText {
  QString text;
};

// Arguments the program cannot take: why, in one line (without the program's name).
struct UsageError {
  QString message;
};

// A case file given alone, without any of the program's options: the window opens on it.
struct OpenCase {
  QString path;
};

using CommandLine =
    std::variant<RenderRequest, PrintText, UsageError, OpenCase, DaysRequest, SolarTermsRequest>;

// Reads the program's arguments, its own name first, once: main runs what they ask for. The year
// defaults to the flying year of `now` (which turns at 立春, so the weeks after New Year still take
// the year before), the sitting to 丙, as in the window; dates are local times of `localZone`
// unless --tz names another.
CommandLine parseCommandLine(const QStringList& arguments, const QDateTime& now,
                             const QTimeZone& localZone = QTimeZone::systemTimeZone());

// The program's arguments as they were given, UTF-8 whatever the locale says.
QStringList argumentsOf(int argc, const char* const* argv);

// Why the window cannot be shown, when there is plainly no display to show it on (a desktop
// platform left to choose its display, and none set), with how to render a chart to a file
// instead; empty when there may be one.
QString missingDisplayMessage();

// Names the program and its version, which --version prints, before its arguments are read.
void nameTheProgram();

// Prints "flystar: <message>" as one line on standard error, UTF-8 whatever the locale says.
void reportError(const QString& message);
