/*
 * Setters that change a ChartChoice's deciding field together with the record of where it came
 * from, so that the two agree.
 */
#include "ChartChoice.h"

#include "FlyingCalendar.h"

namespace loshu {

void ChooseBearing(ChartChoice& choice, const BearingReading& reading) {
  choice.sitting = std::string(reading.mountain);
  choice.options.replacement = reading.replacement;
  choice.bearing = reading;
}

void ChooseSitting(ChartChoice& choice, std::string sitting) {
  choice.sitting = std::move(sitting);
  choice.bearing.reset();
}

void ChooseMoment(ChartChoice& choice, UtcSeconds moment) {
  choice.year = FlyingDateOf(moment).year;
  choice.moment = moment;
}

void ChooseBuilt(ChartChoice& choice, UtcSeconds built) {
  choice.options.period = NatalPeriodOf(built);
  choice.built = built;
}

void ChoosePeriod(ChartChoice& choice, int period) {
  choice.options.period = period;
  // A period given by number drops any building date that gave the old one.
  choice.built.reset();
}

}  // namespace loshu
