/*
 * Lays out, for a bearing on a void line, a line of advice and the two neighbouring charts side by
 * side. voidChartsHeight reckons the same stack that paintVoidCharts paints: the advice with half
 * a line's space after it, a title line, then a square chart. A caller can therefore reserve the
 * height before painting. Both give nothing when VoidNeighbours finds no pair.
 */
#include "VoidCharts.h"

#include <QCoreApplication>
#include <QPainter>

#include "ChartExport.h"
#include "PageChart.h"
#include "TranslatedTerms.h"
#include "VoidNeighbours.h"

namespace {

constexpr int kAdvicePoints = 10;
constexpr int kTitlePoints = 9;
// Between the two charts, as a share of the width.
constexpr qreal kGapShare = 0.04;
// Each chart laid out as the window's picture at its designed size.
constexpr QSize kChartLayout{472, 471};

// Each chart's side after the gap, e.g. a 500-wide area gives 500 × 0.96 / 2 = 240.
qreal chartSide(qreal width) { return width * (1 - kGapShare) / 2; }

}  // namespace

QString voidAdvice(const loshu::ChartChoice& choice) {
  const auto neighbours = loshu::VoidNeighbours(choice);
  if (!neighbours) return {};
  return QCoreApplication::translate("VoidCharts",
                                     "向度在%1線上（%2、%3之間），兩盤並列，請重新量度。")
      .arg(shownTerm(loshu::KongwangName(choice.bearing->kongwang)),
           shownTerm(neighbours->first.sitting), shownTerm(neighbours->second.sitting));
}

qreal voidChartsHeight(const loshu::ChartChoice& choice, const QPaintDevice* device, qreal width) {
  if (!loshu::VoidNeighbours(choice)) return 0;
  return lineHeight(device, kAdvicePoints) * 1.5 + lineHeight(device, kTitlePoints) +
         chartSide(width);
}

void paintVoidCharts(QPainter& painter, const loshu::ChartChoice& choice, const QRectF& area) {
  const auto neighbours = loshu::VoidNeighbours(choice);
  if (!neighbours) return;
  qreal top = area.top();
  top += paintLine(painter, QRectF(area.left(), top, area.width(), area.bottom() - top),
                   voidAdvice(choice), kAdvicePoints, Qt::AlignLeft) *
         1.5;
  const qreal side = chartSide(area.width());
  // For a 500-wide area from x = 0, gap is 10 and side 240, so the first chart's left is 250 − 10
  // − 240 = 0, and the second's is 0 + 240 + 20 = 260, ending at 500.
  const qreal gap = area.width() * kGapShare / 2;  // the pair stands in the middle of the area
  const qreal first = area.center().x() - gap - side;
  const loshu::ChartChoice* both[] = {&neighbours->first, &neighbours->second};
  for (int i = 0; i < 2; ++i) {
    const loshu::CastChart cast(*both[i]);
    const qreal left = first + i * (side + 2 * gap);
    const qreal title = paintLine(painter, QRectF(left, top, side, area.bottom() - top),
                                  chartTitle(cast), kTitlePoints, Qt::AlignHCenter);
    // Each chart is drawn from the layout of the window's designed size into the side×side square
    // below its title.
    paintPageChart(painter, cast, kChartLayout, QRectF(left, top + title, side, side));
  }
}
