#include "ChoiceOptions.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <array>

#include "Bearing.h"
#include "ChartChoice.h"
#include "CivilDate.h"
#include "CommandLine.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "RocYear.h"
#include "SolarTerms.h"

namespace {

// The rest of the command line's options these are weighed against.
const QString kYear = QStringLiteral("year");
const QString kSitting = QStringLiteral("sitting");
const QString kPeriod = QStringLiteral("period");
const QString kReplacement = QStringLiteral("replacement");
const QString kSize = QStringLiteral("size");

QString dashed(const QString& name) { return QStringLiteral("--") + name; }
QString dashed(const QCommandLineOption& option) { return dashed(option.names().constLast()); }

UsageError bothGiven(const QString& one, const QString& other, const QString& why) {
  return UsageError{QStringLiteral("%1 and %2 are given together; %3").arg(one, other, why)};
}

std::variant<QTimeZone, UsageError> zoneOf(const QCommandLineParser& parser,
                                           const QCommandLineOption& option,
                                           const QTimeZone& localZone) {
  if (!parser.isSet(option)) return localZone;
  const QByteArray id = parser.value(option).toUtf8();
  if (!QTimeZone::isTimeZoneIdAvailable(id)) {
    return UsageError{QStringLiteral("'%1' is not a time zone this system knows; give a name "
                                     "such as Asia/Taipei or America/New_York.")
                          .arg(parser.value(option))};
  }
  return QTimeZone(id);
}

// A local date, with a time of day if given ("2026-12-15", "2026-12-15T10:00",
// "2026-12-15T10:00:30"), as the instant it names in `zone`, within the calendar's years.
std::variant<loshu::UtcSeconds, UsageError> parseMoment(const QString& option, const QString& text,
                                                        const QTimeZone& zone) {
  const QRegularExpression form(
      QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2}))?)?$)"));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) {
    return UsageError{QStringLiteral("'%1' is not a date; %2 takes YYYY-MM-DD, with a time "
                                     "THH:MM or THH:MM:SS if wanted, such as 2026-12-15T10:00.")
                          .arg(text, option)};
  }
  const auto part = [&](int n) { return match.captured(n).toInt(); };
  const loshu::CivilDate date{part(1), part(2), part(3)};
  if (date.year < loshu::kFirstSolarYear || date.year > loshu::kLastSolarYear) {
    return UsageError{QStringLiteral("'%1' is outside the calendar's years; %2 takes a date "
                                     "from %3 to %4.")
                          .arg(text, option)
                          .arg(loshu::kFirstSolarYear)
                          .arg(loshu::kLastSolarYear)};
  }
  if (!loshu::IsValid(date)) {
    return UsageError{
        QStringLiteral("'%1' is not a day of the calendar; give a date that exists.").arg(text)};
  }
  const int hour = part(4);
  const int minute = part(5);
  const int second = part(6);
  if (hour > 23 || minute > 59 || second > 59) {
    return UsageError{
        QStringLiteral("'%1' is not a time of day; give 00:00 to 23:59:59.").arg(text)};
  }
  const loshu::UtcSeconds utc =
      utcOf(QDateTime(QDate(date.year, date.month, date.day), QTime(hour, minute, second), zone));
  if (!loshu::InCalendarRange(utc)) {
    return UsageError{QStringLiteral("'%1' is outside the calendar, which runs from "
                                     "1900-01-01 00:00 to 2100-12-31 23:59:59 UTC.")
                          .arg(text)};
  }
  return utc;
}

// One Gregorian year of --solar-terms, or none.
std::optional<int> solarYear(const QString& text) {
  bool ok = false;
  const int year = text.toInt(&ok);
  if (!ok || year < loshu::kFirstSolarYear || year > loshu::kLastSolarYear) return std::nullopt;
  return year;
}

}  // namespace

ChoiceOptions::ChoiceOptions()
    : facingBearing_(QStringLiteral("facing-bearing"),
                     QStringLiteral("The facing (向) as the luopan reads it, in degrees clockwise "
                                    "from north, 0 to below 360: the chart of its sitting "
                                    "mountain, 替卦 when the bearing calls for it. Instead of "
                                    "--sitting."),
                     QStringLiteral("degrees")),
      sittingBearing_(QStringLiteral("sitting-bearing"),
                      QStringLiteral("The same for the sitting (坐), the facing + 180°."),
                      QStringLiteral("degrees")),
      noReplacement_(QStringLiteral("no-replacement"),
                     QStringLiteral("The ordinary chart (下卦) even where the bearing calls for "
                                    "替卦.")),
      date_(QStringLiteral("date"),
            QStringLiteral("The local moment looked at, YYYY-MM-DD[THH:MM[:SS]] (a date alone is "
                           "its 00:00): its flying year, which turns at 立春, and its solar "
                           "month. Instead of --year."),
            QStringLiteral("date")),
      built_(QStringLiteral("built"),
             QStringLiteral("When the building was built or moved into, in the same forms: its "
                            "natal period. Instead of --period."),
             QStringLiteral("date")),
      zone_(QStringLiteral("tz"),
            QStringLiteral("The time zone of the dates, such as Asia/Taipei. Default: the "
                           "system's."),
            QStringLiteral("Area/City")),
      solarTerms_(QStringLiteral("solar-terms"),
                  QStringLiteral("Lists the 12 節 of a Gregorian year, or of a range FIRST..LAST, "
                                 "%1 to %2, one a line, as text or json, in UTC and in the time "
                                 "zone; draws no chart.")
                      .arg(loshu::kFirstSolarYear)
                      .arg(loshu::kLastSolarYear),
                  QStringLiteral("years")) {}

QList<QCommandLineOption> ChoiceOptions::options() const {
  return {facingBearing_, sittingBearing_, noReplacement_, date_, built_, zone_, solarTerms_};
}

std::optional<UsageError> ChoiceOptions::apply(const QCommandLineParser& parser,
                                               const QTimeZone& localZone,
                                               RenderRequest& request) const {
  const bool facing = parser.isSet(facingBearing_);
  const QCommandLineOption& bearingOption = facing ? facingBearing_ : sittingBearing_;
  const bool bearing = parser.isSet(bearingOption);
  if (facing && parser.isSet(sittingBearing_)) {
    return bothGiven(dashed(facingBearing_), dashed(sittingBearing_), QStringLiteral("give one."));
  }
  if (bearing && parser.isSet(kSitting)) {
    return bothGiven(dashed(bearingOption), dashed(kSitting),
                     QStringLiteral("the bearing gives the sitting mountain."));
  }
  if (parser.isSet(noReplacement_) && parser.isSet(kReplacement)) {
    return bothGiven(dashed(kReplacement), dashed(noReplacement_), QStringLiteral("give one."));
  }
  if (parser.isSet(date_) && parser.isSet(kYear)) {
    return bothGiven(dashed(date_), dashed(kYear), QStringLiteral("the date gives the year."));
  }
  if (parser.isSet(built_) && parser.isSet(kPeriod)) {
    return bothGiven(dashed(built_), dashed(kPeriod),
                     QStringLiteral("the building's date gives the period."));
  }
  const auto zone = zoneOf(parser, zone_, localZone);
  if (const auto* error = std::get_if<UsageError>(&zone)) return *error;
  request.zone = std::get<QTimeZone>(zone);

  loshu::ChartChoice choice(request.firstYear, request.sittings.front(), request.options);
  if (bearing) {
    bool ok = false;
    const double degrees = parser.value(bearingOption).toDouble(&ok);
    const auto reading = !ok      ? std::nullopt
                         : facing ? loshu::ReadFacingBearing(degrees)
                                  : loshu::ReadSittingBearing(degrees);
    if (!reading) {
      return UsageError{QStringLiteral("'%1' is not a bearing; %2 takes degrees clockwise from "
                                       "north, at least 0 and below 360, such as 187.2.")
                            .arg(parser.value(bearingOption), dashed(bearingOption))};
    }
    loshu::ChooseBearing(choice, *reading);
    request.sittings = {choice.sitting};
    request.bearing = choice.bearing;
  }
  // By hand, over what the bearing calls for.
  if (parser.isSet(kReplacement)) choice.options.replacement = true;
  if (parser.isSet(noReplacement_)) choice.options.replacement = false;

  if (parser.isSet(date_)) {
    const auto moment = parseMoment(dashed(date_), parser.value(date_), request.zone);
    if (const auto* error = std::get_if<UsageError>(&moment)) return *error;
    const int flyingYear = loshu::FlyingDateOf(std::get<loshu::UtcSeconds>(moment)).year;
    if (!loshu::IsDrawnRocYear(flyingYear)) {
      return UsageError{QStringLiteral("'%1' falls in the flying year AD %2; charts are drawn "
                                       "for ROC %3 to %4 (AD %5 to %6, each from its 立春).")
                            .arg(parser.value(date_))
                            .arg(loshu::GregorianOfRoc(flyingYear))
                            .arg(loshu::kFirstRocYear)
                            .arg(loshu::kLastRocYear)
                            .arg(loshu::GregorianOfRoc(loshu::kFirstRocYear))
                            .arg(loshu::GregorianOfRoc(loshu::kLastRocYear))};
    }
    loshu::ChooseMoment(choice, std::get<loshu::UtcSeconds>(moment));
    request.firstYear = request.lastYear = choice.year;
    // A date with a time of day names its hour too.
    request.timeOfDay = parser.value(date_).contains(QLatin1Char('T'));
    request.moment = choice.moment;
  }
  if (parser.isSet(built_)) {
    const auto built = parseMoment(dashed(built_), parser.value(built_), request.zone);
    if (const auto* error = std::get_if<UsageError>(&built)) return *error;
    loshu::ChooseBuilt(choice, std::get<loshu::UtcSeconds>(built));
    request.built = choice.built;
  }
  request.options = choice.options;
  return std::nullopt;
}

bool ChoiceOptions::asksForSolarTerms(const QCommandLineParser& parser) const {
  return parser.isSet(solarTerms_);
}

std::variant<SolarTermsRequest, UsageError> ChoiceOptions::solarTerms(
    const QCommandLineParser& parser, const QTimeZone& localZone,
    const RenderRequest& request) const {
  // Everything that chooses or draws a chart.
  const QStringList chartOptions{
      kYear,
      kSitting,
      kPeriod,
      kReplacement,
      kSize,
      facingBearing_.names().constLast(),
      sittingBearing_.names().constLast(),
      noReplacement_.names().constLast(),
      date_.names().constLast(),
      built_.names().constLast(),
  };
  for (const QString& name : chartOptions) {
    if (parser.isSet(name)) {
      return UsageError{QStringLiteral("--solar-terms lists the solar terms and draws no chart; "
                                       "leave out %1.")
                            .arg(dashed(name))};
    }
  }
  if (request.format != OutputFormat::Json && request.format != OutputFormat::Text) {
    return UsageError{QStringLiteral("--solar-terms writes json or text.")};
  }
  const QString text = parser.value(solarTerms_);
  const qsizetype dots = text.indexOf(QLatin1String(".."));
  const std::optional<int> first = solarYear(dots < 0 ? text : text.left(dots));
  const std::optional<int> last = dots < 0 ? first : solarYear(text.mid(dots + 2));
  if (!first || !last || *first > *last) {
    return UsageError{QStringLiteral("'%1' is not a Gregorian year or range FIRST..LAST of "
                                     "them from %2 to %3; --solar-terms takes one, such as 2026.")
                          .arg(text)
                          .arg(loshu::kFirstSolarYear)
                          .arg(loshu::kLastSolarYear)};
  }
  const auto zone = zoneOf(parser, zone_, localZone);
  if (const auto* error = std::get_if<UsageError>(&zone)) return *error;
  return SolarTermsRequest{*first, *last, request.format, request.output,
                           std::get<QTimeZone>(zone)};
}
