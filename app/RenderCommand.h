#pragma once

#include <QDateTime>

#include "CommandLine.h"
#include "Language.h"

// The program run with arguments, read once by parseCommandLine: writes what they ask for, or
// says on standard error why it cannot. Shows no window and needs no display; `now` dates a
// case's report and gives it the flying year when --year does not. Returns the exit status: 0
// when done, 1 when the output could not be written (an existing file is then left as it
// was), 2 for arguments the program does not take. Starts the Qt application the output needs
// (`program` is the name it is given).
// Its messages and text output speak `language`.
int runCommandLine(const CommandLine& line, const QDateTime& now, char* program, Language language);

// The arguments (without Qt's own) read by parseCommandLine with their messages and --help in
// `language`, within a Qt application of their own that ends with the parse.
CommandLine parseCommandLineIn(Language language, const QStringList& arguments,
                               const QDateTime& now, char* program);

// The same within a Qt application already running (a QGuiApplication for drawn outputs).
int runRequest(const CommandLine& line, const QDateTime& now);
