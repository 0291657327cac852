#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <optional>
#include <variant>

#include "School.h"

struct UsageError;

// --lean-from 3|4.5 and --same-polarity-replacement: the school's rules a bearing is read by,
// for the parser and its help.
QList<QCommandLineOption> schoolOptions();

// The school the options give, nullopt when neither is given (a case's own school, or the
// default, then holds); or why --lean-from's value is none.
std::variant<std::optional<loshu::School>, UsageError> readSchool(const QCommandLineParser& parser);
