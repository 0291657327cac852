#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

#include "ChartChoice.h"
#include "ClientCase.h"

// A case and the chart the program draws for it, both ways.

// The chart of a case as it is looked at `now`: the flying year of that instant (with `now` as
// the moment looked at); the sitting of the case's facing bearing, read as the luopan reads it
// (with 替卦 as the bearing calls for), or its sitting mountain; the natal period of the
// building's date, taken at local midnight of that date in `zone`, or the case's period, or the
// year's own; and 替卦 set by hand when the case says so. For a case without a problem
// (caseProblem) and a `now` inside the calendar's range.
loshu::ChartChoice choiceOf(const ClientCase& clientCase, const QDateTime& now,
                            const QTimeZone& zone);

// Records into a case what a chart choice says about the building, after the window changed it
// (a mountain from the list, a bearing typed, a period, 替卦): the facing bearing when the
// choice came from one, else the sitting mountain; the building's date (its local date in
// `zone`) when the choice's period came from one, else the period, else neither. The case's
// client, site, notes and other fields stay, and the year looked at is never recorded.
//
// 替卦: `replacementByHand` is the switch as the user set it by hand, or nullopt when it was
// left to follow the bearing. A hand's choice is recorded as it is; nullopt is recorded as
// null (follow the bearing) where the case's orientation calls for what the choice holds, and
// as the choice's own value where it does not (a sitting chosen from the list keeps the 替卦
// a bearing had called for), so that choiceOf(case) always gives back the choice's sitting,
// period and 替卦.
void applyChoice(ClientCase& clientCase, const loshu::ChartChoice& choice, const QTimeZone& zone,
                 std::optional<bool> replacementByHand = std::nullopt);
