#pragma once

#include <QDateTime>
#include <QTimeZone>

#include "Instants.h"

// The chart's calendar reckons in UTC seconds and asks for a time zone as a function; these
// turn Qt's local date-times and zones into those, in one place for every way in.

// The zone's offset from UTC at any instant, daylight saving included.
loshu::UtcOffset offsetOf(const QTimeZone& zone);

// The instant of a date-time (whatever its zone), and the date-time of an instant in a zone.
loshu::UtcSeconds utcOf(const QDateTime& moment);
QDateTime localOf(loshu::UtcSeconds utc, const QTimeZone& zone);
