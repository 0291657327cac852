#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <variant>

#include "Outputs.h"

class QIODevice;
struct UsageError;

// --solar-terms A[..B]: the solar terms of Gregorian years, one a line, told in a time zone.
struct SolarTermsRequest {
  int firstYear = 0;
  int lastYear = 0;
  OutputFormat format = OutputFormat::Text;
  QString output;  // a file; empty for standard output
  QTimeZone zone;
  bool allTerms = false;  // all 24 terms (--all-terms), not only the 12 節
};

// --solar-terms and --all-terms, for the parser and its help.
QList<QCommandLineOption> solarTermsOptions();

// Whether --solar-terms was given; --all-terms alone asks for nothing and is refused.
bool asksForSolarTerms(const QCommandLineParser& parser);
bool asksForAllTermsAlone(const QCommandLineParser& parser);

// The terms --solar-terms asks for, written in `format` to `output` in `zone` as the rest of the
// command line read them; or why not (an option that draws a chart given beside it, a format
// other than json or text, years outside the calendar).
std::variant<SolarTermsRequest, UsageError> parseSolarTerms(const QCommandLineParser& parser,
                                                            OutputFormat format,
                                                            const QString& output,
                                                            const QTimeZone& zone);

// Writes the terms, one a line, each ended by '\n'; why it could not, or an empty text.
QString writeSolarTerms(QIODevice& out, const SolarTermsRequest& request);
