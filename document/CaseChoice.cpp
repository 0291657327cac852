/*
 * Converts between a ClientCase and the chart engine's inputs. buildingOf reads the case's
 * orientation and built variants into BuildingInputs, and recordBuilding writes them back.
 * choiceOf passes buildingOf's result, the moment and the chart orientation to Compose.
 * occupantsOf turns each birth into a clamped UTC instant. Dates and births are read in the
 * caller's zone, so a date keeps its day only when the same zone is used both ways.
 */
#include "CaseChoice.h"

#include <algorithm>
#include <string>

#include "FlyingCalendar.h"
#include "Moments.h"

QDate firstBuiltDate() { return QDate(loshu::kFirstSolarYear, 1, 1); }
QDate lastBuiltDate() { return QDate(loshu::kLastSolarYear, 12, 31); }

std::optional<loshu::UtcSeconds> builtInstant(QDate date, const QTimeZone& zone) {
  if (!date.isValid() || date < firstBuiltDate() || date > lastBuiltDate()) return std::nullopt;
  const loshu::UtcSeconds midnight = utcOf(QDateTime(date, QTime(0, 0), zone));
  // Clamping moves only instants that already lie outside the range, so other dates keep their
  // midnight.
  return std::clamp(midnight, loshu::kFirstCalendarInstant, loshu::kLastCalendarInstant);
}

loshu::BuildingInputs buildingOf(const ClientCase& clientCase, const QTimeZone& zone) {
  loshu::BuildingInputs building;
  if (const auto* bearing = std::get_if<FacingBearing>(&clientCase.orientation)) {
    // A bearing the luopan cannot read leaves the bearing empty and the sitting at its default.
    building.bearing = loshu::ReadFacingBearing(bearing->degrees, clientCase.school);
    if (building.bearing) building.sitting = std::string(building.bearing->mountain);
  } else if (const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation)) {
    building.sitting = sitting->name.toStdString();
  }
  // With neither a date nor a period (monostate), built and period both keep their defaults.
  if (const auto* date = std::get_if<QDate>(&clientCase.built)) {
    building.built = builtInstant(*date, zone);  // a case's dates lie in the calendar's years
  } else if (const auto* natal = std::get_if<NatalPeriod>(&clientCase.built)) {
    building.period = natal->period;
  }
  building.replacementByHand = clientCase.replacement;
  return building;
}

void recordBuilding(ClientCase& clientCase, const loshu::BuildingInputs& building,
                    const QTimeZone& zone) {
  // A bearing takes precedence over the sitting it implies, so a case that had a bearing reads
  // back as a bearing, not as a mountain.
  if (building.bearing) {
    clientCase.orientation = FacingBearing{building.bearing->facingDegrees};
  } else {
    clientCase.orientation = SittingMountain{QString::fromStdString(building.sitting)};
  }
  if (building.built) {
    // A midnight from builtInstant turns back into the same local day when the same zone is used.
    clientCase.built = localOf(*building.built, zone).date();
  } else if (building.period != 0) {
    clientCase.built = NatalPeriod{building.period};
  } else {
    clientCase.built = std::monostate{};
  }
  clientCase.replacement = building.replacementByHand;
}

loshu::ChartChoice choiceOf(const ClientCase& clientCase, const QDateTime& now,
                            const QTimeZone& zone) {
  loshu::ChoiceInputs inputs;
  inputs.building = buildingOf(clientCase, zone);
  inputs.moment = utcOf(now);
  inputs.orientation = clientCase.chartOrientation;
  return loshu::Compose(inputs);
}

std::vector<loshu::Occupant> occupantsOf(const ClientCase& clientCase, const QTimeZone& zone) {
  std::vector<loshu::Occupant> occupants;
  for (const CaseOccupant& occupant : clientCase.occupants) {
    // setTimeZone keeps the parsed wall-clock time and reads it in zone, so the birth is local to
    // the case.
    QDateTime born = QDateTime::fromString(occupant.birth, Qt::ISODate);
    born.setTimeZone(zone);
    const loshu::UtcSeconds utc =
        std::clamp(utcOf(born), loshu::kFirstCalendarInstant, loshu::kLastCalendarInstant);
    occupants.push_back(
        {occupant.name.toStdString(), occupant.birth.toStdString(), utc, occupant.sex});
  }
  return occupants;
}
