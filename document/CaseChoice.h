#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <vector>

#include "ChartChoice.h"
#include "ChoiceInputs.h"
#include "ClientCase.h"

// A case and the building it describes, both ways, and the chart the program draws for it.

// The building dates a case holds and the dialogs offer: the solar calendar's years, from
// 1 January of the first to 31 December of the last.
QDate firstBuiltDate();
QDate lastBuiltDate();

// The instant a building's date gives: its local midnight in `zone`, brought within the
// calendar's range (local midnight of its first day east of Greenwich falls a few hours before
// its first instant, long before 立春 and so in the same flying year). Nothing for a date
// outside firstBuiltDate() to lastBuiltDate().
std::optional<loshu::UtcSeconds> builtInstant(QDate date, const QTimeZone& zone);

// The building a case describes: the facing bearing read as the luopan reads it, or the sitting
// mountain; the building's date, taken at its local midnight in `zone`, or the natal period;
// and 替卦 as the case's hand set it. For a case without a problem (caseProblem).
loshu::BuildingInputs buildingOf(const ClientCase& clientCase, const QTimeZone& zone);

// Records a building into a case: its bearing (facing degrees) or else its sitting mountain, its
// date (the local date in `zone`) or else its period or neither, and 替卦 by hand. The client,
// site, notes and other fields stay. buildingOf gives the building back.
void recordBuilding(ClientCase& clientCase, const loshu::BuildingInputs& building,
                    const QTimeZone& zone);

// The case's occupants with their births as instants in `zone` (a birth is local to the case),
// brought within the calendar's range as a building's date is. For a case without a problem.
std::vector<loshu::Occupant> occupantsOf(const ClientCase& clientCase, const QTimeZone& zone);

// The chart of a case as it is looked at `now`: its building on the flying year of that instant
// (`now` being the moment looked at). For a `now` inside the calendar's range.
loshu::ChartChoice choiceOf(const ClientCase& clientCase, const QDateTime& now,
                            const QTimeZone& zone);
