#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Bearing.h"
#include "ChartOptions.h"
#include "Instants.h"
#include "RocYear.h"

namespace loshu {

// The sitting mountain a chart has until one is chosen.
inline constexpr std::string_view kDefaultSitting = "丙";

// One chart as the user chooses it: everything that decides its stars, and where the choices
// came from when a reading names them. A plain value, so a way in (a list, an argument, a
// file) fills it and every way out reads it.
struct ChartChoice {
  // The three things that decide the stars; the rest say where they came from, and start
  // empty.
  ChartChoice(int rocYear = 0, std::string sittingName = std::string(kDefaultSitting),
              ChartOptions chartOptions = {})
      : year(rocYear), sitting(std::move(sittingName)), options(chartOptions) {}

  int year;              // ROC year: the flying year looked at
  std::string sitting;   // the sitting mountain's name, UTF-8
  ChartOptions options;  // the natal period and 替卦

  // The luopan reading the sitting came from, when it was given in degrees; its mountain is
  // `sitting`. options.replacement starts as the bearing calls for it, and a hand may turn it
  // on or off afterwards.
  std::optional<BearingReading> bearing;
  // The moment looked at, when one was given (a date, or now): `year` is its flying year, and
  // it names the solar month.
  std::optional<UtcSeconds> moment;
  // When the building was built or moved into, when that gave options.period.
  std::optional<UtcSeconds> built;
};

// The ways in that set several fields at once, so that they agree.
// The sitting of a luopan reading, with 替卦 as the bearing calls for it.
void ChooseBearing(ChartChoice& choice, const BearingReading& reading);
// The sitting chosen by name: no bearing any more.
void ChooseSitting(ChartChoice& choice, std::string sitting);
// The flying year of a moment (InCalendarRange).
void ChooseMoment(ChartChoice& choice, UtcSeconds moment);
// The natal period of a building's date (InCalendarRange).
void ChooseBuilt(ChartChoice& choice, UtcSeconds built);
// The natal period given as a number (0 follows the year): no building date any more.
void ChoosePeriod(ChartChoice& choice, int period);

}  // namespace loshu
