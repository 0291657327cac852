#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "CastChart.h"
#include "ChartSeries.h"

class QIODevice;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// The chart's title, as a page or document shows it: its heading (loshu::HeadingOf),
// "民國113年 坐丙向壬 九運".
QString chartTitle(const loshu::CastChart& cast);

// The picture the window shows, drawn the same way (ChartPicture + loshu::Redraw, black text
// on white whatever the desktop's theme), at `size` pixels at 96 dpi; null for an empty size.
QImage chartImage(const loshu::CastChart& cast, QSize size);

// Each writer returns why it could not write, or an empty text when it wrote it all.
// The window's picture at `size` as a PNG, pixel for pixel.
QString writePng(QIODevice& out, const loshu::CastChart& cast, QSize size);
// A picture already drawn (the window's own, at its pixel density) as a PNG.
QString writePngImage(QIODevice& out, const QImage& image);
// The chart laid out as in a picture of `size` pixels, as vectors at 96 pixels per inch, with
// the characters as real <text>.
QString writeSvg(QIODevice& out, const loshu::CastChart& cast, QSize size);
// An A4 PDF of the charts, one per page with its title, each laid out at `size` and scaled to
// fit the page, as vectors with real text. Fails for no chart.
QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size);
// The same on the pages of `layout` (a printer's paper, orientation and margins): the one PDF
// writer, with its correction of the characters' names, for files written and printed alike.
QString writePdf(QIODevice& out, const loshu::ChartSeries& charts, QSize size,
                 const QPageLayout& layout);

// One chart per page, each laid out at the chart's square of `size` (the window's margins left
// out, so that a page is the same whatever the window's shape) and scaled to fit the page
// (centred) under its title, in its whole frame, with its reading and the legend under it
// (paintChartLines), as vectors; `painter` is active on `device` (a QPdfWriter or a QPrinter);
// starts a new page between charts. Each chart is cast once for its page.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const loshu::ChartSeries& charts,
                QSize size);

// Under a chart on paper, from the top of `area`: the chart's reading (its period and
// patterns, loshu::ReadingOf) and the legend (chartLegend), each after a blank half line.
// Returns the height they take.
qreal paintChartLines(QPainter& painter, const loshu::CastChart& cast, const QRectF& area);
