#include "CaseChoice.h"

#include <algorithm>
#include <string>

#include "FlyingCalendar.h"
#include "Moments.h"

namespace {

// The earliest and latest instants the calendar answers for. A case's dates lie from 1900 to
// 2100, and local midnight of 1 January 1900 east of Greenwich falls a few hours before the
// first; it lies long before 立春, in the same flying year, so the nearest end gives its period.
constexpr loshu::UtcSeconds kFirstInstant = loshu::UtcMidnight({1900, 1, 1});
constexpr loshu::UtcSeconds kLastInstant = loshu::UtcMidnight({2101, 1, 1}) - 1;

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
    building.built = std::clamp(midnight, kFirstInstant, kLastInstant);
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
