#pragma once

#include <QRectF>
#include <QString>

#include "CastChart.h"

class QPaintDevice;
class QPainter;

// The charts of both mountains beside a bearing in the void (空亡), side by side with the advice
// to measure again, for the report and the window: each drawn through the one redraw.

// The advice: "向度在大空亡線上（癸、丑之間），兩盤並列，請重新量度。" with the two mountains.
QString voidAdvice(const loshu::ChartChoice& choice);

// The height the two charts take across `width` on `device`, with their titles and the
// advice; 0 when the chart's bearing is not in the void.
qreal voidChartsHeight(const loshu::ChartChoice& choice, const QPaintDevice* device, qreal width);

// Draws them at the top of `area` (voidChartsHeight high), the mountain the bearing fell in on
// the left.
void paintVoidCharts(QPainter& painter, const loshu::ChartChoice& choice, const QRectF& area);
