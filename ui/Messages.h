#pragma once

#include <QString>

// The platform's words for a text that is not a number, as the window reports a year typed
// that is not one.
inline QString notAnIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}
