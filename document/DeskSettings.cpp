/*
 * Reads and writes the letterhead and the default school in QSettings under fixed keys; a saved
 * lean_from is taken only when IsLeanFrom accepts it.
 */
#include "DeskSettings.h"

#include <QSettings>

namespace {

const QString kName = QStringLiteral("letterhead/name");
const QString kContact = QStringLiteral("letterhead/contact");
const QString kLogo = QStringLiteral("letterhead/logo");
const QString kLeanFrom = QStringLiteral("school/lean_from");
const QString kSamePolarity = QStringLiteral("school/same_polarity_replacement");

}  // namespace

Letterhead savedLetterhead() {
  const QSettings settings;
  return {settings.value(kName).toString(), settings.value(kContact).toString(),
          settings.value(kLogo).toString()};
}

void saveLetterhead(const Letterhead& letterhead) {
  QSettings settings;
  settings.setValue(kName, letterhead.name);
  settings.setValue(kContact, letterhead.contact);
  settings.setValue(kLogo, letterhead.logoPath);
}

loshu::School savedSchool() {
  const QSettings settings;
  loshu::School school;
  // A missing or non-numeric value leaves ok false, so a stored "abc" keeps the default school's
  // leanFrom.
  bool ok = false;
  const double leanFrom = settings.value(kLeanFrom).toDouble(&ok);
  if (ok && loshu::IsLeanFrom(leanFrom)) school.leanFrom = leanFrom;
  // A flag never saved reads as false.
  school.samePolarityReplacement = settings.value(kSamePolarity, false).toBool();
  return school;
}

void saveSchool(const loshu::School& school) {
  QSettings settings;
  settings.setValue(kLeanFrom, school.leanFrom);
  settings.setValue(kSamePolarity, school.samePolarityReplacement);
}
