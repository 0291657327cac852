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

// --days YYYY-MM: the days of one month with their 干支 and day star, for choosing dates.
struct DaysRequest {
  int year = 0;                                  // Gregorian, 1900 to 2100
  int month = 0;                                 // 1 to 12
  QTimeZone zone = QTimeZone::systemTimeZone();  // where the solstices' dates are counted
  OutputFormat format = OutputFormat::Text;      // json (JSON Lines) or text, a day a line
  QString output;                                // a file; empty for standard output
};

// --days, for the parser and its help.
QList<QCommandLineOption> daysOptions();

bool asksForDays(const QCommandLineParser& parser);

// The month --days asks for, written in `format` to `output`, its solstices dated in `zone`; or
// why not, in one line.
std::variant<DaysRequest, UsageError> parseDays(const QCommandLineParser& parser,
                                                OutputFormat format, const QString& output,
                                                const QTimeZone& zone);

// The year and month of a --days value "2026-12", or why it is none, in one line.
std::variant<DaysRequest, QString> parseMonth(const QString& text);

// Writes the month's days, one a line, each line ended by '\n': as JSON Lines
// {"date":"2026-12-15","ganzhi":"癸亥","star":1,"dun":"陰遁"} or as text
// "2026-12-15 癸亥 1 陰遁". Returns why it could not write, or an empty text.
QString writeDays(QIODevice& out, const DaysRequest& request);
