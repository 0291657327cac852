/*
 * Builds one chart choice from the inputs by letting each more exact input win: the bearing over
 * the named sitting, the built date over the period number, and the year's moment over nothing.
 */
#include "ChoiceInputs.h"

#include "FlyingCalendar.h"

namespace loshu {

ChartChoice Compose(const ChoiceInputs& inputs) {
  const BuildingInputs& building = inputs.building;
  ChartChoice choice;
  if (building.bearing) {
    ChooseBearing(choice, *building.bearing);
  } else {
    ChooseSitting(choice, building.sitting);
  }
  if (building.built) {
    ChooseBuilt(choice, *building.built);
  } else {
    ChoosePeriod(choice, building.period);
  }
  // A hand's setting overrides whatever the sitting or bearing step left in the options; nullopt
  // keeps it.
  choice.options.replacement = building.replacementByHand.value_or(choice.options.replacement);
  choice.options.orientation = inputs.orientation;

  choice.options.markAfflictions = inputs.markAfflictions;
  // With no year and no usable moment the year stays 0.
  choice.year = inputs.year.value_or(0);
  if (inputs.moment && InCalendarRange(*inputs.moment)) {
    const FlyingDate date = inputs.momentDate ? *inputs.momentDate : FlyingDateOf(*inputs.moment);
    // A moment outside the asked year is dropped. For example, ROC 115 asked with a moment in
    // January 2026 before 立春 (flying year 114) gives neither the moment nor a month mark.
    if (!inputs.year || *inputs.year == date.year) {
      choice.year = date.year;
      choice.moment = inputs.moment;
      if (inputs.markMonth) choice.options.markedMonth = date.month.number;
    }
  }
  return choice;
}

}  // namespace loshu
