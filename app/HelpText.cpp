#include "HelpText.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>
#include <vector>

#include "Formats.h"

namespace {

// An 80-column terminal but its last column, which Qt's help leaves free too: some terminals
// wrap a line that fills it.
constexpr int kColumns = 79;
// The lists' names stand two columns in, and their descriptions two columns after the longest.
constexpr int kIndent = 2;
constexpr int kGap = 2;
// The least room a description is broken to, however long the names beside it.
constexpr int kNarrowest = 20;
// The longest run of wide characters, in characters, that is kept whole.
constexpr qsizetype kLongestWholeRun = 4;

int columnsOf(QStringView text) {
  const QByteArray utf8 = text.toUtf8();
  return loshu::DisplayWidth(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Whether each UTF-16 unit of `line` belongs to a wide character (both units of a pair).
std::vector<bool> wideUnitsOf(const QString& line) {
  std::vector<bool> wide(static_cast<std::size_t>(line.size()), false);
  for (qsizetype at = 0; at < line.size();) {
    const bool pair =
        at + 1 < line.size() && line[at].isHighSurrogate() && line[at + 1].isLowSurrogate();
    const qsizetype units = pair ? 2 : 1;
    const bool isWide = columnsOf(QStringView(line).sliced(at, units)) == 2;
    for (qsizetype i = at; i < at + units; ++i) wide[static_cast<std::size_t>(i)] = isWide;
    at += units;
  }
  return wide;
}

// Where a line may be broken, as positions in it, its end the last: Unicode's opportunities,
// but only after a space or beside a wide character, so that a run of Latin text breaks only at
// its spaces (Unicode would break "YYYY-MM-DD" after a hyphen); and not inside a short run of
// wide characters, which in an English sentence is a word (陽遁, 日家紫白).
std::vector<qsizetype> breaksOf(const QString& line) {
  const std::vector<bool> wide = wideUnitsOf(line);
  const auto wideAt = [&](qsizetype at) { return wide[static_cast<std::size_t>(at)]; };
  const auto insideShortRun = [&](qsizetype at) {
    if (!wideAt(at - 1) || !wideAt(at)) return false;
    qsizetype first = at - 1;
    while (first > 0 && wideAt(first - 1)) --first;
    qsizetype end = at + 1;
    while (end < line.size() && wideAt(end)) ++end;
    return QStringView(line).sliced(first, end - first).toUcs4().size() <= kLongestWholeRun;
  };
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
  for (qsizetype at = finder.toNextBoundary(); 0 < at && at < line.size();
       at = finder.toNextBoundary()) {
    if ((line[at - 1].isSpace() || wideAt(at - 1) || wideAt(at)) && !insideShortRun(at)) {
      breaks.push_back(at);
    }
  }
  breaks.push_back(line.size());
  return breaks;
}

// One line of text (no '\n') broken to `columns`, keeping its indentation on every line.
QStringList breakLine(const QString& line, int columns) {
  qsizetype indent = 0;
  while (indent < line.size() && line[indent] == QLatin1Char(' ')) ++indent;
  const QString lead = line.left(indent);
  const QString body = line.mid(indent);
  const int room = std::max(1, columns - static_cast<int>(indent));
  QStringList lines;
  QString current;  // the line so far, with the spaces after its last word
  qsizetype from = 0;
  for (const qsizetype to : breaksOf(body)) {
    const QString piece = body.mid(from, to - from);
    from = to;
    const QString joined = current + piece;
    if (!current.isEmpty() && columnsOf(joined.trimmed()) > room) {
      lines << lead + current.trimmed();
      current = piece;
    } else {
      current = joined;
    }
  }
  lines << (current.trimmed().isEmpty() ? QString() : lead + current.trimmed());
  return lines;
}

}  // namespace

HelpEntry helpEntryOf(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) {
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  QString text = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) text += QStringLiteral(" <%1>").arg(option.valueName());
  return {text, option.description()};
}

QStringList breakLines(const QString& text, int columns) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines += breakLine(line, columns);
  return lines;
}

QString layOutHelp(const QString& description, const QList<HelpEntry>& options,
                   const QList<HelpEntry>& arguments) {
  QString help;
  for (const QString& line : breakLines(description, kColumns)) help += line + QLatin1Char('\n');

  int namesWidth = 0;
  for (const QList<HelpEntry>* entries : {&options, &arguments}) {
    for (const HelpEntry& entry : *entries) {
      namesWidth = std::max(namesWidth, columnsOf(entry.names));
    }
  }
  const int column = kIndent + namesWidth + kGap;
  const auto section = [&](const QString& heading, const QList<HelpEntry>& entries) {
    if (entries.isEmpty()) return;
    help += QLatin1Char('\n') + heading + QLatin1Char('\n');
    for (const HelpEntry& entry : entries) {
      const QString names = QString(kIndent, QLatin1Char(' ')) + entry.names;
      const QStringList lines =
          breakLines(entry.description, std::max(kColumns - column, kNarrowest));
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString left = i == 0 ? names : QString();
        help += lines[i].isEmpty()
                    ? left
                    : left + QString(column - columnsOf(left), QLatin1Char(' ')) + lines[i];
        help += QLatin1Char('\n');
      }
    }
  };
  section(QCoreApplication::translate("CommandLine", "Options:"), options);
  section(QCoreApplication::translate("CommandLine", "Arguments:"), arguments);
  return help;
}
