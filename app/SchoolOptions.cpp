/*
 * Declares the two school options and reads them back into a loshu::School. readSchool gives
 * nullopt when neither option is set, so a case's own school or the default stays in force.
 * Otherwise it starts from a default-constructed School and sets its parts from the options.
 */
#include "SchoolOptions.h"

#include <QCoreApplication>

#include "CommandLine.h"

namespace {

const QString kLeanFrom = QStringLiteral("lean-from");
const QString kSamePolarity = QStringLiteral("same-polarity-replacement");

}  // namespace

QList<QCommandLineOption> schoolOptions() {
  return {
      QCommandLineOption(kLeanFrom,
                         QCoreApplication::translate("CommandLine",
                                                     "Where a lean (兼) starts, in degrees off "
                                                     "the mountain's centre line: 3 or 4.5. "
                                                     "Default: 4.5, or a case's own."),
                         QStringLiteral("3|4.5")),
      QCommandLineOption(kSamePolarity,
                         QCoreApplication::translate("CommandLine",
                                                     "A lean within the same polarity (同陰陽) "
                                                     "calls for 替卦 too. Default: it does not, "
                                                     "or as a case says.")),
  };
}

std::variant<std::optional<loshu::School>, UsageError> readSchool(
    const QCommandLineParser& parser) {
  const bool leanFrom = parser.isSet(kLeanFrom);
  const bool samePolarity = parser.isSet(kSamePolarity);
  // An empty optional, not an error: there is nothing to override.
  if (!leanFrom && !samePolarity) return std::optional<loshu::School>();
  loshu::School school;
  if (leanFrom) {
    bool ok = false;
    // Parsed as a number first, so the check is on the value rather than its spelling.
    // loshu::IsLeanFrom decides which values are allowed.
    const double degrees = parser.value(kLeanFrom).toDouble(&ok);
    if (!ok || !loshu::IsLeanFrom(degrees)) {
      return UsageError{QCoreApplication::translate("CommandLine",
                                                    "'%1' is not where a lean starts; --lean-from "
                                                    "takes 3 or 4.5 (degrees off the centre "
                                                    "line).")
                            .arg(parser.value(kLeanFrom))};
    }
    school.leanFrom = degrees;
  }
  // Set whether or not the flag was given, so --lean-from alone makes it false.
  school.samePolarityReplacement = samePolarity;
  return std::optional<loshu::School>(school);
}
