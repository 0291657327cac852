#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimeZone>

#include "Instants.h"

// The program's one clock: the moment now and the user's time zone, which every "today" and
// "this month" asks. It runs on from the moment it was set to, so a test that sets it sees the
// window and the command line agree on the same instant; the program sets it to the system's
// time at start.
class Clock final : public QObject {
  Q_OBJECT

 public:
  explicit Clock(QDateTime start = QDateTime::currentDateTime(),
                 QTimeZone zone = QTimeZone::systemTimeZone(), QObject* parent = nullptr);

  // Now, in the clock's zone.
  QDateTime now() const;
  loshu::UtcSeconds utcNow() const;
  const QTimeZone& zone() const noexcept { return zone_; }

  // Sets the moment now and runs on from it: jumped tells whoever shows the time.
  void setNow(const QDateTime& now);

 signals:
  void jumped();

 private:
  QDateTime start_;
  QElapsedTimer sinceStart_;
  QTimeZone zone_;
};
