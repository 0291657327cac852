// Any bytes as a case file's content, read as the window and the command line read a case.
// Beyond not crashing, a case that reads is one the program can write, that reads back the
// same, and whose chart can be cast.
#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "Mountains.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = QStringLiteral("/fuzz/input.flystar");
  const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const CaseReading reading = parseCase(content, path);
  if (!reading.clientCase) {
    check(!reading.error.isEmpty());
    return 0;
  }
  const ClientCase& read = *reading.clientCase;
  check(caseProblem(read).isEmpty());
  const CaseReading again = parseCase(caseJson(read), path);
  check(again.clientCase.has_value() && *again.clientCase == read);

  // A moment well inside the solar calendar's years, in a zone east of Greenwich.
  const QTimeZone taipei("Asia/Taipei");
  const QDateTime now(QDate(2026, 12, 15), QTime(10, 0), taipei);
  const loshu::ChartChoice choice = choiceOf(read, now, taipei);
  check(loshu::IsMountain(choice.sitting));
  return 0;
}
