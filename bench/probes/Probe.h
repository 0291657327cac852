#pragma once

// Helpers of the start-up probes: small programs that start like the real one, end by
// themselves after their first paint, and tell the benchmark their peak memory.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

// Ends the event loop once the paint under way has been shown.
inline void QuitAfterThisPaint() {
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

// Prints the process's peak resident memory ("VmHWM:  1234 kB") for the benchmark to read,
// and passes the exit code on.
inline int ReportPeakMemory(int exitCode) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmHWM:")) std::printf("%s\n", line.constData());
    }
  }
  return exitCode;
}
