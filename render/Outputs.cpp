/*
 * Holds one table, kOutputs, that gives each output format its --format name, file extensions,
 * save-dialog filter and writer. The lookups all scan that table in order and return its row.
 * saveTarget uses them to settle a dialog answer's path and format. PNG and SVG draw only the
 * first cast chart. JSON and text are streamed in pieces by writeLines as ForEachCast casts each
 * chart.
 */
#include "Outputs.h"

#include <QIODevice>
#include <QStringList>
#include <algorithm>
#include <string>

#include "Alternatives.h"
#include "CastChart.h"
#include "ChartExport.h"
#include "Formats.h"
#include "SafeFile.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

// Only the series' first cast chart is drawn; any further charts in the series are not written.
QString png(QIODevice& out, const loshu::ChartSeries& charts, QSize size) {
  return writePng(out, charts.FirstCast(), size);
}

QString svg(QIODevice& out, const loshu::ChartSeries& charts, QSize size) {
  return writeSvg(out, charts.FirstCast(), size);
}

// JSON Lines or text, written out in pieces as the charts are cast, so that a long range never
// waits in memory.
template <typename Append>
QString writeLines(QIODevice& out, const loshu::ChartSeries& charts, Append append) {
  // A piece is flushed once it reaches 64 KB. With lines of about 8.5 KB, seven lines (about 59.5
  // KB) stay pending and the eighth (about 68 KB) triggers the write.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string pending;
  pending.reserve(kPiece + 16 * 1024);  // a JSON line is about 8.5 KB
  QString failure;
  const auto flush = [&] {
    // Each flush overwrites `failure`, so a later successful flush clears the reason from an
    // earlier one.
    failure = writeAll(out, pending.data(), static_cast<qint64>(pending.size()));
    pending.clear();
    return failure.isEmpty();
  };
  bool first = true;
  const bool all = charts.ForEachCast([&](const loshu::CastChart& cast) {
    append(pending, cast, first);
    first = false;
    // Thanks to short-circuiting, flush runs only when the piece is full. The callback returns
    // false only when that write fails, which is what ForEachCast reports back as `all`.
    return pending.size() < kPiece || flush();
  });
  // Writes the tail left under kPiece after the last chart. It is skipped when a write already
  // failed, so `failure` keeps that reason.
  if (all) flush();
  return failure;
}

QString json(QIODevice& out, const loshu::ChartSeries& charts, QSize) {
  return writeLines(out, charts, [&](std::string& pending, const loshu::CastChart& cast, bool) {
    loshu::AppendJsonLine(pending, cast, charts.zone, charts.timeOfDay, charts.occupant);
    pending += '\n';
  });
}

QString text(QIODevice& out, const loshu::ChartSeries& charts, QSize) {
  return writeLines(out, charts,
                    [&](std::string& pending, const loshu::CastChart& cast, bool first) {
                      // `first` is true only for the series' first chart, so the output never
                      // begins with a blank line.
                      if (!first) pending += '\n';  // a blank line between charts
                      pending += loshu::PlainText(cast, translatedTerms());
                      if (charts.occupant)
                        pending += loshu::OccupantLine(*charts.occupant, translatedTerms()) + '\n';
                    });
}

QLatin1String latin1(std::string_view text) {
  return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Matches>
const OutputKind* find(Matches matches) noexcept {
  const auto kind = std::find_if(kOutputs.begin(), kOutputs.end(), matches);
  // Returns the first matching row in table order, or null when none matches.
  return kind == kOutputs.end() ? nullptr : &*kind;
}

}  // namespace

const std::array<OutputKind, 5> kOutputs{{
    {OutputFormat::Png, "png", {"png", ""}, "PNG (*.png)", Holds::OneChart, true, png},
    {OutputFormat::Svg, "svg", {"svg", ""}, "SVG (*.svg)", Holds::OneChart, true, svg},
    {OutputFormat::Pdf, "pdf", {"pdf", ""}, "PDF (*.pdf)", Holds::Pages, true, writePdf},
    {OutputFormat::Json, "json", {"json", "jsonl"}, "", Holds::Lines, false, json},
    {OutputFormat::Text, "text", {"txt", ""}, "", Holds::Lines, false, text},
}};

const OutputKind& outputOf(OutputFormat format) noexcept {
  // Dereferenced without a check: each of the five OutputFormat values has exactly one row in
  // kOutputs.
  return *find([format](const OutputKind& kind) { return kind.format == format; });
}

const OutputKind* outputNamed(const QString& name) noexcept {
  return find([&](const OutputKind& kind) { return name == latin1(kind.name); });
}

const OutputKind* outputForExtension(const QString& extension) noexcept {
  const QString lower = extension.toLower();
  return find([&](const OutputKind& kind) {
    // Empty entries mark a missing second extension, so they are skipped; otherwise an empty
    // suffix would match them. The table's extensions are lower case, so the comparison ignores
    // the typed case.
    return std::any_of(kind.extensions.begin(), kind.extensions.end(),
                       [&](std::string_view e) { return !e.empty() && lower == latin1(e); });
  });
}

const OutputKind* outputForFilter(const QString& filter) noexcept {
  return find([&](const OutputKind& kind) {
    return !kind.filter.empty() && filter == latin1(kind.filter);
  });
}

SaveTarget saveTarget(const QString& typed, const QString& filter) {
  const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
  // The dot must come after the last slash to count as a suffix. "a.d/chart" has none, and
  // lastIndexOf's -1 for both in "chart" gives none as well.
  const QString suffix = dot > slash ? typed.mid(dot + 1) : QString();
  const OutputKind* typedKind = outputForExtension(suffix);
  // A typed suffix decides the format only for a format the dialog offers. "chart.json" has no
  // filter, so with an unknown filter it becomes "chart.json.png".
  if (typedKind && !typedKind->filter.empty()) return {typed, typedKind};
  const OutputKind* chosen = outputForFilter(filter);
  // An unrecognised filter falls back to the table's first row, PNG.
  if (!chosen) chosen = &kOutputs.front();
  return {typed + QLatin1Char('.') + fromUtf8(chosen->extensions.front()), chosen};
}

QString outputNames() {
  QStringList names;
  for (const OutputKind& kind : kOutputs) names << latin1(kind.name);
  return alternatives(names);
}

QString outputExtensions() {
  QStringList extensions;
  for (const OutputKind& kind : kOutputs) {
    for (const std::string_view extension : kind.extensions) {
      if (!extension.empty()) extensions << QLatin1Char('.') + latin1(extension);
    }
  }
  return alternatives(extensions);
}
