#include "CaseChoice.h"

#include <algorithm>
#include <string>

#include "FlyingCalendar.h"
#include "Moments.h"

namespace {


}  // namespace

loshu::BuildingInputs buildingOf(const ClientCase& clientCase, const QTimeZone& zone) {
  loshu::BuildingInputs building;
  if (const auto* bearing = std::get_if<FacingBearing>(&clientCase.orientation)) {
    building.bearing = loshu::ReadFacingBearing(bearing->degrees);
    if (building.bearing) building.sitting = std::string(building.bearing->mountain);
  } else if (const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation)) {
    building.sitting = sitting->name.toStdString();
  }
  if (const auto* date = std::get_if<QDate>(&clientCase.built)) {
    const loshu::UtcSeconds midnight = utcOf(QDateTime(*date, QTime(0, 0), zone));
    // A case's dates lie in the calendar's years, and local midnight of its first day east of
    // Greenwich falls a few hours before its first instant; it lies long before 立春, in the
    // same flying year, so the nearest end gives its period.
    building.built =
        std::clamp(midnight, loshu::kFirstCalendarInstant, loshu::kLastCalendarInstant);
  } else if (const auto* natal = std::get_if<NatalPeriod>(&clientCase.built)) {
    building.period = natal->period;
  }
  building.replacementByHand = clientCase.replacement;
  return building;
}

void recordBuilding(ClientCase& clientCase, const loshu::BuildingInputs& building,
                    const QTimeZone& zone) {
  if (building.bearing) {
    clientCase.orientation = FacingBearing{building.bearing->facingDegrees};
  } else {
    clientCase.orientation = SittingMountain{QString::fromStdString(building.sitting)};
  }
  if (building.built) {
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
  return loshu::Compose(inputs);
}
