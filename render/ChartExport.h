#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "ChartOptions.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// One chart the user asked for.
struct ChartChoice {
  int year = 0;         // ROC year
  std::string sitting;  // the sitting mountain's name, UTF-8
  loshu::ChartOptions options;
};

// The chart's title, as a page or document shows it: "113 年 丙山壬向 九運", with "替卦"
// after it for a replacement chart.
QString chartTitle(const ChartChoice& choice);

// The picture the window shows, drawn the same way (ChartPicture + loshu::Redraw, black text
// on white whatever the desktop's theme), at `size` pixels at 96 dpi; null for an empty size.
QImage chartImage(const ChartChoice& choice, QSize size);

// The window's picture at `size` as a PNG, pixel for pixel. False when it cannot be written.
bool writePng(QIODevice& out, const ChartChoice& choice, QSize size);
// The chart laid out as in a picture of `size` pixels, as vectors at 96 pixels per inch, with
// the characters as real <text>. False when it cannot be written.
bool writeSvg(QIODevice& out, const ChartChoice& choice, QSize size);
// An A4 PDF of the charts, one per page with its title, each laid out at `size` and scaled to
// fit the page, as vectors with real text. False when there is no chart or it cannot be
// written.
bool writePdf(QIODevice& out, const std::vector<ChartChoice>& charts, QSize size);

// One chart per page, each laid out at `size` and scaled to fit the page (centred) under its
// title, as vectors; `painter` is active on `device` (a QPdfWriter or a QPrinter); starts a
// new page between charts.
void paintPages(QPainter& painter, QPagedPaintDevice& device,
                const std::vector<ChartChoice>& charts, QSize size);
