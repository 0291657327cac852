#include "ChartExport.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSvgGenerator>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "ChartFont.h"
#include "ChartPicture.h"
#include "LoPan.h"
#include "LoShu.h"
#include "NullSurface.h"
#include "PainterSurface.h"
#include "Redraw.h"
#include "UNPalace.h"
#include "Utf8.h"

namespace {

// Vector pages at this resolution: the surface's snapping to device pixels moves nothing by
// more than 1/1200 inch.
constexpr int kPdfDpi = 1200;
constexpr qreal kPageMarginMm = 15;
constexpr int kTitlePoints = 14;
// Qt's PNG quality 60 is zlib's level 3: a chart's file comes out an eighth larger than at the
// default level and is written in two thirds of the time.
constexpr int kPngQuality = 60;

// Writes all of `bytes`, going on after a short write so that a device that fails says why.
bool writeAll(QIODevice& out, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

// The ideograph that the chart's font draws with the same glyph as `radical`, if any.
std::optional<char16_t> ideographDrawnLike(char16_t radical) {
  QTextLayout layout(QString(QChar(radical)), chartFont());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty()) return std::nullopt;
  const quint32 glyph = runs.front().glyphIndexes().front();
  if (glyph == 0) return std::nullopt;  // the font has no such character
  constexpr char16_t kFirstIdeograph = 0x4E00;
  constexpr char16_t kLastIdeograph = 0x9FFF;
  QString ideographs;
  ideographs.reserve(kLastIdeograph - kFirstIdeograph + 1);
  for (char16_t c = kFirstIdeograph; c <= kLastIdeograph; ++c) ideographs += QChar(c);
  const QList<quint32> glyphs = runs.front().rawFont().glyphIndexesForString(ideographs);
  const auto same = std::find(glyphs.begin(), glyphs.end(), glyph);
  if (same == glyphs.end()) return std::nullopt;
  return static_cast<char16_t>(kFirstIdeograph + (same - glyphs.begin()));
}

// Qt's PDF writer names the character of each glyph, for copying text out of the document,
// by the lowest code point the font draws with that glyph. CJK fonts draw many radicals with
// the glyph of the ideograph they stand for (⼀ U+2F00 as 一, ⺒ U+2E92 as 巳), so 一, 二,
// 八, 艮, 巳 and others would come out of the PDF as radicals. This names the ideographs
// instead, in every character map of the document; each entry keeps its length, so no offset
// in the file moves.
void nameIdeographsNotRadicals(QByteArray& pdf) {
  constexpr char kBegin[] = "beginbfrange\n";
  constexpr char kEnd[] = "endbfrange";
  constexpr uint kFirstRadical = 0x2E80;  // CJK radicals and Kangxi radicals
  constexpr uint kLastRadical = 0x2FDF;
  std::map<uint, std::optional<char16_t>> ideographs;
  // A line of a map: "<first> <last> <code>" or "<first> <last> [<code> <code> ...]", the
  // glyphs first and last and then the code points (four hex digits each) they stand for.
  const auto nameLine = [&](qsizetype from, qsizetype to) {
    int token = 0;
    for (qsizetype open = pdf.indexOf('<', from); open >= 0 && open + 5 < to;
         open = pdf.indexOf('<', open + 1)) {
      if (pdf[open + 5] != '>' || token++ < 2) continue;
      bool ok = false;
      const uint code = pdf.mid(open + 1, 4).toUInt(&ok, 16);
      if (!ok || code < kFirstRadical || code > kLastRadical) continue;
      auto found = ideographs.find(code);
      if (found == ideographs.end()) {
        found = ideographs.emplace(code, ideographDrawnLike(static_cast<char16_t>(code))).first;
      }
      if (!found->second) continue;
      const QByteArray hex = QByteArray::number(*found->second, 16).toUpper();
      pdf.replace(open + 1, 4, hex.rightJustified(4, '0'));
    }
  };
  for (qsizetype at = pdf.indexOf(kBegin); at >= 0; at = pdf.indexOf(kBegin, at)) {
    const qsizetype end = pdf.indexOf(kEnd, at);
    if (end < 0) return;
    for (qsizetype line = at + qsizetype(sizeof kBegin) - 1; line < end;) {
      qsizetype next = pdf.indexOf('\n', line);
      if (next < 0 || next > end) next = end;
      nameLine(line, next);
      line = next + 1;
    }
    at = end;
  }
}

// QSvgGenerator names only the font's first family, which carries no Chinese; viewers are
// told the Traditional Chinese fallback too, and that the texts are Traditional Chinese, so
// that they draw the same forms as the window.
QByteArray withChartFonts(QByteArray svg) {
  const QFont font = chartFont();
  const QByteArray first = "font-family=\"" + font.family().toUtf8() + '"';
  const QByteArray all =
      "font-family=\"" + font.families().join(QStringLiteral(", ")).toUtf8() + ", sans-serif\"";
  svg.replace(first, all);
  const qsizetype root = svg.indexOf("<svg");
  if (root >= 0) svg.insert(root + 4, " xml:lang=\"zh-Hant\"");
  return svg;
}

void redraw(loshu::ChartSurface& surface, const ChartChoice& choice, QSize size) {
  loshu::Redraw(surface, choice.year, choice.sitting, size.width(), size.height(), choice.options);
}

// Draws one chart, laid out at `size`, scaled to fit `area` (device pixels) and centred in it.
void paintChart(QPainter& painter, PainterSurface& surface, const ChartChoice& choice, QSize size,
                const QRectF& area) {
  const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
  painter.save();
  painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  redraw(surface, choice, size);
  painter.restore();
}

}  // namespace

// The chart's own period and facing mountain, from the chart itself.
QString chartTitle(const ChartChoice& choice) {
  loshu::NullSurface nowhere;
  const TLoPan chart(choice.sitting, choice.year, 0, nowhere, choice.options);
  QString title = QStringLiteral("%1 年 %2山%3向 %4運")
                      .arg(choice.year)
                      .arg(fromUtf8(choice.sitting), fromUtf8(chart.FacingMountain()),
                           fromUtf8(loshu::Numeral(chart.Period)));
  if (choice.options.replacement) title += QStringLiteral(" 替卦");
  return title;
}

QImage chartImage(const ChartChoice& choice, QSize size) {
  ChartPicture picture;
  picture.fit(size, 1.0);
  picture.paint([&](loshu::ChartSurface& surface) { redraw(surface, choice, size); });
  return picture.image();
}

// Encoded whole before it is written, so that a failing device reports its own error.
bool writePng(QIODevice& out, const ChartChoice& choice, QSize size) {
  const QImage image = chartImage(choice, size);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&png, "PNG", kPngQuality)) return false;
  return writeAll(out, png.data());
}

bool writeSvg(QIODevice& out, const ChartChoice& choice, QSize size) {
  if (size.isEmpty()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kChartDpi);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(chartTitle(choice));
  svg.setDescription(QStringLiteral("挨星"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PainterSurface surface;
  surface.setPainter(&painter);
  redraw(surface, choice, size);
  surface.setPainter(nullptr);
  if (!painter.end()) return false;
  const QByteArray bytes = withChartFonts(buffer.data());
  return writeAll(out, bytes);
}

bool writePdf(QIODevice& out, const std::vector<ChartChoice>& charts, QSize size) {
  if (charts.empty() || size.isEmpty()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kPdfDpi);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                  QPageLayout::Millimeter));
  pdf.setCreator(QStringLiteral("flystar"));
  pdf.setTitle(charts.size() == 1 ? chartTitle(charts.front()) : QStringLiteral("挨星"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  paintPages(painter, pdf, charts, size);
  if (!painter.end()) return false;
  QByteArray bytes = buffer.buffer();
  nameIdeographsNotRadicals(bytes);
  return writeAll(out, bytes);
}

void paintPages(QPainter& painter, QPagedPaintDevice& device,
                const std::vector<ChartChoice>& charts, QSize size) {
  if (size.isEmpty()) return;
  QFont titleFont = chartFont();
  titleFont.setPointSize(kTitlePoints);
  const QFontMetrics title(titleFont, &device);
  const QRectF page(0, 0, device.width(), device.height());
  // The title on the first line, a blank line, and the chart in the rest of the page.
  const QRectF titleArea(page.left(), page.top(), page.width(), title.height());
  const QRectF chartArea = page.adjusted(0, 2.0 * title.height(), 0, 0);
  PainterSurface surface;
  bool first = true;
  for (const ChartChoice& choice : charts) {
    if (!first) device.newPage();
    first = false;
    painter.setFont(titleFont);
    painter.setPen(Qt::black);  // black ink on white paper, as the chart
    painter.drawText(titleArea, Qt::AlignHCenter | Qt::AlignTop, chartTitle(choice));
    surface.setPainter(&painter);
    paintChart(painter, surface, choice, size, chartArea);
    surface.setPainter(nullptr);
  }
}
