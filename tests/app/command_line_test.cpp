/*
 * Tests how parseCommandLine turns an argument list into one alternative of CommandLine: a
 * RenderRequest for charts, a DaysRequest, a SolarTermsRequest, PrintText for help and version, or
 * a UsageError whose whole message is checked. Every call gets the program's name as its first
 * argument and a fixed "now", and some calls also get a local zone, so results don't depend on
 * when or where the tests run. Parameterised suites print their case's arguments, so a failing
 * case is named by what was typed. The last suites check the Qt helpers that split the window's
 * own arguments from the program's.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QTimeZone>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "LoPan.h"
#include "QtArguments.h"

namespace {

// The fixed "now" for most tests: 2024 is ROC 113 (2024 − 1911), so a request with no --year
// expects firstYear and lastYear of 113. Midsummer is far from 立春, so the flying year can't change
// over the day.
const QDateTime kInRoc113(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc());

// Parses arguments given without the program's name and returns the RenderRequest. A usage error,
// or any other alternative such as help or a days listing, records a failure and returns a default
// RenderRequest. The test then goes on, and its own expectations fail against the default values.
RenderRequest Parsed(QStringList arguments) {
  // parseCommandLine reads the first entry as the program's name, as in argv, so each test lists
  // only the options.
  arguments.prepend(QStringLiteral("flystar"));
  const CommandLine line = parseCommandLine(arguments, kInRoc113);
  // The error message is added to the failure, so a refused case shows why it was refused.
  if (const auto* error = std::get_if<UsageError>(&line)) {
    ADD_FAILURE() << error->message.toStdString();
    return {};
  }
  if (!std::holds_alternative<RenderRequest>(line)) {
    ADD_FAILURE() << "no charts asked for";
    return {};
  }
  return std::get<RenderRequest>(line);
}

TEST(CommandLineDefaults, AreThisYearSittingBingAsTextOnStandardOutputAtTheDesignedSize) {
  // Only the output format is given. Every other field should take its default: the year of
  // kInRoc113, sitting 丙, period 0, no replacement, no output path and a size of 472x471.
  const RenderRequest request = Parsed({QStringLiteral("--format"), QStringLiteral("text")});
  EXPECT_EQ(request.firstYear, 113);
  EXPECT_EQ(request.lastYear, 113);
  EXPECT_EQ(request.sittings, std::vector<std::string>{"丙"});
  EXPECT_EQ(request.options.period, 0);
  EXPECT_FALSE(request.options.replacement);
  EXPECT_EQ(request.format, OutputFormat::Text);
  EXPECT_TRUE(request.output.isEmpty());
  EXPECT_EQ(request.size, QSize(472, 471));
}

// The year a chart is cast for turns at 立春 (4 February 2027, 09:46 in Taipei), not on New
// Year's day: the weeks between still take the stars of the year before, as the window does.
TEST(CommandLineDefaults, YearIsTheFlyingYearOfNow) {
  // The third argument gives the zone that dates are read in, so the 立春 moment is judged on
  // Taipei's clock whatever zone the test machine uses.
  const QTimeZone taipei("Asia/Taipei");
  const auto yearAt = [&](QDate date, QTime time) {
    const CommandLine line =
        parseCommandLine({"flystar", "--format", "text"}, QDateTime(date, time, taipei), taipei);
    const auto* request = std::get_if<RenderRequest>(&line);
    // Returns 0 when parsing gives anything but a RenderRequest, so an error fails the expectation
    // below instead of crashing.
    return request ? request->firstYear : 0;
  };
  // ROC 115 is 2026; 116 starts at 立春 2027. 2027-02-04 09:44 is two minutes before 09:46 and 09:48
  // two minutes after, so these last two cases fix the turn to within a few minutes.
  EXPECT_EQ(yearAt(QDate(2026, 12, 31), QTime(23, 0)), 115);
  EXPECT_EQ(yearAt(QDate(2027, 1, 20), QTime(12, 0)), 115) << "after New Year, before 立春";
  EXPECT_EQ(yearAt(QDate(2027, 2, 4), QTime(9, 44)), 115);
  EXPECT_EQ(yearAt(QDate(2027, 2, 4), QTime(9, 48)), 116);
}

// One case of the output format test: the arguments after the program's name, and the format they
// should choose.
struct FormatCase {
  QStringList arguments;
  OutputFormat format;
};

// Lets gtest name a failing case by its arguments joined with spaces.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
  return out << c.arguments.join(' ').toStdString();
}

class CommandLineFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CommandLineFormat, ComesFromTheOptionElseTheOutputsExtensionElseText) {
  EXPECT_EQ(Parsed(GetParam().arguments).format, GetParam().format);
}

// The extension is matched whatever its case ("A.PNG"). A dot in a folder's name ("dir.v2/",
// "v1.2/") is no extension, and a name with no extension, or a lone "-", falls to text. --format
// wins over any extension, in both the "--format=pdf" and the separate-value form, and next to the
// short -o.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFormat,
    testing::Values(FormatCase{{"--output", "a.png"}, OutputFormat::Png},
                    FormatCase{{"--output", "dir.v2/A.PNG"}, OutputFormat::Png},
                    FormatCase{{"--output", "a.svg"}, OutputFormat::Svg},
                    FormatCase{{"--output", "a.pdf"}, OutputFormat::Pdf},
                    FormatCase{{"--output", "a.json"}, OutputFormat::Json},
                    FormatCase{{"--output", "a.jsonl"}, OutputFormat::Json},
                    FormatCase{{"--output", "a.txt"}, OutputFormat::Text},
                    FormatCase{{"--output", "chart"}, OutputFormat::Text},
                    // The last suffix decides.
                    FormatCase{{"--output", "charts.2024.json"}, OutputFormat::Json},
                    FormatCase{{"--output", "v1.2/chart"}, OutputFormat::Text},
                    // A format given writes any name.
                    FormatCase{{"--format", "png", "--output", "client.jpg"}, OutputFormat::Png},
                    FormatCase{{"--output", "-"}, OutputFormat::Text},
                    FormatCase{{"--format", "json", "--output", "a.txt"}, OutputFormat::Json},
                    FormatCase{{"--format=pdf", "-o", "a.png"}, OutputFormat::Pdf}));

// Arguments refused with a usage error that says why.
struct RefusedCase {
  // Arguments after the program's name, and the exact message the usage error should carry.
  QStringList arguments;
  // UTF-8 bytes, read with QString::fromUtf8 before comparing, so messages may hold non-ASCII
  // text.
  const char* message;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
  return out << c.arguments.join(' ').toStdString();
}

class CommandLineRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(CommandLineRefuses, WithOneLineSayingWhy) {
  // Calls parseCommandLine directly rather than Parsed, which would report the expected usage
  // error as a failure.
  const CommandLine line =
      parseCommandLine(QStringList{"flystar"} + GetParam().arguments, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<UsageError>(line));
  // The message must match to the character, wording and punctuation included.
  EXPECT_EQ(std::get<UsageError>(line).message, QString::fromUtf8(GetParam().message));
}

// Without --format, an extension the program does not write would otherwise become a text file
// under a picture's name; the message names every extension it writes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        RefusedCase{{"--output", "client.jpg"},
                    "'client.jpg': the program does not write .jpg files; name the output .png, "
                    ".svg, .pdf, .json, .jsonl or .txt, or give --format."},
        RefusedCase{{"--output", "a.png.bak"},
                    "'a.png.bak': the program does not write .bak files; name the output .png, "
                    ".svg, .pdf, .json, .jsonl or .txt, or give --format."},
        RefusedCase{{"--size", "1x2x3", "--output", "a.png"},
                    "'1x2x3' is not a valid size; give WIDTHxHEIGHT in pixels, each 1 to 10000."},
        RefusedCase{{"--orientation", "east-up"},
                    "'east-up' is not an orientation; give south-up, north-up, facing-up or "
                    "sitting-up."},
        RefusedCase{{"--orientation", "North-Up", "--output", "a.png"},
                    "'North-Up' is not an orientation; give south-up, north-up, facing-up or "
                    "sitting-up."},
        RefusedCase{{"--size", "944xx942", "--output", "a.png"},
                    "'944xx942' is not a valid size; give WIDTHxHEIGHT in pixels, each 1 to "
                    "10000."}));

// The charts are turned as asked, each of them; without the option they stay south up.
TEST(CommandLineOrientation, TurnsEveryChartAsAsked) {
  // With no arguments at all, the first chart stays south up.
  EXPECT_TRUE(Parsed({}).charts().First().options.orientation == loshu::Orientation::SouthUp);
  const struct {
    const char* name;
    loshu::Orientation orientation;
  } kNames[] = {{"south-up", loshu::Orientation::SouthUp},
                {"north-up", loshu::Orientation::NorthUp},
                {"facing-up", loshu::Orientation::FacingUp},
                {"sitting-up", loshu::Orientation::SittingUp}};
  // Each of the four orientation names is given in lower case; "North-Up" above shows that other
  // cases are refused.
  for (const auto& entry : kNames) {
    const RenderRequest request = Parsed(
        {"--orientation", entry.name, "--year", "113..114", "--sitting", "all", "-o", "a.pdf"});
    int charts = 0;
    // The callback counts each chart and returns true every time. The count of 48 below shows that
    // ForEach went through all of them.
    request.charts().ForEach([&](const loshu::ChartChoice& choice) {
      EXPECT_TRUE(choice.options.orientation == entry.orientation) << entry.name;
      ++charts;
      return true;
    });
    EXPECT_EQ(charts, 48);
  }
}

// An occupant needs both a birth and a sex, and a birth the calendar holds.
INSTANTIATE_TEST_SUITE_P(
    Occupant, CommandLineRefuses,
    testing::Values(
        RefusedCase{{"--birth", "1980-05-01"},
                    "--birth needs --sex male or --sex female, which decides the 命卦."},
        RefusedCase{{"--sex", "female"}, "--sex needs --birth, the date of birth."},
        RefusedCase{{"--birth", "1980-05-01", "--sex", "f"},
                    "'f' is not a sex; --sex takes male or female."},
        RefusedCase{{"--birth", "1899-12-31", "--sex", "male"},
                    "'1899-12-31' is outside the calendar's years; --birth takes a date from "
                    "1900 to 2100."},
        RefusedCase{{"--birth", "2101-01-01", "--sex", "male"},
                    "'2101-01-01' is outside the calendar's years; --birth takes a date from "
                    "1900 to 2100."}));

// A birth is read in the dates' zone: 04:00 in Taipei is 20:00 UTC the day before.
TEST(CommandLineChoices, ABirthAndSexGiveTheOccupant) {
  // The birth is read in the --tz zone. Taipei is UTC+8, so 1980-02-01 04:00 there is 1980-01-31
  // 20:00 UTC, which is the expected born value below.
  const RenderRequest request = Parsed(
      {"--birth", "1980-02-01T04:00", "--sex", "female", "--tz", "Asia/Taipei", "--year", "115"});
  ASSERT_TRUE(request.occupant);
  // The birth is kept as the string typed, beside the moment computed from it.
  EXPECT_EQ(request.occupant->birth, "1980-02-01T04:00");
  EXPECT_EQ(request.occupant->sex, loshu::Sex::Female);
  EXPECT_EQ(request.occupant->born, loshu::UtcMidnight({1980, 1, 31}) + 20 * 3600);
  ASSERT_TRUE(request.charts().occupant);
  // --year decides the chart's year. The birth only adds the occupant, whose 命卦 depends on birth
  // and sex.
  EXPECT_EQ(request.firstYear, 115) << "a birth is not the year looked at";
}

TEST(CommandLineSize, TakesTheCrossInEitherCase) {
  // The separator is taken as 'X' or 'x'. A doubled separator, as in "944xx942", is refused above.
  EXPECT_EQ(Parsed({"--size", "944X942", "--output", "a.png"}).size, QSize(944, 942));
  EXPECT_EQ(Parsed({"--size", "944x942", "--output", "a.png"}).size, QSize(944, 942));
}

TEST(CommandLineCharts, ARangeOfYearsAndAllMountainsGiveEveryChartInCompassOrder) {
  // ROC 184 to 189 is six years; with all 24 mountains that makes 6 × 24 = 144 charts.
  const RenderRequest request =
      Parsed({"--year", "184..189", "--sitting", "all", "--format", "json"});
  EXPECT_EQ(request.firstYear, 184);
  EXPECT_EQ(request.lastYear, 189);
  // "all" expands to the mountains in kMountainsClockwise's order, which is the order the charts
  // come out in.
  EXPECT_EQ(request.sittings, std::vector<std::string>(loshu::kMountainsClockwise.begin(),
                                                       loshu::kMountainsClockwise.end()));
  EXPECT_EQ(request.chartCount(), 6 * 24);
}

// ROC 1 (AD 1912) to ROC 189 (AD 2100), the first and the last years a chart is drawn for.
struct YearsCase {
  const char* year;
  int first;
  int last;
};

std::ostream& operator<<(std::ostream& out, const YearsCase& c) { return out << c.year; }

class CommandLineYears : public testing::TestWithParam<YearsCase> {};

// Each case is a single year or a range "A..B". A leading plus is read as the plain number, and a
// range whose two ends are equal gives one year.
TEST_P(CommandLineYears, AreRocYearsFromOneTo189) {
  const RenderRequest request = Parsed({"--year", GetParam().year});
  EXPECT_EQ(request.firstYear, GetParam().first);
  EXPECT_EQ(request.lastYear, GetParam().last);
}

// 1 and 189 are the two ends that are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineYears,
                         testing::Values(YearsCase{"1", 1, 1}, YearsCase{"189", 189, 189},
                                         YearsCase{"1..189", 1, 189}, YearsCase{"121", 121, 121},
                                         YearsCase{"+113", 113, 113},
                                         YearsCase{"115..115", 115, 115}));

TEST(CommandLineCharts, PeriodReplacementSizeAndOutputAreTakenAsGiven) {
  // The size 1x10000 sits at both ends of the 1 to 10000 range the size message gives. The output
  // path keeps its non-ASCII name, and its .svg extension picks the format.
  const RenderRequest request =
      Parsed({"--year", "7..7", "--sitting", "子", "--period", "9", "--replacement", "--size",
              "1x10000", "--output", "out/子.svg"});
  EXPECT_EQ(request.firstYear, 7);
  EXPECT_EQ(request.lastYear, 7);
  EXPECT_EQ(request.sittings, std::vector<std::string>{"子"});
  EXPECT_EQ(request.options.period, 9);
  EXPECT_TRUE(request.options.replacement);
  EXPECT_EQ(request.size, QSize(1, 10000));
  EXPECT_EQ(request.output, QStringLiteral("out/子.svg"));
  // One year and one sitting give 1 × 1 = 1 chart.
  EXPECT_EQ(request.chartCount(), 1);
}

// Qt's standard arguments, with one dash or two, are the window's; any other argument asks for
// the command line, which reads only its own.
struct QtArgumentsCase {
  // The arguments after the program's name.
  QStringList arguments;
  // Whether asksForCommandLine should choose the command line over the window.
  bool commandLine;
  QStringList own;  // what the command line reads, after the program's name
};

std::ostream& operator<<(std::ostream& out, const QtArgumentsCase& c) {
  return out << c.arguments.join(' ').toStdString();
}

class QtArgumentsTest : public testing::TestWithParam<QtArgumentsCase> {};

TEST_P(QtArgumentsTest, GoToTheWindowAndOnlyTheProgramsOwnChooseTheCommandLine) {
  // Both helpers take the full argument list, the program's name included, as Qt's argv does.
  const QStringList arguments = QStringList{"flystar"} + GetParam().arguments;
  EXPECT_EQ(asksForCommandLine(arguments), GetParam().commandLine);
  EXPECT_EQ(withoutQtArguments(arguments), QStringList{"flystar"} + GetParam().own);
}

// Qt's options that take a value consume it, whether it is written as the next argument or after
// '=', so those values never reach the program. Mixed arguments keep only the program's own, in
// their first order. Any argument Qt doesn't know, an unknown option or a plain file name alike,
// asks for the command line.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtArgumentsTest,
    testing::Values(
        QtArgumentsCase{{}, false, {}}, QtArgumentsCase{{"-platform", "offscreen"}, false, {}},
        QtArgumentsCase{{"--platform", "xcb:nomitshm"}, false, {}},
        QtArgumentsCase{{"-style", "Fusion"}, false, {}},
        QtArgumentsCase{{"-style=Fusion", "-stylesheet=a.qss"}, false, {}},
        QtArgumentsCase{{"-session", "10d8f0c7e1a4"}, false, {}},
        QtArgumentsCase{{"-reverse", "-sync", "-nograb", "-widgetcount"}, false, {}},
        QtArgumentsCase{{"-display", ":1", "-geometry", "500x600+0+0", "-title", "x"}, false, {}},
        QtArgumentsCase{
            {"-qwindowtitle", "x", "-qwindowicon", "i.png", "-platformtheme", "gtk3"}, false, {}},
        QtArgumentsCase{{"--year", "113"}, true, {"--year", "113"}},
        QtArgumentsCase{{"-platform", "offscreen", "--year", "113", "-o", "a.png"},
                        true,
                        {"--year", "113", "-o", "a.png"}},
        QtArgumentsCase{{"-h"}, true, {"-h"}}, QtArgumentsCase{{"--bogus"}, true, {"--bogus"}},
        QtArgumentsCase{{"case.txt"}, true, {"case.txt"}}));

TEST(QtArgumentsPlatform, IsThePlatformNamedWithoutItsOptions) {
  // Anything after the first ':' in the platform value is left out of the returned name.
  EXPECT_EQ(platformArgument({"flystar", "-platform", "offscreen:fontengine=freetype"}),
            QStringLiteral("offscreen"));
  EXPECT_EQ(platformArgument({"flystar", "--platform", "xcb"}), QStringLiteral("xcb"));
  // With no -platform or --platform, the result is a null QString.
  EXPECT_EQ(platformArgument({"flystar", "-style", "Fusion"}), QString());
  EXPECT_EQ(platformArgument({"flystar"}), QString());
}

// Bearings and dates fill the request as a chart's choice keeps them.
TEST(CommandLineChoices, ABearingGivesTheSittingAndTheReplacementItCallsFor) {
  // The facing bearing 202.4° sits on 癸 leaning toward 丑. With no replacement option, the bearing
  // turns replacement on.
  const RenderRequest request = Parsed({"--facing-bearing", "202.4", "--year", "115"});
  EXPECT_EQ(request.sittings, std::vector<std::string>{"癸"});
  EXPECT_TRUE(request.options.replacement);
  ASSERT_TRUE(request.bearing.has_value());
  EXPECT_EQ(request.bearing->mountain, "癸");
  EXPECT_EQ(request.bearing->leansTo, "丑");
  // An explicit --no-replacement wins over the bearing's choice, and --replacement turns it on
  // where the bearing alone would not.
  EXPECT_FALSE(Parsed({"--facing-bearing", "202.4", "--no-replacement"}).options.replacement);
  EXPECT_TRUE(Parsed({"--sitting-bearing", "7", "--replacement"}).options.replacement);
  EXPECT_FALSE(Parsed({"--sitting-bearing", "7"}).options.replacement);  // 同陰陽
  // A mountain named with --sitting carries no bearing.
  EXPECT_FALSE(Parsed({"--sitting", "子"}).bearing.has_value());
}

// 2026-12-15 00:00 in Taipei is 2026-12-14 16:00 UTC; with no --tz the local zone given counts.
TEST(CommandLineChoices, ADateIsALocalMomentInTheZoneGivenElseTheLocalOne) {
  const QTimeZone taipei("Asia/Taipei");
  // Taipei is passed as the local zone and there is no --tz, so the date is read on Taipei's
  // clock. The year comes from the date, 2026 = ROC 115, not from kInRoc113's 113.
  const CommandLine line =
      parseCommandLine({"flystar", "--date", "2026-12-15", "--format", "json"}, kInRoc113, taipei);
  ASSERT_TRUE(std::holds_alternative<RenderRequest>(line));
  const RenderRequest& request = std::get<RenderRequest>(line);
  EXPECT_EQ(request.firstYear, 115);
  EXPECT_EQ(request.lastYear, 115);
  ASSERT_TRUE(request.moment.has_value());
  EXPECT_EQ(*request.moment, loshu::UtcMidnight({2026, 12, 14}) + 16 * 3600);
  EXPECT_EQ(request.zone, taipei);

  // With --tz UTC, the moment is the date and time exactly as typed: 10:30:15 adds 37815 seconds
  // to that day's midnight.
  const RenderRequest utc = Parsed({"--date", "2026-12-15T10:30:15", "--tz", "UTC"});
  ASSERT_TRUE(utc.moment.has_value());
  EXPECT_EQ(*utc.moment, loshu::UtcMidnight({2026, 12, 15}) + 10 * 3600 + 30 * 60 + 15);
}

TEST(CommandLineChoices, ABuildingsDateGivesThePeriodAndTheSolarTermsTheirYears) {
  // A building dated 2005 gets period 8 without --period; the date is also kept in built.
  const RenderRequest built = Parsed({"--built", "2005-06-01", "--tz", "Asia/Taipei"});
  EXPECT_EQ(built.options.period, 8);
  EXPECT_TRUE(built.built.has_value());

  const CommandLine line =
      parseCommandLine({"flystar", "--solar-terms", "1900..2100", "--output", "terms.jsonl"},
                       kInRoc113, QTimeZone("Asia/Taipei"));
  ASSERT_TRUE(std::holds_alternative<SolarTermsRequest>(line));
  const SolarTermsRequest& terms = std::get<SolarTermsRequest>(line);
  EXPECT_EQ(terms.firstYear, 1900);
  EXPECT_EQ(terms.lastYear, 2100);
  EXPECT_EQ(terms.format, OutputFormat::Json);
  EXPECT_EQ(terms.output, QStringLiteral("terms.jsonl"));
  EXPECT_EQ(terms.zone, QTimeZone("Asia/Taipei"));
}

TEST(CommandLineText, HelpNamesEveryOptionAndVersionIsTheProgramsVersion) {
  // The application version is global state, so it is saved here and restored before any assertion
  // can end the test early, and later tests see it unchanged.
  const QString before = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
  // Both texts are built during the parse, while the test's version "1.2.3" is set.
  const CommandLine help = parseCommandLine({"flystar", "--help"}, kInRoc113);
  const CommandLine version = parseCommandLine({"flystar", "--version"}, kInRoc113);
  QCoreApplication::setApplicationVersion(before);
  ASSERT_TRUE(std::holds_alternative<PrintText>(help));
  ASSERT_TRUE(std::holds_alternative<PrintText>(version));
  const QString text = std::get<PrintText>(help).text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: flystar [options]")));
  // Every option must appear somewhere in the help text; their order and layout are not checked.
  for (const char* option :
       {"--year", "--sitting", "--period", "--replacement", "--format", "--output", "--size",
        "--help", "--version", "--facing-bearing", "--sitting-bearing", "--no-replacement",
        "--date", "--built", "--tz", "--solar-terms", "--days", "--orientation"}) {
    EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
  }
  EXPECT_EQ(std::get<PrintText>(version).text, QStringLiteral("flystar 1.2.3\n"));
}

// --days asks for a month's days instead of charts, in the zone of --tz, written as the format
// and the output say (JSON Lines from a .jsonl file's extension).
TEST(CommandLineDays, AskForTheMonthInTheZoneGivenAsTextOrJson) {
  const CommandLine text =
      parseCommandLine({"flystar", "--days", "2026-12", "--tz", "Asia/Taipei"}, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<DaysRequest>(text));
  const DaysRequest& month = std::get<DaysRequest>(text);
  EXPECT_EQ(month.year, 2026);
  EXPECT_EQ(month.month, 12);
  EXPECT_EQ(month.zone.id(), QByteArray("Asia/Taipei"));
  EXPECT_EQ(month.format, OutputFormat::Text);
  EXPECT_TRUE(month.output.isEmpty());

  const CommandLine json =
      parseCommandLine({"flystar", "--days", "1900-01", "--output", "days.jsonl"}, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<DaysRequest>(json));
  EXPECT_EQ(std::get<DaysRequest>(json).format, OutputFormat::Json);
  EXPECT_EQ(std::get<DaysRequest>(json).output, QStringLiteral("days.jsonl"));
  EXPECT_EQ(std::get<DaysRequest>(json).zone, QTimeZone::systemTimeZone()) << "no --tz";
}

// The days are listed for the months of the calendar's two centuries, both ends included.
TEST(CommandLineDays, TakeTheMonthsFrom1900To2100) {
  const struct {
    const char* month;
    bool taken;
  } months[] = {{"1899-12", false}, {"1900-01", true}, {"2100-12", true}, {"2101-01", false}};
  for (const auto& c : months) {
    const CommandLine line = parseCommandLine({"flystar", "--days", c.month}, kInRoc113);
    EXPECT_EQ(std::holds_alternative<DaysRequest>(line), c.taken) << c.month;
    if (!c.taken) {
      ASSERT_TRUE(std::holds_alternative<UsageError>(line)) << c.month;
      EXPECT_EQ(std::get<UsageError>(line).message,
                QStringLiteral("'%1' is not a month; give --days YYYY-MM, from 1900-01 to "
                               "2100-12, such as 2026-12.")
                    .arg(QLatin1String(c.month)));
    }
  }
}

// --all-terms widens --solar-terms; alone it lists nothing and says so.
TEST(CommandLineSolarTerms, AllTermsGoWithTheSolarTerms) {
  const CommandLine all =
      parseCommandLine({"flystar", "--solar-terms", "2026", "--all-terms"}, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<SolarTermsRequest>(all));
  EXPECT_TRUE(std::get<SolarTermsRequest>(all).allTerms);
  const CommandLine jie = parseCommandLine({"flystar", "--solar-terms", "2026"}, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<SolarTermsRequest>(jie));
  EXPECT_FALSE(std::get<SolarTermsRequest>(jie).allTerms);
  // --all-terms alone is refused with a usage error, not treated as a request.
  const CommandLine alone = parseCommandLine({"flystar", "--all-terms"}, kInRoc113);
  ASSERT_TRUE(std::holds_alternative<UsageError>(alone));
  EXPECT_EQ(std::get<UsageError>(alone).message,
            QStringLiteral("--all-terms lists with --solar-terms; give the years."));
}

}  // namespace
