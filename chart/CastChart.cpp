#include "CastChart.h"

#include <utility>

namespace loshu {

// No cell size: Redraw lays the chart out for each picture it is drawn in.
CastChart::CastChart(ChartChoice choice)
    : choice_(std::move(choice)), chart_(choice_.sitting, choice_.year, 0, choice_.options) {
  chart_.FlyMountainStars();
  chart_.FlyFacingStars();
}

}  // namespace loshu
