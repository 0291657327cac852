#include "QtWorkarounds.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <optional>

#include "ChartFont.h"

namespace {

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

}  // namespace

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
