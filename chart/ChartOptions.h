#pragma once

#include "Orientation.h"

namespace loshu {

// How a chart is cast and drawn beyond its year and sitting mountain. The defaults give the
// chart of the year's own period, drawn plain. A constructor with defaults, so that the many
// brace lists of the first two fields stay whole when a field is added.
struct ChartOptions {
  constexpr ChartOptions(int natalPeriod = 0, bool replacementChart = false, int markMonth = 0,
                         bool markYearAfflictions = false) noexcept
      : period(natalPeriod),
        replacement(replacementChart),
        markedMonth(markMonth),
        markAfflictions(markYearAfflictions) {}

  // The natal period (1 to 9) whose period, mountain and facing stars the chart carries, as for
  // a building of that period; 0 follows the year. The year and month stars always follow the
  // year.
  int period;
  // The replacement chart (替卦), for a facing that lies off its mountain's centre line.
  bool replacement;
  // The month (1 寅月 to 12 丑月) whose star every palace marks, the month looked at; 0 marks
  // none. It changes only the drawing, never a star.
  int markedMonth;
  // Whether each palace the year's afflictions visit names them (太歲, 五黃, ...). Only the
  // drawing, like the month's mark.
  bool markAfflictions;
  // Which way the chart is turned on the picture; like the mark, only the drawing and the
  // cells the outputs name change, never a star.
  Orientation orientation = Orientation::SouthUp;
};

}  // namespace loshu
