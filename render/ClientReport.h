#pragma once

#include <QDateTime>
#include <QString>

#include "ChartChoice.h"
#include "ClientCase.h"

class QIODevice;

// The report a client takes home: an A4 PDF, as vectors with selectable text in the chart's
// font. At the top the client, the site and the report's date (now's date in now's zone) and the
// chart's heading; the chart of `choice` as the window draws it, in its whole frame, with the
// twelve solar months of its flying year beside it (寅月 to 丑月, each with the 節 that starts
// it, its local starting date in now's zone and its month centre star; the month holding `now`
// marked 本月); the legend of the chart; the reading in words (the period and where it came
// from, the bearing with its offset, 兼 and 空亡, 替卦 and why, the patterns, the year's
// afflictions); the occupants with their 命卦, group and eight directions as palaces; the case's
// notes; and a table of the nine palaces (their stars, timeliness, pairs with names and
// readings, afflictions and remedy), kept whole on a page of its own when it does not fit below.
//
// `choice` is the chart looked at (choiceOf the case, or as the window changed it); the case
// gives the words around it and says whether 替卦 was chosen by hand. The window and the command
// line both write the report through this one function. Empty when it was written, else why
// not (the device's reason).
QString writeClientReport(QIODevice& out, const ClientCase& clientCase,
                          const loshu::ChartChoice& choice, const QDateTime& now);

// The title of the report's table of months: the flying year `rocYear` in the calendar of the
// language shown, "民國115年的十二個月", "2026年的十二个月", "The twelve months of 2026".
QString monthsTitle(int rocYear);
