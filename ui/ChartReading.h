#pragma once

#include <QString>
#include <QTimeZone>

#include "ChartChoice.h"
#include "FlyingCalendar.h"
#include "LoPan.h"

// The words of the window's reading line for the chart chosen, each put together in one place.

// The reading: the period in use and the chart's patterns ("九運 雙星到坐 山星反吟"). `chart` is
// `choice` cast; the choice says where the chart came from (a bearing, a building's date).
QString readingOf(const loshu::ChartChoice& choice, const TLoPan& chart);

// A solar month with the local dates (in `zone`) on which it starts and the next one starts:
// "子月 12/7–1/5".
QString monthOf(const loshu::SolarMonth& month, const QTimeZone& zone);
