#pragma once

#include <string_view>
#include <vector>

#include "LoPan.h"

namespace loshu {

// 城門訣: the two outer palaces beside the facing palace on the ring of eight are the chart's
// city gates, where a door or water can bring the period's energy in. The one whose number
// differs from the facing palace's by 5 (1-6, 2-7, 3-8, 4-9) is the 正城門, the other the 副城門.
// A gate flies its own plate the way the mountain and facing plates fly: its period star s goes
// to the centre, forward or backward by the mountain of palace s in the facing mountain's
// column (for s = 5, the gate's own mountain); the gate is usable when that flight brings the
// period's number back onto the gate palace. The texts are static UTF-8.
struct Gate {
  std::string_view gate;      // "正城門" or "副城門"
  int palace;                 // the gate palace, 1 to 9 but never 5
  std::string_view mountain;  // its mountain in the facing mountain's column (元龍)
  int star;                   // its period star, flown from the centre
  bool forward;               // the direction of that flight
  int arriving;               // the star the flight puts back on the gate palace
  bool usable;                // in the chart's own (natal) period: UsableIn(gate, chart.Period)
};

// Whether a gate is usable in `period`: its flight brings that period's number back onto it. A
// building keeps its gates' flights, judged in its natal period and again in each later one.
constexpr bool UsableIn(const Gate& gate, int period) noexcept { return gate.arriving == period; }

// The chart's two gates, the 正城門 first; none when the chart has no sitting mountain. Read from
// the period stars alone, never replaced, so a replacement chart (替卦) has the ordinary chart's
// gates, and they hold before the mountain and facing stars are flown.
std::vector<Gate> GatesOf(const TLoPan& chart);

}  // namespace loshu
