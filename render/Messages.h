#pragma once

#include <QString>

// The platform's words for a text that is not a number, as the window and the command line
// both report a year that is not one.
inline QString notAnIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}
