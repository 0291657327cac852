#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTimeZone>
#include <optional>

// The options that choose a chart as a consultation starts: from the luopan's bearing in
// degrees and from dates (the moment looked at, the building's date, their time zone). The rest
// of the command line is in CommandLine.cpp.

struct RenderRequest;
struct UsageError;

// --facing-bearing, --sitting-bearing, --no-replacement, --date, --built and --tz, and --birth
// and --sex of an occupant, for the parser and its help.
QList<QCommandLineOption> choiceOptions();

// Fills the request from the options given (a bearing gives the sitting and 替卦 as it calls for
// them, a date the flying year, a building's date the natal period, a birth and sex the
// occupant), after the rest of the
// command line filled it; or says why the options cannot be taken together. `localZone` is the
// zone without --tz.
std::optional<UsageError> applyChoiceOptions(const QCommandLineParser& parser,
                                             const QTimeZone& localZone, RenderRequest& request);
