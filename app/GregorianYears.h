#pragma once

#include <QCommandLineOption>
#include <QString>
#include <variant>

struct UsageError;

// --ad-year: the years of the charts as Gregorian years, one or a range FIRST..LAST, in place
// of --year's ROC years.
QCommandLineOption gregorianYearsOption();

// The ROC years (first, last) of a --ad-year value, or why it gives none.
struct RocYears {
  int first = 0;
  int last = 0;
};
std::variant<RocYears, UsageError> parseGregorianYears(const QString& text);
