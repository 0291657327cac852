#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "CasePlan.h"
#include "ChartChoice.h"
#include "Occupants.h"
#include "School.h"

// The facing of a building in degrees clockwise from north, 0 <= degrees < 360.
struct FacingBearing {
  double degrees = 0;
  friend bool operator==(const FacingBearing& a, const FacingBearing& b) noexcept {
    return a.degrees == b.degrees;
  }
};

// The sitting mountain: one of the 24 mountains of the compass (loshu::kMountainsClockwise).
struct SittingMountain {
  QString name;
  friend bool operator==(const SittingMountain& a, const SittingMountain& b) noexcept {
    return a.name == b.name;
  }
};

// The natal period of a building, 1 to 9: the period it was built in.
struct NatalPeriod {
  int period = 0;
  friend bool operator==(const NatalPeriod& a, const NatalPeriod& b) noexcept {
    return a.period == b.period;
  }
};

// Someone who lives in the building: a name, the birth as written ("1980-05-01", or with a time
// "1980-05-01T08:30", local to the case's zone) and the sex, which give the 命卦.
struct CaseOccupant {
  QString name;
  QString birth;
  loshu::Sex sex = loshu::Sex::Male;
  friend bool operator==(const CaseOccupant& a, const CaseOccupant& b) {
    return a.name == b.name && a.birth == b.birth && a.sex == b.sex;
  }
};

// Who took the site's readings and when, and the magnetic declination noted there. The bearing
// stays the luopan's (magnetic) reading: the declination is recorded, never applied.
struct CaseMeasurement {
  QString by;
  QDate date;                         // invalid: not given
  std::optional<double> declination;  // degrees, east positive
  // Members a later program added, written back as they came.
  QJsonObject otherMembers;
  bool isEmpty() const {
    return by.isEmpty() && !date.isValid() && !declination && otherMembers.isEmpty();
  }
  friend bool operator==(const CaseMeasurement& a, const CaseMeasurement& b) {
    return a.by == b.by && a.date == b.date && a.declination == b.declination &&
           a.otherMembers == b.otherMembers;
  }
};

// One building of one client, as a case file keeps it. The year looked at is not part of it: a
// case opens on the current flying year.
struct ClientCase {
  QString client;
  QString site;  // the address
  // Where the building faces: a bearing, or else its sitting mountain.
  std::variant<FacingBearing, SittingMountain> orientation{SittingMountain{QString::fromUtf8(
      loshu::kDefaultSitting.data(), static_cast<qsizetype>(loshu::kDefaultSitting.size()))}};
  // What gives the building's period: its date, its natal period, or neither (the year's own).
  std::variant<std::monostate, QDate, NatalPeriod> built;
  // 替卦 chosen by hand (true or false), or unset to follow the bearing.
  std::optional<bool> replacement;
  QString notes;
  // Which way the case's chart is turned, on screen and on paper.
  loshu::Orientation chartOrientation = loshu::Orientation::SouthUp;
  std::vector<CaseOccupant> occupants;
  // The school's rules the bearing is read by.
  loshu::School school;
  // The time zone of the case's dates (an IANA name, "Asia/Taipei"); empty: the computer's.
  QString zone;
  CaseMeasurement measured;
  // The building's floor plan with the chart laid on it, when the case has one.
  std::optional<CasePlan> plan;
  // The fields of the file this program does not know, written back as they came.
  QJsonObject otherFields;

  friend bool operator==(const ClientCase& a, const ClientCase& b) {
    return a.client == b.client && a.site == b.site && a.orientation == b.orientation &&
           a.built == b.built && a.replacement == b.replacement && a.notes == b.notes &&
           a.chartOrientation == b.chartOrientation && a.occupants == b.occupants &&
           a.school == b.school && a.zone == b.zone && a.measured == b.measured &&
           a.plan == b.plan && a.otherFields == b.otherFields;
  }
  friend bool operator!=(const ClientCase& a, const ClientCase& b) { return !(a == b); }
};
