/*
 * Converts between Qt date-times and zones and the calendar's UTC seconds and offset functions.
 */
#include "Moments.h"

loshu::UtcOffset offsetOf(const QTimeZone& zone) {
  // The zone is captured by value, so the function outlives the caller's zone.
  return [zone](loshu::UtcSeconds utc) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC));
  };
}

loshu::UtcSeconds utcOf(const QDateTime& moment) { return moment.toSecsSinceEpoch(); }

QDateTime localOf(loshu::UtcSeconds utc, const QTimeZone& zone) {
  return QDateTime::fromSecsSinceEpoch(utc, zone);
}
