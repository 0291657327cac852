#pragma once

#include <optional>
#include <string>

#include "Bearing.h"
#include "ChartChoice.h"
#include "FlyingCalendar.h"
#include "Instants.h"

namespace loshu {

// What the practitioner says of a building, as a case keeps it and the window and the command
// line take it: where it sits (a mountain, or the luopan's bearing, which then decides), what
// gives its natal period (a number, or its date, which then decides), and 替卦 if switched by
// hand.
struct BuildingInputs {
  std::string sitting = std::string(kDefaultSitting);  // used when there is no bearing
  std::optional<BearingReading> bearing;
  int period = 0;  // 1 to 9; 0 follows the year looked at
  std::optional<UtcSeconds> built;
  // 替卦 as a hand set it, over what the bearing calls for; nullopt follows the bearing.
  std::optional<bool> replacementByHand;
};

// Everything a way in gives to choose one chart: the building, and when it is looked at.
struct ChoiceInputs {
  BuildingInputs building;
  // The ROC year looked at; nullopt: the flying year of `moment`.
  std::optional<int> year;
  // The moment looked at (a date given, or now). On its own flying year's chart it names the
  // solar month; on another year's chart it is not looked at.
  std::optional<UtcSeconds> moment;
  // The moment's flying date (FlyingDateOf), when the caller has already worked it out: it
  // takes positions of the Sun.
  std::optional<FlyingDate> momentDate;
  bool markMonth = false;        // the moment's month marked in every palace
  bool markAfflictions = false;  // the year's afflictions named in their palaces
  // Which way the chart is turned on the picture: a view of the building, not one of its stars.
  Orientation orientation = Orientation::SouthUp;
};

// The one way from inputs to a chart choice. 替卦 follows a hand where one set it, else the
// bearing where there is one, else it is off. Needs a year, or a moment InCalendarRange.
ChartChoice Compose(const ChoiceInputs& inputs);

}  // namespace loshu
