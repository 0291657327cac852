/*
 * Keeps the last set moment plus the time elapsed since, so now() and utcNow() advance from
 * whatever setNow gave.
 */
#include "Clock.h"

#include <utility>

#include "Moments.h"

Clock::Clock(QDateTime start, QTimeZone zone, QObject* parent)
    : QObject(parent), start_(std::move(start)), zone_(std::move(zone)) {
  sinceStart_.start();
}

QDateTime Clock::now() const { return start_.addMSecs(sinceStart_.elapsed()).toTimeZone(zone_); }

// Whole seconds, as the calendar counts them.
loshu::UtcSeconds Clock::utcNow() const { return utcOf(start_) + sinceStart_.elapsed() / 1000; }

void Clock::setNow(const QDateTime& now) {
  start_ = now;
  // Restarting the timer makes the elapsed time count from the new moment rather than the old
  // start.
  sinceStart_.restart();
  emit jumped();
}
