#include "CastChart.h"

namespace loshu {

// No cell size: a chart that is never drawn has nowhere to stand.
CastChart::CastChart(const ChartChoice& choice)
    : chart_(choice.sitting, choice.year, 0, nowhere_, choice.options) {
  chart_.FlyMountainStars();
  chart_.FlyFacingStars();
}

}  // namespace loshu
