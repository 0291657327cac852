#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <variant>

#include "ClientCase.h"
#include "CommandLine.h"

class QIODevice;

// The command line with a case file: the case read, and what to write from it.
struct CaseOutput {
  RenderRequest request;  // the years, the sitting and the options the case gives
  std::function<QString(QIODevice&)> write;
};

// Reads the request's case file and fills in the chart it gives: its sitting, period and 替卦,
// and the flying year of `now` unless --year chose the years. `now`, in the case's own zone
// (in its zone when --tz was given or the case names none), also dates the report and gives a
// building's date its local midnight. --lean-from and --same-polarity-replacement take the
// place of the case's school. A case file that cannot be read
// gives its one-line message. The report is writeClientReport; a JSON line gains the case's
// "case" object (client, site, notes) after the chart's fields, before the year's afflictions;
// the other formats are the chart's.
std::variant<CaseOutput, UsageError> caseOutput(const RenderRequest& request, const QDateTime& now);

// ,"case":{"client":"…","site":"…","notes":"…"} put into each JSON line after the chart's fields
// and before the year's "afflictions", and the case's "occupants" (their births in `zone`) at
// its end, and then a case's floor plan (loshu::PlanMember).
QByteArray withCase(const QByteArray& jsonLines, const ClientCase& clientCase,
                    const QTimeZone& zone);
