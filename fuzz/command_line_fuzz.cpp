// Any bytes as the program's arguments, split at NUL bytes as the system hands them over, read
// as main reads them: Qt's standard arguments set aside, the rest parsed into one request.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "CommandLine.h"
#include "QtArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments{QStringLiteral("flystar")};
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!bytes.isEmpty()) {
    for (const QByteArray& argument : bytes.split('\0')) arguments << QString::fromUtf8(argument);
  }
  if (!asksForCommandLine(arguments)) return 0;
  const QTimeZone taipei("Asia/Taipei");
  const QDateTime now(QDate(2026, 12, 15), QTime(10, 0), taipei);
  const CommandLine line = parseCommandLine(withoutQtArguments(arguments), now, taipei);
  // The charts a request asks for are counted before any is drawn.
  if (const auto* request = std::get_if<RenderRequest>(&line)) (void)request->chartCount();
  return 0;
}
