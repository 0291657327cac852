#pragma once

#include <QDateTime>
#include <QStringList>
#include <variant>

#include "CommandLine.h"
#include "Language.h"

// The program run with arguments of its own (without Qt's), read once by parseCommandLine in
// `language`: writes what they ask for, or says on standard error why it cannot, and returns
// the exit status: 0 when done, 1 when the output could not be written (an existing file is
// then left as it was), 2 for arguments the program does not take. Shows no window and needs
// no display; `now` dates a case's report and gives it the flying year when --year does not.
// Starts the Qt application the request needs (`program` is the name it is given) and speaks
// `language` in its messages and text output. A case named alone is returned to be opened in
// the window instead.
std::variant<int, OpenCase> runArguments(Language language, const QStringList& arguments,
                                         const QDateTime& now, char* program);

// A request already read, run within a Qt application already running (a QGuiApplication for
// drawn outputs); its exit status as runArguments gives it.
int runRequest(const CommandLine& line, const QDateTime& now);
