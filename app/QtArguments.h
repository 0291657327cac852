#pragma once

#include <QStringList>

// Qt's own standard arguments (-platform offscreen, -style Fusion, -session ID, ...) are the
// window's: Qt reads them when it starts. Only the program's own options choose the command
// line.

// The arguments without Qt's standard ones, the program's name first as it came.
QStringList withoutQtArguments(const QStringList& arguments);

// Whether the arguments (the program's name first) ask for the command line: any argument that
// is not one of Qt's does.
bool asksForCommandLine(const QStringList& arguments);

// The platform named by a -platform argument (its options after a colon left off); empty when
// none is.
QString platformArgument(const QStringList& arguments);
