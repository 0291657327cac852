#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <string_view>

#include "ChartSeries.h"

class QIODevice;

// The formats a series of charts is written in, as a file or a stream. A new format is one more
// row of kOutputs (and its writer): the command line's --format, its extensions and its run, and
// the file types of the window's save dialog (rows with a filter) read that table, and so does
// --help. The window saves, prints and copies through it too (ui/ChartActions), with the chart it
// has cast, except for what only a screen has: its PNG and the clipboard's picture are the
// picture it shows, at the screen's device pixels (writePngImage). The ways out that are no series
// of charts (the listings, the client's report) are the command line's second table, kListings.
enum class OutputFormat { Png, Svg, Pdf, Json, Text };

// How many charts one output holds.
enum class Holds {
  OneChart,  // a picture
  Pages,     // one chart a page
  Lines,     // text, one chart after another; may go to standard output
};

struct OutputKind {
  OutputFormat format;
  std::string_view name;                       // as --format names it
  std::array<std::string_view, 2> extensions;  // of its files, the usual first; "" for none
  std::string_view filter;  // the save dialog's file type; empty where the window offers none
  Holds holds;
  bool drawn;  // drawn with Qt GUI (needs a QGuiApplication), not written as text
  // Writes the charts, each laid out at `size` where it is drawn; why it could not, or empty.
  QString (*write)(QIODevice& out, const loshu::ChartSeries& charts, QSize size);
};

extern const std::array<OutputKind, 5> kOutputs;

// The row of a format.
const OutputKind& outputOf(OutputFormat format) noexcept;
// The row that --format `name` names, the row of a file's extension (as written, any case) and
// the row of a save dialog's file type; null for none.
const OutputKind* outputNamed(const QString& name) noexcept;
const OutputKind* outputForExtension(const QString& extension) noexcept;
const OutputKind* outputForFilter(const QString& filter) noexcept;

// What a save dialog's answer asks for: a file and its format, one the dialog offers. A suffix
// typed in the name that names such a format chooses it ("chart.svg" is an SVG whatever the
// file type); else the file type chosen does (the first for an unknown one), and the name gets
// its suffix.
struct SaveTarget {
  QString path;
  const OutputKind* kind;
};
SaveTarget saveTarget(const QString& typed, const QString& filter);

// The names of all formats, in the table's order: "png, svg, pdf, json or text".
QString outputNames();
// The extensions of all formats, in the table's order: ".png, .svg, .pdf, .json, .jsonl or .txt".
QString outputExtensions();
