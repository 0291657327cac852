#include "ChartReading.h"

#include <QCoreApplication>

#include "FlyingCalendar.h"
#include "Moments.h"
#include "Readings.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

QString readingOf(const loshu::ChartChoice& choice, const TLoPan& chart) {
  return fromUtf8(loshu::FullReadingOf(choice, chart, translatedTerms()));
}

QString monthOf(const loshu::SolarMonth& month, const QTimeZone& zone) {
  const auto day = [&](loshu::UtcSeconds utc) {
    const QDate date = localOf(utc, zone).date();
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
  };
  // The month by its branch, as the calendar names it ("寅月"), with its first and last days.
  return QCoreApplication::translate("ChartReading", "%1 %2–%3")
      .arg(shownMonthName(month.branch), day(month.from), day(month.until));
}
