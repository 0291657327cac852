#pragma once

#include <QtGlobal>

// A message handler for the window's start: when Qt's platform cannot start, as when the X
// display named does not answer, Qt prints several lines about its plugins and aborts. This
// says so in one line instead, with how to render a chart to a file, and ends the program with
// status 1. Every other message passes as Qt would print it.
void reportPlatformFailureInOneLine(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message);
