/*
 * Reads, checks and writes a case's school, zone and measured fields on a ClientCase.
 * readPractitionerFields fills the case field by field and stops at the first problem, returning
 * its text. practitionerProblem applies the same rules to values already in memory before a write,
 * and practitionerMembers builds the JSON members to add. Every problem text goes through wrong,
 * so reading and checking word a fault alike in the CaseFile context.
 */
#include "PractitionerFields.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr QLatin1String kSchoolKey("school");
constexpr QLatin1String kZoneKey("zone");
constexpr QLatin1String kMeasuredKey("measured");
// The school's members.
constexpr QLatin1String kLeanFromKey("lean_from");
constexpr QLatin1String kSamePolarityKey("same_polarity_replacement");
// The measurement's members.
constexpr QLatin1String kByKey("by");
constexpr QLatin1String kDateKey("date");
constexpr QLatin1String kDeclinationKey("declination");

// Declination on Earth stays far inside a half circle.
constexpr double kMostDeclination = 180;

// A missing key and an explicit null both count as absent, so either leaves the case's default in
// place.
bool isSet(const QJsonValue& value) { return !value.isUndefined() && !value.isNull(); }

QString quoted(QLatin1String key) { return QLatin1Char('"') + key + QLatin1Char('"'); }

// QJsonDocument holds only arrays and objects, so the value is wrapped in a one-element array and
// the brackets are cut off: the string Mars/Base shows as "Mars/Base" with its quotes, cut to 40
// characters.
QString shown(const QJsonValue& value) {
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2)).left(40);
}

// Read as the case file's other fields are, in the same words: `wanted` is a source text of the
// context "CaseFile", translated here.
QString wrong(QLatin1String key, const QJsonValue& value, const char* wanted) {
  return QCoreApplication::translate("CaseFile", "%1 is %2, not %3")
      .arg(quoted(key), shown(value), QCoreApplication::translate("CaseFile", wanted));
}

// leanFrom is stored before same_polarity_replacement is checked, so a failure on the second
// leaves the first already in result.
QString readSchool(const QJsonObject& object, ClientCase& result) {
  const QJsonValue value = object.value(kSchoolKey);
  if (!isSet(value)) return {};
  if (!value.isObject())
    return wrong(kSchoolKey, value, QT_TRANSLATE_NOOP("CaseFile", "an object or null"));
  const QJsonObject school = value.toObject();
  const QJsonValue leanFrom = school.value(kLeanFromKey);
  if (isSet(leanFrom)) {
    if (!leanFrom.isDouble() || !loshu::IsLeanFrom(leanFrom.toDouble())) {
      return wrong(kLeanFromKey, leanFrom, QT_TRANSLATE_NOOP("CaseFile", "3 or 4.5"));
    }
    result.school.leanFrom = leanFrom.toDouble();
  }
  const QJsonValue samePolarity = school.value(kSamePolarityKey);
  if (isSet(samePolarity)) {
    if (!samePolarity.isBool())
      return wrong(kSamePolarityKey, samePolarity, QT_TRANSLATE_NOOP("CaseFile", "true or false"));
    result.school.samePolarityReplacement = samePolarity.toBool();
  }
  return {};
}

bool isZone(const QString& name) {
  return !name.isEmpty() && QTimeZone::isTimeZoneIdAvailable(name.toUtf8());
}

// Shared by readZone and practitionerProblem, so both word a bad zone the same way.
constexpr char kZoneWanted[] =
    QT_TRANSLATE_NOOP("CaseFile", "a time zone this system knows (such as \"Asia/Taipei\")");

QString readZone(const QJsonObject& object, ClientCase& result) {
  const QJsonValue value = object.value(kZoneKey);
  if (!isSet(value)) return {};
  if (!value.isString() || !isZone(value.toString())) return wrong(kZoneKey, value, kZoneWanted);
  result.zone = value.toString();
  return {};
}

// The bound is strict, so 180 and -180 themselves fail, as do NaN and infinities.
bool isDeclination(double degrees) {
  return std::isfinite(degrees) && std::fabs(degrees) < kMostDeclination;
}

QString readMeasured(const QJsonObject& object, ClientCase& result) {
  const QJsonValue value = object.value(kMeasuredKey);
  if (!isSet(value)) return {};
  if (!value.isObject())
    return wrong(kMeasuredKey, value, QT_TRANSLATE_NOOP("CaseFile", "an object or null"));
  const QJsonObject measured = value.toObject();
  const QJsonValue by = measured.value(kByKey);
  if (isSet(by) && !by.isString())
    return wrong(kByKey, by, QT_TRANSLATE_NOOP("CaseFile", "a string or null"));
  // An absent or null value reads as an empty string through toString.
  result.measured.by = by.toString();
  const QJsonValue date = measured.value(kDateKey);
  if (isSet(date)) {
    // The pattern demands exactly YYYY-MM-DD and isValid rejects impossible days: 2023-2-3 fails
    // the pattern, 2023-02-30 fails isValid.
    static const QRegularExpression kIsoDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QDate day = QDate::fromString(date.toString(), Qt::ISODate);
    if (!date.isString() || !kIsoDate.match(date.toString()).hasMatch() || !day.isValid()) {
      return wrong(kDateKey, date, QT_TRANSLATE_NOOP("CaseFile", "a date (YYYY-MM-DD) or null"));
    }
    result.measured.date = day;
  }
  const QJsonValue declination = measured.value(kDeclinationKey);
  if (isSet(declination)) {
    if (!declination.isDouble() || !isDeclination(declination.toDouble())) {
      return wrong(kDeclinationKey, declination,
                   QT_TRANSLATE_NOOP("CaseFile", "degrees between -180 and 180, or null"));
    }
    result.measured.declination = declination.toDouble();
  }
  // Copies every member and then drops the three known ones, so only the others are kept to be
  // written back unchanged.
  result.measured.otherMembers = measured;
  for (QLatin1String key : {kByKey, kDateKey, kDeclinationKey}) {
    result.measured.otherMembers.remove(key);
  }
  return {};
}

}  // namespace

const std::vector<QLatin1String>& practitionerKeys() {
  static const std::vector<QLatin1String> keys{kSchoolKey, kZoneKey, kMeasuredKey};
  return keys;
}

QString readPractitionerFields(const QJsonObject& object, ClientCase& result) {
  // Reads school, then zone, then measured; the first problem is returned and the later fields are
  // not read.
  if (QString problem = readSchool(object, result); !problem.isEmpty()) return problem;
  if (QString problem = readZone(object, result); !problem.isEmpty()) return problem;
  return readMeasured(object, result);
}

QString practitionerProblem(const ClientCase& clientCase) {
  // Checks values set in memory rather than read from a file, with the same texts as the reader.
  if (!loshu::IsLeanFrom(clientCase.school.leanFrom)) {
    return wrong(kLeanFromKey, clientCase.school.leanFrom,
                 QT_TRANSLATE_NOOP("CaseFile", "3 or 4.5"));
  }
  if (!clientCase.zone.isEmpty() && !isZone(clientCase.zone)) {
    return wrong(kZoneKey, clientCase.zone, kZoneWanted);
  }
  if (clientCase.measured.declination && !isDeclination(*clientCase.measured.declination)) {
    return wrong(kDeclinationKey, *clientCase.measured.declination,
                 QT_TRANSLATE_NOOP("CaseFile", "degrees between -180 and 180, or null"));
  }
  return {};
}

std::vector<std::pair<QLatin1String, QJsonValue>> practitionerMembers(
    const ClientCase& clientCase) {
  std::vector<std::pair<QLatin1String, QJsonValue>> members;
  // A non-default school is written whole, both members together, even when only one of them
  // differs.
  if (!loshu::IsDefault(clientCase.school)) {
    members.emplace_back(
        kSchoolKey, QJsonObject{{kLeanFromKey, clientCase.school.leanFrom},
                                {kSamePolarityKey, clientCase.school.samePolarityReplacement}});
  }
  if (!clientCase.zone.isEmpty()) members.emplace_back(kZoneKey, clientCase.zone);
  if (!clientCase.measured.isEmpty()) {
    const CaseMeasurement& measured = clientCase.measured;
    const QJsonValue null(QJsonValue::Null);
    // The known keys are inserted after the kept members, so a kept member of the same name is
    // overwritten; by, date and declination are always written, as null when unset.
    QJsonObject written = measured.otherMembers;
    written.insert(kByKey, measured.by);
    written.insert(
        kDateKey, measured.date.isValid() ? QJsonValue(measured.date.toString(Qt::ISODate)) : null);
    written.insert(kDeclinationKey,
                   measured.declination ? QJsonValue(*measured.declination) : null);
    members.emplace_back(kMeasuredKey, written);
  }
  return members;
}

// Only a non-default school counts; a zone or a measurement alone gives false.
bool needsNewerReader(const ClientCase& clientCase) { return !loshu::IsDefault(clientCase.school); }

QTimeZone zoneOfCase(const ClientCase& clientCase, const QTimeZone& fallback) {
  // An empty or unknown zone name falls back rather than giving an invalid QTimeZone.
  if (isZone(clientCase.zone)) return QTimeZone(clientCase.zone.toUtf8());
  return fallback;
}
