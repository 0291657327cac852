#pragma once

#include <optional>
#include <utility>

#include "ChartChoice.h"

// A bearing in the void (空亡) lies within 1.5° of the line between two mountains, where a
// tenth of a degree decides the chart: the practitioner looks at both and measures again.
namespace loshu {

// The charts of the two mountains on either side of the void a chart's bearing lies in: first
// the mountain the bearing fell in (the chart as chosen), then the one across the line, on the
// same year, period, orientation and marks, with 替卦 as the first has it (a lean across the
// line is of the same kind from either side). Nothing when the chart was not chosen by a bearing
// in the void.
std::optional<std::pair<ChartChoice, ChartChoice>> VoidNeighbours(const ChartChoice& choice);

}  // namespace loshu
