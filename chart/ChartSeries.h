#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CastChart.h"
#include "ChartChoice.h"
#include "Instants.h"
#include "Occupants.h"

namespace loshu {

// Several charts asked for at once: every year from firstYear to lastYear, ascending, and for
// each year every sitting in order, all cast with the same options.
struct ChartSeries {
  int firstYear = 0;  // ROC years
  int lastYear = 0;
  std::vector<std::string> sittings;  // mountain names, UTF-8
  ChartOptions options;
  // Where the choices came from, the same for every chart (as in ChartChoice): a bearing gives
  // one sitting, a moment one year.
  std::optional<BearingReading> bearing = std::nullopt;
  std::optional<UtcSeconds> moment = std::nullopt;
  std::optional<UtcSeconds> built = std::nullopt;
  // The zone in which the outputs tell local times; UTC unless one is given.
  UtcOffset zone = FixedOffset(0);
  // Whether the moment came with a time of day, which names its hour and the hour's star.
  bool timeOfDay = false;
  // Someone whose 命卦 the lines and texts read beside every chart.
  std::optional<Occupant> occupant = std::nullopt;

  // A series of one chart cast already (by the window, which shows it): its outputs draw that
  // cast rather than casting the chart again.
  std::optional<CastChart> cast = std::nullopt;

  // The series of one chart.
  static ChartSeries Of(const ChartChoice& choice) {
    return {choice.year,    choice.year,   {choice.sitting}, choice.options,
            choice.bearing, choice.moment, choice.built,     FixedOffset(0)};
  }
  static ChartSeries Of(const CastChart& cast) {
    ChartSeries series = Of(cast.choice());
    series.cast = cast;
    return series;
  }

  std::int64_t Count() const noexcept {
    return (static_cast<std::int64_t>(lastYear) - firstYear + 1) *
           static_cast<std::int64_t>(sittings.size());
  }

  // The first chart; the series must hold one.
  ChartChoice First() const { return At(firstYear, sittings.front()); }
  CastChart FirstCast() const { return cast ? *cast : CastChart(First()); }

  // Calls each(choice) for every chart in order until it returns false; false then.
  template <typename Each>
  bool ForEach(Each each) const {
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
      for (const std::string& sitting : sittings) {
        if (!each(At(static_cast<int>(year), sitting))) return false;
      }
    }
    return true;
  }

  // Calls each(cast) with every chart cast, in order, until it returns false; false then.
  template <typename Each>
  bool ForEachCast(Each each) const {
    if (cast) return each(*cast);
    return ForEach([&](const ChartChoice& choice) { return each(CastChart(choice)); });
  }

  // The chart of one year and sitting in the series.
  ChartChoice At(int year, const std::string& sitting) const {
    ChartChoice choice{year, sitting, options};
    choice.bearing = bearing;
    choice.moment = moment;
    choice.built = built;
    return choice;
  }
};

}  // namespace loshu
