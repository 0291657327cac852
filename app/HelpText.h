#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of --help's lists: what the left column names ("-o, --output <file>", "case")
// and what it does.
struct HelpEntry {
  QString names;
  QString description;
};

// An option as --help lists it: its names, each with one dash for a letter and two for a word,
// and its value's name, "-o, --output <file>".
HelpEntry helpEntryOf(const QCommandLineOption& option);

// `text` broken into lines of at most `columns` terminal columns, a Chinese character taking
// two. Lines break where Unicode's line breaking allows it and a reader of any of the
// program's languages would: after a space, and beside a Chinese character, but never before
// a closing mark such as "，" or "）" or after an opening one. A run of Latin letters, digits
// and signs without a space (an option's name, LC_ALL, a date's pattern) is never broken, nor
// a run of up to four Chinese characters, which in an English sentence is a word (日家紫白); a
// run wider than `columns` stands on a line of its own. Each line of `text` ('\n') is broken
// on its own and keeps its indentation on the lines it is broken into; spaces at a break are
// dropped.
QStringList breakLines(const QString& text, int columns);

// --help after its usage line, for a terminal of 80 columns: the description, then the options
// and the arguments under their headings, each entry's description in a column beside the
// longest names, broken to fit (breakLines), as Qt's QCommandLineParser lays them out for
// languages that put spaces between words.
QString layOutHelp(const QString& description, const QList<HelpEntry>& options,
                   const QList<HelpEntry>& arguments);
