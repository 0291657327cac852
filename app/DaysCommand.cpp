/*
 * Handles --days: declares the option, turns its YYYY-MM value into a DaysRequest, and writes that
 * month's days as text or JSON Lines. parseDays calls parseMonth for the year and month, then
 * checks the format against what the days listing writes and fills in the zone, format and output.
 * writeDays takes the finished request and lists the days, their solstices counted in the
 * request's zone.
 */
#include "DaysCommand.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <string>

#include "CommandLine.h"
#include "DayFormats.h"
#include "Listings.h"
#include "Moments.h"
#include "SafeFile.h"
#include "SolarTerms.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

const QString kDays = QStringLiteral("days");

}  // namespace

QList<QCommandLineOption> daysOptions() {
  return {QCommandLineOption(
      kDays,
      QCoreApplication::translate(
          "CommandLine",
          "Lists the days of a month with their 干支 and day star (日家紫白), one a "
          "line, as text or JSON Lines (--format json), instead of charts. A half "
          "starts on the 甲子 day nearest its solstice (陽遁 from 冬至, 陰遁 from 夏至); "
          "a solstice on 甲午, 30 days from both, takes the later 甲子."),
      QStringLiteral("YYYY-MM"))};
}

bool asksForDays(const QCommandLineParser& parser) { return parser.isSet(kDays); }

std::variant<DaysRequest, UsageError> parseDays(const QCommandLineParser& parser,
                                                OutputFormat format, const QString& output,
                                                const QTimeZone& zone) {
  // A month that does not parse is reported before the format is checked, so "--days 2026-13
  // --format png" complains of the month.
  auto days = parseMonth(parser.value(kDays));
  if (const auto* error = std::get_if<QString>(&days)) return UsageError{*error};
  // The accepted formats come from the days listing itself, so this check and the message's list
  // of format names stay in step.
  if (!listingOf(ListingKind::Days).writes(format)) {
    return UsageError{
        QCoreApplication::translate("CommandLine", "--days writes %1, not %2.")
            .arg(listingOf(ListingKind::Days).formatNames(), fromUtf8(outputOf(format).name))};
  }
  DaysRequest& listing = std::get<DaysRequest>(days);
  listing.zone = zone;
  listing.format = format;
  listing.output = output;
  return listing;
}

std::variant<DaysRequest, QString> parseMonth(const QString& text) {
  // Exactly four digits, a hyphen and two digits: "2026-1" and "26-01" do not match. A non-match
  // leaves year and month at 0, and month 0 fails the range check below, so each bad shape gets
  // the same message.
  static const QRegularExpression kMonth(QStringLiteral("^(\\d{4})-(\\d{2})$"));
  const QRegularExpressionMatch match = kMonth.match(text);
  const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
  const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
  // "2026-13" matches the pattern but its month is over 12; the year must also lie within the
  // solar terms' years.
  if (year < loshu::kFirstSolarYear || year > loshu::kLastSolarYear || month < 1 || month > 12) {
    return QCoreApplication::translate(
               "CommandLine",
               "'%1' is not a month; give --days YYYY-MM, from %2-01 to %3-12, "
               "such as 2026-12.")
        .arg(text)
        .arg(loshu::kFirstSolarYear)
        .arg(loshu::kLastSolarYear);
  }
  DaysRequest request;
  request.year = year;
  request.month = month;
  return request;
}

QString writeDays(QIODevice& out, const DaysRequest& request) {
  const bool json = request.format == OutputFormat::Json;
  // All the lines are built first and written in one writeAll call, whose result (empty when it
  // wrote) is returned as is.
  std::string lines;
  for (const loshu::DayStar& day :
       loshu::DaysOfMonth(request.year, request.month, offsetOf(request.zone))) {
    lines += json ? loshu::DayJsonLine(day) : loshu::DayTextLine(day, translatedTerms());
    lines += '\n';
  }
  return writeAll(out, lines.data(), static_cast<qint64>(lines.size()));
}
