#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <Qt>

#include "CastChart.h"
#include "ChartStyle.h"

class QPaintDevice;
class QPainter;

// The chart on paper (PDF pages, printed pages, the client's report), beside what the window
// shows: the same redraw, closed in its whole frame, with a line that explains it.

// The one-line legend under a chart on paper: which navy number is the mountain star and which
// the facing star, the colours of the period and year stars, and where the month stars start.
QString chartLegend();

// The legend under a chart drawn in the paper style: what each place, weight and shape means, so
// that it reads without colour.
QString paperChartLegend();

// Draws the cast chart, laid out as a picture of `size` pixels, scaled to fit `area`
// (in the painter's coordinates) and centred in it, through the one redraw, with the grid's
// left and bottom frame lines that the window leaves to its panel (loshu::DrawOuterFrame). A
// turned chart (not south up) stands smaller, with the compass direction named outside the
// middle of each side (南, 東北, ...). In the paper style (loshu::ChartStyle::Paper) the palaces
// are drawn for paper and every outer palace is named outside its cell by its direction and
// trigram (東南 巽), turned or not. Returns what was drawn: the square of the grid, with the
// band of the names round it when there is one.
QRectF paintPageChart(QPainter& painter, const loshu::CastChart& cast, QSize size,
                      const QRectF& whole, loshu::ChartStyle style = loshu::ChartStyle::Screen);

// Draws one line of black text at the top of `area`, in the chart's font at `points` (smaller
// where the line would not fit the width), aligned horizontally by `alignment`. Returns the
// height of the line.
qreal paintLine(QPainter& painter, const QRectF& area, const QString& text, int points,
                Qt::Alignment alignment = Qt::AlignHCenter);

// The height of a line of the chart's font at `points` on `device`.
qreal lineHeight(const QPaintDevice* device, int points);
