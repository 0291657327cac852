#pragma once

namespace loshu {

// How a chart is cast beyond its year and sitting mountain. The defaults give the chart of the
// year's own period.
struct ChartOptions {
  // The natal period (1 to 9) whose period, mountain and facing stars the chart carries, as for
  // a building of that period; 0 follows the year. The year and month stars always follow the
  // year.
  int period = 0;
  // The replacement chart (替卦), for a facing that lies off its mountain's centre line.
  bool replacement = false;
};

}  // namespace loshu
