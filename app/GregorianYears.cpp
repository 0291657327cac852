/*
 * Reads --ad-year, one Gregorian year or a range FIRST..LAST, and turns it into the ROC years the
 * charts use. The allowed range is the charts' ROC range converted to Gregorian, so the help text
 * and the checks give the same bounds.
 */
#include "GregorianYears.h"

#include <QCoreApplication>
#include <QStringList>

#include "CommandLine.h"
#include "RocYear.h"

namespace {

constexpr int kFirstYear = loshu::GregorianOfRoc(loshu::kFirstRocYear);
constexpr int kLastYear = loshu::GregorianOfRoc(loshu::kLastRocYear);

}  // namespace

QCommandLineOption gregorianYearsOption() {
  return {QStringLiteral("ad-year"),
          QCoreApplication::translate(
              "CommandLine",
              "The Gregorian year, %1 to %2, or a range FIRST..LAST, in place of "
              "--year.")
              .arg(kFirstYear)
              .arg(kLastYear),
          QStringLiteral("year")};
}

std::variant<RocYears, UsageError> parseGregorianYears(const QString& text) {
  // Only the first ".." splits: "2020..2030..x" leaves "2030..x" as the last part, which fails
  // toInt; "..2030" leaves an empty first part, which fails too.
  const qsizetype dots = text.indexOf(QLatin1String(".."));
  const QStringList parts =
      dots < 0 ? QStringList{text} : QStringList{text.left(dots), text.mid(dots + 2)};
  int years[2] = {0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    bool ok = false;
    const int year = parts[i].toInt(&ok);
    if (!ok || year < kFirstYear || year > kLastYear) {
      return UsageError{
          QCoreApplication::translate("CommandLine",
                                      "'%1' is not a year of %2 to %3; give --ad-year YEAR or "
                                      "FIRST..LAST, such as 2026 or 2020..2030.")
              .arg(parts[i])
              .arg(kFirstYear)
              .arg(kLastYear)};
    }
    years[i] = year;
  }
  // A single year is a range of one: "2026" gives first and last both 2026.
  if (parts.size() == 1) years[1] = years[0];
  if (years[0] > years[1]) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a valid range of years: the first year comes "
                                    "after the last (give FIRST..LAST).")
            .arg(text)};
  }
  // Both ends are shifted by the same offset, so the order checked above still holds for the ROC
  // years.
  return RocYears{years[0] - loshu::kRocOffset, years[1] - loshu::kRocOffset};
}
