#include "DaysCommand.h"

#include <QRegularExpression>
#include <string>

#include "DayFormats.h"
#include "Moments.h"
#include "SafeFile.h"
#include "SolarTerms.h"

std::variant<DaysRequest, QString> parseMonth(const QString& text) {
  static const QRegularExpression kMonth(QStringLiteral("^(\\d{4})-(\\d{2})$"));
  const QRegularExpressionMatch match = kMonth.match(text);
  const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
  const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
  if (year < loshu::kFirstSolarYear || year > loshu::kLastSolarYear || month < 1 || month > 12) {
    return QStringLiteral(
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
  std::string lines;
  for (const loshu::DayStar& day :
       loshu::DaysOfMonth(request.year, request.month, offsetOf(request.zone))) {
    lines += json ? loshu::DayJsonLine(day) : loshu::DayTextLine(day);
    lines += '\n';
  }
  return writeAll(out, lines.data(), static_cast<qint64>(lines.size()));
}
