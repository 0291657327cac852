#pragma once

#include <QString>

#include "CastChart.h"

// The report's readings in words a client follows, beside the practitioner's terms.

// What the luopan reading means for the house: where it sits and faces, how far the facing lies
// off its mountain's centre line and which way, whether that leans into the neighbour (兼) and
// what follows for the chart, and the void (空亡) with the advice to measure again. Empty when
// the chart was not chosen by a bearing.
QString plainBearingWords(const loshu::CastChart& cast);

// A note on the patterns of a building from an earlier period than its year's: they are read on
// the building's own chart, while its period's star has lost its strength in the year's period,
// so a good pattern is no longer good now ("八運 旺山旺向" in 九運). Empty when the two periods
// are the same or the chart has no pattern.
QString patternPeriodNote(const TLoPan& chart);
