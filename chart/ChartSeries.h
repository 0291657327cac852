#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChartChoice.h"
#include "LocalMoment.h"

namespace loshu {

// Several charts asked for at once: every year from firstYear to lastYear, ascending, and for
// each year every sitting in order, all cast with the same options.
struct ChartSeries {
  int firstYear = 0;  // ROC years
  int lastYear = 0;
  std::vector<std::string> sittings;  // mountain names, UTF-8
  ChartOptions options;
  // The moment the charts are looked at, with its zone, when a date was given: every chart's
  // moment, and the day's and hour's stars of the JSON lines.
  std::optional<LocalMoment> lookedAt = std::nullopt;

  // The series of one chart.
  static ChartSeries Of(const ChartChoice& choice) {
    return {choice.year, choice.year, {choice.sitting}, choice.options};
  }

  std::int64_t Count() const noexcept {
    return (static_cast<std::int64_t>(lastYear) - firstYear + 1) *
           static_cast<std::int64_t>(sittings.size());
  }

  // The first chart; the series must hold one.
  ChartChoice First() const { return Choice(firstYear, sittings.front()); }

  // Calls each(choice) for every chart in order until it returns false; false then.
  template <typename Each>
  bool ForEach(Each each) const {
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
      for (const std::string& sitting : sittings) {
        if (!each(Choice(static_cast<int>(year), sitting))) return false;
      }
    }
    return true;
  }

 private:
  ChartChoice Choice(int year, const std::string& sitting) const {
    ChartChoice choice{year, sitting, options};
    if (lookedAt) choice.moment = lookedAt->utc;
    return choice;
  }
};

}  // namespace loshu
