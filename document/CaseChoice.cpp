#include "CaseChoice.h"

#include <algorithm>
#include <string>

#include "FlyingCalendar.h"
#include "Moments.h"

namespace {

// What the orientation alone says of 替卦: a bearing calls for it or not; a mountain never does.
bool calledFor(const loshu::ChartChoice& choice) noexcept {
  return choice.bearing && choice.bearing->replacement;
}

}  // namespace

loshu::ChartChoice choiceOf(const ClientCase& clientCase, const QDateTime& now,
                            const QTimeZone& zone) {
  loshu::ChartChoice choice;
  loshu::ChooseMoment(choice, utcOf(now));
  if (const auto* bearing = std::get_if<FacingBearing>(&clientCase.orientation)) {
    if (const auto reading = loshu::ReadFacingBearing(bearing->degrees)) {
      loshu::ChooseBearing(choice, *reading);
    }
  } else if (const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation)) {
    loshu::ChooseSitting(choice, sitting->name.toStdString());
  }
  if (const auto* date = std::get_if<QDate>(&clientCase.built)) {
    const loshu::UtcSeconds midnight = utcOf(QDateTime(*date, QTime(0, 0), zone));
    // A case's dates lie in the calendar's years, and local midnight of its first day east of
    // Greenwich falls a few hours before its first instant; it lies long before 立春, in the
    // same flying year, so the nearest end gives its period.
    loshu::ChooseBuilt(
        choice, std::clamp(midnight, loshu::kFirstCalendarInstant, loshu::kLastCalendarInstant));
  } else if (const auto* natal = std::get_if<NatalPeriod>(&clientCase.built)) {
    loshu::ChoosePeriod(choice, natal->period);
  }
  if (clientCase.replacement) choice.options.replacement = *clientCase.replacement;
  return choice;
}

void applyChoice(ClientCase& clientCase, const loshu::ChartChoice& choice, const QTimeZone& zone,
                 std::optional<bool> replacementByHand) {
  if (choice.bearing) {
    clientCase.orientation = FacingBearing{choice.bearing->facingDegrees};
  } else {
    clientCase.orientation = SittingMountain{QString::fromStdString(choice.sitting)};
  }
  if (choice.built) {
    clientCase.built = localOf(*choice.built, zone).date();
  } else if (choice.options.period != 0) {
    clientCase.built = NatalPeriod{choice.options.period};
  } else {
    clientCase.built = std::monostate{};
  }
  if (replacementByHand) {
    clientCase.replacement = replacementByHand;
  } else if (choice.options.replacement == calledFor(choice)) {
    clientCase.replacement.reset();
  } else {
    clientCase.replacement = choice.options.replacement;
  }
}
