/*
 * Turns a consultation's raw readings (a luopan bearing in degrees, dates with an optional time of
 * day, a time zone, an occupant's birth and sex) into the chart choice a RenderRequest holds.
 * applyChoiceOptions runs after the rest of the command line has filled the request. It first
 * refuses pairs of options that say the same thing. It then settles the zone, since every date is
 * read in it, and the school, since a bearing is read by it. The readers fill a
 * loshu::ChoiceInputs seeded from the request's sitting, period and year, and loshu::Compose turns
 * the inputs into the choice the request takes; the occupant goes straight into the request. Each
 * reader returns the first UsageError it meets, and the readers after it are not run.
 */
#include "ChoiceOptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <array>
#include <string_view>
#include <variant>

#include "Bearing.h"
#include "ChartChoice.h"
#include "ChoiceInputs.h"
#include "CivilDate.h"
#include "CommandLine.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "RocYear.h"
#include "SchoolOptions.h"
#include "SolarTerms.h"
#include "Utf8.h"

namespace {

// Each name is defined once, so that choiceOptions, which declares the option, and the readers,
// which ask the parser for it, always use the same text; the names carry no dashes, as
// QCommandLineParser::isSet takes them.
const QString kFacingBearing = QStringLiteral("facing-bearing");
const QString kSittingBearing = QStringLiteral("sitting-bearing");
const QString kNoReplacement = QStringLiteral("no-replacement");
const QString kReplacement = QStringLiteral("replacement");
const QString kDate = QStringLiteral("date");
const QString kBuilt = QStringLiteral("built");
const QString kZone = QStringLiteral("tz");
const QString kBirth = QStringLiteral("birth");
const QString kSex = QStringLiteral("sex");

// Gives "--date" from "date" for the messages; the parser itself is asked without the dashes.
QString dashed(const QString& name) { return QStringLiteral("--") + name; }

// Options that say the same thing twice, in the order they are checked, and why one is enough.
struct Overlap {
  // Option names without dashes, as the parser is asked for them.
  std::string_view one;
  std::string_view other;
  // The untranslated text, marked by QT_TRANSLATE_NOOP so the translation tools collect it;
  // overlapping translates it only when the message is made.
  const char* why;  // translated where it is said
};
// Checked from the top, and only the first pair found set is reported. For example, --date with
// both --year and --ad-year reports the year pair ("give one.") and not the date.
constexpr std::array<Overlap, 8> kOverlaps{{
    {"year", "ad-year", QT_TRANSLATE_NOOP("CommandLine", "give one.")},
    {"facing-bearing", "sitting-bearing", QT_TRANSLATE_NOOP("CommandLine", "give one.")},
    {"facing-bearing", "sitting",
     QT_TRANSLATE_NOOP("CommandLine", "the bearing gives the sitting mountain.")},
    {"sitting-bearing", "sitting",
     QT_TRANSLATE_NOOP("CommandLine", "the bearing gives the sitting mountain.")},
    {"replacement", "no-replacement", QT_TRANSLATE_NOOP("CommandLine", "give one.")},
    {"date", "year", QT_TRANSLATE_NOOP("CommandLine", "the date gives the year.")},
    {"date", "ad-year", QT_TRANSLATE_NOOP("CommandLine", "the date gives the year.")},
    {"built", "period", QT_TRANSLATE_NOOP("CommandLine", "the building's date gives the period.")},
}};

std::optional<UsageError> overlapping(const QCommandLineParser& parser) {
  for (const Overlap& overlap : kOverlaps) {
    // fromUtf8 turns the table's std::string_view names into the QString the parser takes.
    if (parser.isSet(fromUtf8(overlap.one)) && parser.isSet(fromUtf8(overlap.other))) {
      return UsageError{
          QCoreApplication::translate("CommandLine", "--%1 and --%2 are given together; %3")
              .arg(fromUtf8(overlap.one), fromUtf8(overlap.other),
                   QCoreApplication::translate("CommandLine", overlap.why))};
    }
  }
  return std::nullopt;
}

std::variant<QTimeZone, UsageError> zoneOf(const QCommandLineParser& parser,
                                           const QTimeZone& localZone) {
  // Without --tz, the zone the caller passes stands, and every date is read in it.
  if (!parser.isSet(kZone)) return localZone;
  const QByteArray id = parser.value(kZone).toUtf8();
  // An unknown name is refused here rather than left to give an invalid QTimeZone. The message
  // quotes the text as typed, not its UTF-8 bytes.
  if (!QTimeZone::isTimeZoneIdAvailable(id)) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a time zone this system knows; give a name "
                                    "such as Asia/Taipei or America/New_York.")
            .arg(parser.value(kZone))};
  }
  return QTimeZone(id);
}

// A local date, with a time of day if given ("2026-12-15", "2026-12-15T10:00",
// "2026-12-15T10:00:30"), as the instant it names in `zone`, within the calendar's years.
std::variant<loshu::UtcSeconds, UsageError> parseMoment(const QString& option, const QString& text,
                                                        const QTimeZone& zone) {
  // Static, so the expression is compiled once and shared by every call. The time groups are
  // optional; captured(n) of a group that did not match is empty, and its toInt is 0. So
  // "2026-12-15" is 00:00:00 and "2026-12-15T10:00" is 10:00:00.
  static const QRegularExpression kForm(
      QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2}))?)?$)"));
  const QRegularExpressionMatch match = kForm.match(text);
  if (!match.hasMatch()) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a date; %2 takes YYYY-MM-DD, with a time "
                                    "THH:MM or THH:MM:SS if wanted, such as 2026-12-15T10:00.")
            .arg(text, option)};
  }
  const auto part = [&](int n) { return match.captured(n).toInt(); };
  const loshu::CivilDate date{part(1), part(2), part(3)};
  // The years are checked before the day, so that a date outside them gets the range message
  // rather than the "not a day" one.
  if (date.year < loshu::kFirstSolarYear || date.year > loshu::kLastSolarYear) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is outside the calendar's years; %2 takes a date "
                                    "from %3 to %4.")
            .arg(text, option)
            .arg(loshu::kFirstSolarYear)
            .arg(loshu::kLastSolarYear)};
  }
  if (!loshu::IsValid(date)) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a day of the calendar; give a date that exists.")
            .arg(text)};
  }
  const int hour = part(4);
  const int minute = part(5);
  const int second = part(6);
  // Two digits alone would allow values up to 99; hour 24, minute 60 and second 60 are refused
  // here.
  if (hour > 23 || minute > 59 || second > 59) {
    return UsageError{QCoreApplication::translate(
                          "CommandLine", "'%1' is not a time of day; give 00:00 to 23:59:59.")
                          .arg(text)};
  }
  const loshu::UtcSeconds utc =
      utcOf(QDateTime(QDate(date.year, date.month, date.day), QTime(hour, minute, second), zone));
  // The instant is checked as well as the year, because the zone's offset moves the local date;
  // the message gives the range in UTC for that reason.
  if (!loshu::InCalendarRange(utc)) {
    return UsageError{QCoreApplication::translate("CommandLine",
                                                  "'%1' is outside the calendar, which runs from "
                                                  "1900-01-01 00:00 to 2100-12-31 23:59:59 UTC.")
                          .arg(text)};
  }
  return utc;
}

// --facing-bearing or --sitting-bearing: the luopan's reading, which decides the sitting.
std::optional<UsageError> readBearing(const QCommandLineParser& parser, const loshu::School& school,
                                      loshu::BuildingInputs& building) {
  // If --facing-bearing is set, --sitting-bearing is not looked at; overlapping has already
  // refused the two together. With neither set, option names --sitting-bearing, which is not set,
  // and nothing is read.
  const bool facing = parser.isSet(kFacingBearing);
  const QString& option = facing ? kFacingBearing : kSittingBearing;
  if (!parser.isSet(option)) return std::nullopt;
  bool ok = false;
  const double degrees = parser.value(option).toDouble(&ok);
  // A text that is not a number and a reading that the loshu reader returns nothing for end alike,
  // with an empty bearing and the same message. The school is passed because the reading depends
  // on it.
  building.bearing = !ok      ? std::nullopt
                     : facing ? loshu::ReadFacingBearing(degrees, school)
                              : loshu::ReadSittingBearing(degrees, school);
  if (building.bearing) return std::nullopt;
  return UsageError{
      QCoreApplication::translate("CommandLine",
                                  "'%1' is not a bearing; %2 takes degrees clockwise from "
                                  "north, at least 0 and below 360, such as 187.2.")
          .arg(parser.value(option), dashed(option))};
}

// --replacement or --no-replacement: 替卦 by hand, over what a bearing calls for.
std::optional<bool> replacementByHand(const QCommandLineParser& parser) {
  // Both set together is refused earlier by overlapping, so the order of these checks decides
  // nothing. Neither set leaves 替卦 to what the bearing calls for.
  if (parser.isSet(kReplacement)) return true;
  if (parser.isSet(kNoReplacement)) return false;
  return std::nullopt;
}

// --date: the moment looked at, whose flying year must be one the charts are drawn for.
std::optional<UsageError> readMoment(const QCommandLineParser& parser, const QTimeZone& zone,
                                     loshu::ChoiceInputs& inputs) {
  if (!parser.isSet(kDate)) return std::nullopt;
  const auto moment = parseMoment(dashed(kDate), parser.value(kDate), zone);
  if (const auto* error = std::get_if<UsageError>(&moment)) return *error;
  // The flying year turns at 立春, so a date in early January falls in the flying year before its
  // calendar year.
  const int flyingYear = loshu::FlyingYearAt(std::get<loshu::UtcSeconds>(moment));
  if (!loshu::IsDrawnRocYear(flyingYear)) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' falls in the flying year AD %2; charts are drawn "
                                    "for ROC %3 to %4 (AD %5 to %6, each from its 立春).")
            .arg(parser.value(kDate))
            .arg(loshu::GregorianOfRoc(flyingYear))
            .arg(loshu::kFirstRocYear)
            .arg(loshu::kLastRocYear)
            .arg(loshu::GregorianOfRoc(loshu::kFirstRocYear))
            .arg(loshu::GregorianOfRoc(loshu::kLastRocYear))};
  }
  inputs.moment = std::get<loshu::UtcSeconds>(moment);
  // inputs.year was seeded from request.firstYear, which without --year is the flying year of now.
  // It is cleared so that Compose takes the year from the moment.
  inputs.year.reset();
  return std::nullopt;
}

// --built: the building's date, which decides the natal period.
std::optional<UsageError> readBuilt(const QCommandLineParser& parser, const QTimeZone& zone,
                                    loshu::BuildingInputs& building) {
  if (!parser.isSet(kBuilt)) return std::nullopt;
  const auto built = parseMoment(dashed(kBuilt), parser.value(kBuilt), zone);
  if (const auto* error = std::get_if<UsageError>(&built)) return *error;
  // Only the instant is kept; the natal period is left to Compose.
  building.built = std::get<loshu::UtcSeconds>(built);
  return std::nullopt;
}

// --birth and --sex: someone whose 命卦 each chart's output reads, the birth in the dates' zone.
std::optional<UsageError> readOccupant(const QCommandLineParser& parser, const QTimeZone& zone,
                                       RenderRequest& request) {
  const bool birth = parser.isSet(kBirth);
  const bool sex = parser.isSet(kSex);
  if (!birth && !sex) return std::nullopt;
  // Missing --sex is checked first, so --birth alone gets this message and --sex alone gets the
  // next.
  if (!sex) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "--birth needs --sex male or --sex female, which decides "
                                    "the 命卦.")};
  }
  if (!birth)
    return UsageError{
        QCoreApplication::translate("CommandLine", "--sex needs --birth, the date of birth.")};
  // The sex is checked before the birth is parsed, so a bad sex is reported even when the date is
  // bad as well.
  const std::optional<loshu::Sex> named = loshu::SexNamed(parser.value(kSex).toStdString());
  if (!named) {
    return UsageError{
        QCoreApplication::translate("CommandLine", "'%1' is not a sex; --sex takes male or female.")
            .arg(parser.value(kSex))};
  }
  const auto born = parseMoment(dashed(kBirth), parser.value(kBirth), zone);
  if (const auto* error = std::get_if<UsageError>(&born)) return *error;
  // The first member is left at its default; the birth is kept both as the text typed and as its
  // instant in the dates' zone.
  request.occupant = loshu::Occupant{
      {}, parser.value(kBirth).toStdString(), std::get<loshu::UtcSeconds>(born), *named};
  return std::nullopt;
}

}  // namespace

// --replacement is not declared here: programOptions declares it, and this file only reads it.
// Options built with a value name take a value; --no-replacement, built without one, is a flag.
QList<QCommandLineOption> choiceOptions() {
  return {
      QCommandLineOption(
          kFacingBearing,
          QCoreApplication::translate("CommandLine",
                                      "The facing (向) as the luopan reads it, in degrees "
                                      "clockwise from north, 0 to below 360: the chart of its "
                                      "sitting mountain, 替卦 when the bearing calls for it. "
                                      "Instead of --sitting."),
          QStringLiteral("degrees")),
      QCommandLineOption(kSittingBearing,
                         QCoreApplication::translate(
                             "CommandLine", "The same for the sitting (坐), the facing + 180°."),
                         QStringLiteral("degrees")),
      QCommandLineOption(
          kNoReplacement,
          QCoreApplication::translate("CommandLine",
                                      "The ordinary chart (下卦) even where the bearing calls "
                                      "for 替卦.")),
      QCommandLineOption(
          kDate,
          QCoreApplication::translate("CommandLine",
                                      "The local moment looked at, YYYY-MM-DD[THH:MM[:SS]] (a "
                                      "date alone is its 00:00): its flying year, which turns "
                                      "at 立春, and its solar month. Instead of --year."),
          QStringLiteral("date")),
      QCommandLineOption(
          kBuilt,
          QCoreApplication::translate("CommandLine",
                                      "When the building was built or moved into, in the same "
                                      "forms: its natal period. Instead of --period."),
          QStringLiteral("date")),
      QCommandLineOption(
          kZone,
          QCoreApplication::translate("CommandLine",
                                      "The time zone of the dates, such as Asia/Taipei. "
                                      "Default: the system's."),
          QStringLiteral("Area/City")),
      QCommandLineOption(
          kBirth,
          QCoreApplication::translate("CommandLine",
                                      "An occupant's birth, in the same forms: their 命卦, "
                                      "its group and eight directions beside each chart. "
                                      "With --sex."),
          QStringLiteral("date")),
      QCommandLineOption(
          kSex, QCoreApplication::translate("CommandLine", "The occupant's sex: male or female."),
          QStringLiteral("male|female")),
  };
}

std::optional<UsageError> applyChoiceOptions(const QCommandLineParser& parser,
                                             const QTimeZone& localZone, RenderRequest& request) {
  // Overlaps are refused before any value is read, so no reader sees two options that contradict
  // each other.
  if (auto error = overlapping(parser)) return error;
  const auto zone = zoneOf(parser, localZone);
  if (const auto* error = std::get_if<UsageError>(&zone)) return *error;
  request.zone = std::get<QTimeZone>(zone);
  // Records whether --tz was given, not just the zone; caseOutput reads it and keeps the case's
  // own zone unless --tz named another.
  request.zoneChosen = parser.isSet(kZone);

  loshu::ChoiceInputs inputs;
  // readChart has put at least one sitting in the request (all gives 24); only the first seeds the
  // inputs.
  inputs.building.sitting = request.sittings.front();
  inputs.building.period = request.options.period;
  inputs.building.replacementByHand = replacementByHand(parser);
  inputs.year = request.firstYear;
  auto school = readSchool(parser);
  if (const auto* error = std::get_if<UsageError>(&school)) return *error;
  request.school = std::get<std::optional<loshu::School>>(school);
  // The school is read before the bearing because a bearing is read by it; with no school options,
  // the default School is used.
  if (auto error = readBearing(parser, request.school.value_or(loshu::School{}), inputs.building)) {
    return error;
  }
  // The moment, the building's date and the birth are all read in request.zone, which must already
  // be set above.
  if (auto error = readMoment(parser, request.zone, inputs)) return error;
  if (auto error = readBuilt(parser, request.zone, inputs.building)) return error;
  if (auto error = readOccupant(parser, request.zone, request)) return error;
  request.take(loshu::Compose(inputs));
  // A date with a time of day names its hour too.
  request.timeOfDay = parser.isSet(kDate) && parser.value(kDate).contains(QLatin1Char('T'));
  return std::nullopt;
}
