/*
 * Reads and writes case files, which are JSON objects tagged with a format name and a version.
 * Reading runs readCaseFile, then parseCase, then readObject. readObject checks the format first
 * and then each group of fields in turn, stops at the first problem and has the path put in front
 * of it. Top-level fields it does not know are kept in otherFields. Writing runs writeCaseVersion,
 * caseProblem, caseJson and writeSafely, and the DiskVersion of the exact bytes read or written
 * names the file's content. caseJson writes the known fields one per line in a fixed order, then
 * the other fields in compact form.
 */
#include "CaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "LoPan.h"
#include "MountainNames.h"
#include "Mountains.h"
#include "Orientation.h"
#include "PractitionerFields.h"
#include "SafeFile.h"
#include "SolarTerms.h"

namespace {

// The exact value the format field must hold; formatProblem refuses any other, and caseJson writes
// it first.
constexpr QLatin1String kFormat("flystar-case");

// The fields, in the order the file holds them.
constexpr QLatin1String kFormatKey("format");
constexpr QLatin1String kVersionKey("version");
constexpr QLatin1String kClientKey("client");
constexpr QLatin1String kSiteKey("site");
constexpr QLatin1String kBearingKey("facing_bearing");
constexpr QLatin1String kSittingKey("sitting");
constexpr QLatin1String kBuiltKey("built");
constexpr QLatin1String kPeriodKey("period");
constexpr QLatin1String kReplacementKey("replacement");
constexpr QLatin1String kNotesKey("notes");
constexpr QLatin1String kOrientationKey("orientation");
constexpr QLatin1String kOccupantsKey("occupants");
constexpr QLatin1String kPlanKey("plan");
// Every field readObject reads itself: these are removed from otherFields and skipped again when
// writing, so no known field can be written twice.
constexpr std::array<QLatin1String, 13> kKnownKeys{
    kFormatKey, kVersionKey,     kClientKey, kSiteKey,        kBearingKey,   kSittingKey, kBuiltKey,
    kPeriodKey, kReplacementKey, kNotesKey,  kOrientationKey, kOccupantsKey, kPlanKey};
// An occupant's fields.
constexpr QLatin1String kNameKey("name");
constexpr QLatin1String kBirthKey("birth");
constexpr QLatin1String kSexKey("sex");

// Bearings lie in [0, 360): 360 itself is refused, since 0 already names that direction.
constexpr double kFullCircle = 360;
// Natal periods run from 1 to 9, as the chart's period cycle does.
constexpr int kFirstPeriod = 1;
constexpr int kLastPeriod = 9;

// Pairs one of Qt's parse errors with the source text shown in its place.
struct ParseErrorText {
  QJsonParseError::ParseError error;
  const char* text;
  // Whether Qt's offset is at the character that broke the document rather than where the
  // parser stopped after it.
  bool atTheCharacter = false;
};

// Qt's parse errors in a reader's words, translated where they are shown.
constexpr std::array<ParseErrorText, 14> kParseErrorTexts{{
    {QJsonParseError::UnterminatedObject,
     QT_TRANSLATE_NOOP("CaseFile", "an object is not closed, or a comma is missing")},
    {QJsonParseError::MissingNameSeparator,
     QT_TRANSLATE_NOOP("CaseFile", "a colon is missing after a name")},
    {QJsonParseError::UnterminatedArray,
     QT_TRANSLATE_NOOP("CaseFile", "a list is not closed, or a comma is missing")},
    {QJsonParseError::MissingValueSeparator, QT_TRANSLATE_NOOP("CaseFile", "a comma is missing")},
    {QJsonParseError::IllegalValue, QT_TRANSLATE_NOOP("CaseFile", "not a JSON value")},
    {QJsonParseError::TerminationByNumber,
     QT_TRANSLATE_NOOP("CaseFile", "the text ends inside a number")},
    {QJsonParseError::IllegalNumber, QT_TRANSLATE_NOOP("CaseFile", "not a number JSON can hold")},
    {QJsonParseError::IllegalEscapeSequence,
     QT_TRANSLATE_NOOP("CaseFile", "a backslash escape is not valid")},
    {QJsonParseError::IllegalUTF8String, QT_TRANSLATE_NOOP("CaseFile", "the text is not UTF-8"),
     true},
    {QJsonParseError::UnterminatedString, QT_TRANSLATE_NOOP("CaseFile", "a string is not closed")},
    {QJsonParseError::MissingObject,
     QT_TRANSLATE_NOOP("CaseFile", "a name is missing after a comma")},
    {QJsonParseError::DeepNesting, QT_TRANSLATE_NOOP("CaseFile", "nested too deeply")},
    {QJsonParseError::DocumentTooLarge, QT_TRANSLATE_NOOP("CaseFile", "too large")},
    {QJsonParseError::GarbageAtEnd,
     QT_TRANSLATE_NOOP("CaseFile", "something follows the end of the document")},
}};

// Walks the fourteen entries; an error without an entry gives nullptr, and parseCase then shows
// Qt's own errorString instead.
const ParseErrorText* knownParseError(const QJsonParseError& error) {
  for (const ParseErrorText& known : kParseErrorTexts) {
    if (known.error == error.error) return &known;
  }
  return nullptr;
}

// A value as JSON text, indented as a member of the top-level object. QJsonDocument writes
// only arrays and objects, so the value goes in a one-element array, whose lines between the
// brackets are the value already indented by one level.
QByteArray memberValueText(const QJsonValue& value) {
  // For the value 5 the indented text is "[\n    5\n]\n": first points past the newline and the
  // four spaces, end points at the newline before ], and mid gives "5".
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Indented);
  constexpr qsizetype kIndent = 4;  // QJsonDocument's
  const qsizetype first = array.indexOf('\n') + 1 + kIndent;
  const qsizetype end = array.lastIndexOf("\n]");
  return array.mid(first, end - first);
}

// A value as compact JSON text: a field another program wrote goes back no larger than it came
// (indenting a large nested value would multiply its size).
QByteArray compactValueText(const QJsonValue& value) {
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  // Compact text has no line breaks, so "[5]" minus its first and last bytes is "5".
  return array.mid(1, array.size() - 2);
}

// A reading that holds only the reason: no case, and its last member left empty.
CaseReading refused(QString why) { return {std::nullopt, std::move(why), {}}; }

// "too large for a case (over 64 MiB)"
QString tooLarge() {
  constexpr qint64 kMiB = 1024 * 1024;
  // The limit is shown in whole MiB; integer division drops any remainder.
  return QCoreApplication::translate("CaseFile", "too large for a case (over %1 MiB)")
      .arg(kMostCaseFileBytes / kMiB);
}

// A value as it reads in a message: its JSON text on one line, shortened when long.
QString shown(const QJsonValue& value) {
  // Text over 40 characters keeps its first 39 plus an ellipsis, so a shown value is never longer
  // than 40.
  constexpr qsizetype kMostCharacters = 40;
  QString text = QString::fromUtf8(compactValueText(value));
  if (text.size() > kMostCharacters) text = text.left(kMostCharacters - 1) + QChar(0x2026);
  return text;
}

QString quoted(QLatin1String key) { return QLatin1Char('"') + key + QLatin1Char('"'); }

// "\"period\" is 12, not a whole number from 1 to 9"
QString notInRange(QLatin1String key, const QString& value, const QString& wanted) {
  return QCoreApplication::translate("CaseFile", "%1 is %2, not %3")
      .arg(quoted(key), value, wanted);
}

// "\"client\" must be a string, not 3"
// `wanted` is a source text of the context "CaseFile", translated here.
QString wrongType(QLatin1String key, const char* wanted, const QJsonValue& value) {
  // Both the sentence and `wanted` go through the CaseFile translations; the wrong value is shown
  // as compact JSON.
  return QCoreApplication::translate("CaseFile", "%1 must be %2, not %3")
      .arg(quoted(key), QCoreApplication::translate("CaseFile", wanted), shown(value));
}

// What a field may hold, as the messages name it.
QString bearingRange() {
  return QCoreApplication::translate("CaseFile", "a bearing of at least 0 and below 360");
}
QString periodRange() {
  return QCoreApplication::translate("CaseFile", "a whole number from 1 to 9");
}
QString dateForm() { return QCoreApplication::translate("CaseFile", "a date (YYYY-MM-DD)"); }
// A building's period comes from the solar calendar, so its date lies in the calendar's years.
bool isBuiltYear(int year) {
  return loshu::kFirstSolarYear <= year && year <= loshu::kLastSolarYear;
}
QString mountainsWanted() {
  return QCoreApplication::translate("CaseFile", "one of the 24 mountains");
}
QString birthForm() {
  return QCoreApplication::translate(
      "CaseFile", "a birth from 1900 to 2100 (YYYY-MM-DD, or with a time THH:MM)");
}
QString builtYears() {
  return QCoreApplication::translate("CaseFile", "a date from %1 to %2")
      .arg(loshu::kFirstSolarYear)
      .arg(loshu::kLastSolarYear);
}

// "\"notes\" holds 50001 characters, more than the 50000 a case's notes hold"; empty when
// they fit.
QString notesProblem(const QString& notes) {
  // The count is in QString units (UTF-16), so a character outside the BMP counts twice against
  // the limit.
  if (notes.size() <= kMostNoteCharacters) return {};
  return QCoreApplication::translate("CaseFile",
                                     "%1 holds %2 characters, more than the %3 a case's notes hold")
      .arg(quoted(kNotesKey))
      .arg(notes.size())
      .arg(kMostNoteCharacters);
}

bool isMountain(const QString& name) {
  // The mountain table is matched on UTF-8 bytes, so the name is encoded first.
  const QByteArray utf8 = name.toUtf8();
  return loshu::IsMountain(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool isBearing(double degrees) {
  // 0 and 359.99 pass, while 360, negative values, NaN and infinities are refused.
  return std::isfinite(degrees) && 0 <= degrees && degrees < kFullCircle;
}

// Where the JSON broke, as "line L, column C" (from 1, in characters of the UTF-8 text). Qt's
// offset is mostly where its parser stopped, just past the character that broke the document
// (the quote of a name after a missing comma): that character is shown, unless it was space.
QString whereBroken(const QByteArray& text, qsizetype offset, bool atTheCharacter) {
  // Keeps the offset inside the text, so the byte before it can be read below.
  offset = std::clamp<qsizetype>(offset, 0, text.size());
  // The cast to unsigned char keeps isspace defined for UTF-8 bytes above 0x7F.
  if (!atTheCharacter && offset > 0 &&
      !std::isspace(static_cast<unsigned char>(text[offset - 1]))) {
    --offset;
  }
  // UTF-8 continuation bytes have the form 10xxxxxx; counting only the other bytes makes the
  // column count characters, not bytes.
  const auto isContinuation = [&text](qsizetype i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  };
  while (offset > 0 && isContinuation(offset)) --offset;  // to the start of that character
  int line = 1;
  int column = 1;
  for (qsizetype i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if (!isContinuation(i)) {
      ++column;
    }
  }
  return QCoreApplication::translate("CaseFile", "line %1, column %2").arg(line).arg(column);
}

// Whether a field holds a value: missing and null both mean none.
bool isSet(const QJsonValue& value) { return !value.isUndefined() && !value.isNull(); }

// A string field: missing and null read as empty.
QString readText(const QJsonObject& object, QLatin1String key, QString& problem) {
  const QJsonValue value = object.value(key);
  if (value.isString()) return value.toString();
  // Only the first problem is kept, so a wrong field later in the object never replaces the
  // message for an earlier one; the value still reads as empty.
  if (problem.isEmpty() && isSet(value))
    problem = wrongType(key, QT_TRANSLATE_NOOP("CaseFile", "a string"), value);
  return {};
}

// Why the object is not a case of a version this program reads; empty when it is one.
QString formatProblem(const QJsonObject& object) {
  // The format is checked before anything else, so a JSON object that is not a case is named as
  // such rather than blamed on one of its fields.
  const QJsonValue format = object.value(kFormatKey);
  if (format.isUndefined()) {
    return QCoreApplication::translate("CaseFile", "not a flystar case (it has no %1)")
        .arg(quoted(kFormatKey));
  }
  // A format that is not a string reads as empty here and is refused the same way.
  if (format.toString() != kFormat) {
    return QCoreApplication::translate("CaseFile", "not a flystar case (%1 is %2, not \"%3\")")
        .arg(quoted(kFormatKey), shown(format), kFormat);
  }
  const QJsonValue version = object.value(kVersionKey);
  if (version.isUndefined()) {
    return QCoreApplication::translate("CaseFile", "%1 is missing").arg(quoted(kVersionKey));
  }
  if (!version.isDouble())
    return wrongType(kVersionKey, QT_TRANSLATE_NOOP("CaseFile", "a whole number"), version);
  const double number = version.toDouble();
  // 2.5, 0 and -1 are all refused: a version is a whole number of at least 1.
  if (number != std::floor(number) || number < 1) {
    return notInRange(kVersionKey, shown(version),
                      QCoreApplication::translate("CaseFile", "a version number (1 or more)"));
  }
  // Older versions and the current one are read; only a newer one is refused, and the message
  // gives both numbers.
  if (number > kCaseFileVersion) {
    return QCoreApplication::translate(
               "CaseFile", "case version %1 is newer than this program reads (version %2)")
        .arg(shown(version))
        .arg(kCaseFileVersion);
  }
  return {};
}

// The facing bearing or else the sitting mountain: exactly one.
QString readOrientation(const QJsonObject& object, ClientCase& result) {
  const QJsonValue bearing = object.value(kBearingKey);
  const QJsonValue sitting = object.value(kSittingKey);
  // Types are checked before the pairing rule, so a wrongly typed field is named even when the
  // other field is set too.
  if (isSet(bearing) && !bearing.isDouble()) {
    return wrongType(kBearingKey, QT_TRANSLATE_NOOP("CaseFile", "a number or null"), bearing);
  }
  if (isSet(sitting) && !sitting.isString()) {
    return wrongType(kSittingKey, QT_TRANSLATE_NOOP("CaseFile", "a string or null"), sitting);
  }
  // Equal means both fields are set or neither is; each of these cases is refused with its own
  // message.
  if (isSet(bearing) == isSet(sitting)) {
    return (isSet(bearing) ? QCoreApplication::translate(
                                 "CaseFile", "both %1 and %2 are set: a case has only one of them")
                           : QCoreApplication::translate(
                                 "CaseFile", "neither %1 nor %2 is set: a case has one of them"))
        .arg(quoted(kBearingKey), quoted(kSittingKey));
  }
  if (isSet(bearing)) {
    // Range is checked after type: 360 or -1 gives a message naming the bearing range.
    if (!isBearing(bearing.toDouble())) {
      return notInRange(kBearingKey, shown(bearing), bearingRange());
    }
    result.orientation = FacingBearing{bearing.toDouble()};
  } else {
    // Any of a mountain's names is read, and the case keeps its character.
    const QByteArray name = sitting.toString().toUtf8();
    const std::string_view mountain = loshu::MountainNamed(
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    // An empty result is taken to mean that no mountain has that name.
    if (mountain.empty()) {
      return QCoreApplication::translate(
                 "CaseFile",
                 "%1 is %2, not one of the 24 mountains: give the character (丙), its pinyin with "
                 "or without the tone mark (bing, Bing, bǐng) or its compass notation (S1)")
          .arg(quoted(kSittingKey), shown(sitting));
    }
    result.orientation = SittingMountain{
        QString::fromUtf8(mountain.data(), static_cast<qsizetype>(mountain.size()))};
  }
  return {};
}

// The building's date, or else its natal period, or neither.
QString readBuilt(const QJsonObject& object, ClientCase& result) {
  const QJsonValue built = object.value(kBuiltKey);
  const QJsonValue period = object.value(kPeriodKey);
  if (isSet(built) && !built.isString()) {
    return wrongType(kBuiltKey, QT_TRANSLATE_NOOP("CaseFile", "a date string or null"), built);
  }
  if (isSet(period) && !period.isDouble()) {
    return wrongType(kPeriodKey, QT_TRANSLATE_NOOP("CaseFile", "a number or null"), period);
  }
  // Unlike the orientation, having neither field is allowed here; built then becomes monostate.
  if (isSet(built) && isSet(period)) {
    return QCoreApplication::translate("CaseFile",
                                       "both %1 and %2 are set: a case has at most one of them")
        .arg(quoted(kBuiltKey), quoted(kPeriodKey));
  }
  if (isSet(built)) {
    // Exactly YYYY-MM-DD in ASCII digits: QDate alone would take "2005-06-01T10" too.
    static const QRegularExpression kIsoDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString text = built.toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The pattern checks the shape and QDate checks the calendar: 2023-02-30 fits the pattern but
    // makes an invalid date and is refused.
    if (!kIsoDate.match(text).hasMatch() || !date.isValid()) {
      return notInRange(kBuiltKey, shown(built), dateForm());
    }
    // A real date outside the solar calendar's years gets its own message, which names those
    // years.
    if (!isBuiltYear(date.year())) {
      return notInRange(kBuiltKey, shown(built), builtYears());
    }
    result.built = date;
  } else if (isSet(period)) {
    const double value = period.toDouble();
    // The same whole-number test as for the version: 9.0 is accepted, while 9.5 and 10 are
    // refused.
    if (value != std::floor(value) || value < kFirstPeriod || value > kLastPeriod) {
      return notInRange(kPeriodKey, shown(period), periodRange());
    }
    result.built = NatalPeriod{static_cast<int>(value)};
  } else {
    result.built = std::monostate{};
  }
  return {};
}

// "one of \"south-up\", \"north-up\", \"facing-up\" or \"sitting-up\"", from the table.
QString orientationNames() {
  QStringList names;
  for (const loshu::OrientationName& entry : loshu::kOrientations) {
    names << QLatin1Char('"') +
                 QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())) +
                 QLatin1Char('"');
  }
  // The last name is split off so that the translated "or" joins it alone.
  const QString last = names.takeLast();
  return QCoreApplication::translate("CaseFile", "one of %1 or %2")
      .arg(names.join(QStringLiteral(", ")), last);
}

// Which way the chart is turned: south up when the file does not say (it was written before
// charts were turned, or by hand).
QString readChartOrientation(const QJsonObject& object, ClientCase& result) {
  const QJsonValue value = object.value(kOrientationKey);
  if (!isSet(value)) return {};
  if (!value.isString())
    return wrongType(kOrientationKey, QT_TRANSLATE_NOOP("CaseFile", "a string or null"), value);
  // An unknown name gives no orientation, and the message lists the accepted names.
  const auto orientation = loshu::OrientationNamed(value.toString().toStdString());
  if (!orientation) return notInRange(kOrientationKey, shown(value), orientationNames());
  result.chartOrientation = *orientation;
  return {};
}

// "occupants": a list of {"name", "birth", "sex"}; missing or null is none.
QString readOccupants(const QJsonObject& object, ClientCase& result) {
  const QJsonValue occupants = object.value(kOccupantsKey);
  if (!isSet(occupants)) return {};
  if (!occupants.isArray())
    return wrongType(kOccupantsKey, QT_TRANSLATE_NOOP("CaseFile", "a list or null"), occupants);
  // The first bad occupant refuses the whole case; parseCase then throws away the occupants read
  // before it, together with the rest of result.
  for (const QJsonValue& item : occupants.toArray()) {
    if (!item.isObject())
      return wrongType(kOccupantsKey, QT_TRANSLATE_NOOP("CaseFile", "a list of objects"), item);
    const QJsonObject person = item.toObject();
    QString problem;
    CaseOccupant occupant;
    // Both fields share one problem slot, so a wrong name hides a wrong birth in the same entry.
    occupant.name = readText(person, kNameKey, problem);
    occupant.birth = readText(person, kBirthKey, problem);
    if (!problem.isEmpty()) return problem;
    // An empty or missing birth does not match isBirth's pattern, so every occupant needs one.
    if (!isBirth(occupant.birth)) {
      return notInRange(kBirthKey, shown(person.value(kBirthKey)), birthForm());
    }
    // A missing or non-string sex becomes an empty string before SexNamed sees it.
    const std::optional<loshu::Sex> sex =
        loshu::SexNamed(person.value(kSexKey).toString().toStdString());
    if (!sex) {
      return notInRange(kSexKey, shown(person.value(kSexKey)),
                        QCoreApplication::translate("CaseFile", "\"male\" or \"female\""));
    }
    occupant.sex = *sex;
    result.occupants.push_back(occupant);
  }
  return {};
}

// Why the object is not a case, or an empty text with `result` filled in.
QString readObject(const QJsonObject& object, ClientCase& result) {
  if (QString problem = formatProblem(object); !problem.isEmpty()) return problem;
  QString problem;
  // Each reader after these runs only while no problem has been found, so the message is always
  // about the first field that fails, in this order.
  result.client = readText(object, kClientKey, problem);
  result.site = readText(object, kSiteKey, problem);
  result.notes = readText(object, kNotesKey, problem);
  // The notes limit is checked only once the notes have read as text.
  if (problem.isEmpty()) problem = notesProblem(result.notes);
  if (problem.isEmpty()) problem = readOrientation(object, result);
  if (problem.isEmpty()) problem = readBuilt(object, result);
  if (problem.isEmpty()) problem = readChartOrientation(object, result);
  if (problem.isEmpty()) problem = readOccupants(object, result);
  if (problem.isEmpty()) problem = readPractitionerFields(object, result);
  if (!problem.isEmpty()) return problem;
  // The plan is read only after every other field is good; its reader gives back either a plan or
  // the reason it is not one.
  if (const QJsonValue plan = object.value(kPlanKey); isSet(plan)) {
    auto read = readCasePlan(plan);
    if (auto* why = std::get_if<QString>(&read)) return *why;
    result.plan = std::get<CasePlan>(std::move(read));
  }

  // A missing or null replacement leaves result.replacement unset, which caseJson writes back as
  // null.
  const QJsonValue replacement = object.value(kReplacementKey);
  if (replacement.isBool()) {
    result.replacement = replacement.toBool();
  } else if (isSet(replacement)) {
    return wrongType(kReplacementKey, QT_TRANSLATE_NOOP("CaseFile", "true, false or null"),
                     replacement);
  }

  // Every field the program knows, practitioner keys included, is removed, so otherFields keeps
  // only what is to be passed through on save.
  result.otherFields = object;
  for (QLatin1String key : kKnownKeys) result.otherFields.remove(key);
  for (QLatin1String key : practitionerKeys()) result.otherFields.remove(key);
  return {};
}

// The path is shown with the platform's own separators, such as backslashes on Windows.
QString named(const QString& path, const QString& problem) {
  return QCoreApplication::translate("CaseFile", "'%1': %2")
      .arg(QDir::toNativeSeparators(path), problem);
}

}  // namespace

CaseReading parseCase(const QByteArray& content, const QString& path) {
  // Whitespace-only content gets its own message rather than Qt's parse error.
  if (content.trimmed().isEmpty())
    return refused(
        named(path, QCoreApplication::translate("CaseFile", "the file is empty, not a case")));
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(content, &error);
  if (error.error != QJsonParseError::NoError) {
    const ParseErrorText* known = knownParseError(error);
    const QString where = whereBroken(content, error.offset, known && known->atTheCharacter);
    // Errors with a table entry are translated; any other error uses Qt's errorString as it is.
    const QString what =
        known ? QCoreApplication::translate("CaseFile", known->text) : error.errorString();
    return refused(named(
        path,
        QCoreApplication::translate("CaseFile", "%1: the JSON is broken (%2)").arg(where, what)));
  }
  if (!document.isObject()) {
    return refused(named(path, QCoreApplication::translate(
                                   "CaseFile", "not a flystar case (the JSON is not an object)")));
  }
  ClientCase result;
  if (QString problem = readObject(document.object(), result); !problem.isEmpty()) {
    return refused(named(path, problem));
  }
  // Parsing from bytes gives no version; readCaseFile adds one.
  return {std::move(result), {}, {}};
}

CaseReading readCaseFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return refused(QCoreApplication::translate("CaseFile", "cannot read '%1': %2")
                       .arg(QDir::toNativeSeparators(path), failureReason(file)));
  }
  // Read in pieces up to the limit, so that a device or a huge file is never read whole.
  QByteArray content;
  // Reading stops at the first empty piece or as soon as the total passes the limit, so at most
  // one piece beyond the limit is ever held.
  for (;;) {
    constexpr qint64 kPiece = 64 * 1024;
    const QByteArray piece = file.read(kPiece);
    // Errors are checked before the empty-piece test, so a failed read is not taken for the end of
    // the file.
    if (file.error() != QFileDevice::NoError) {
      return refused(QCoreApplication::translate("CaseFile", "cannot read '%1': %2")
                         .arg(QDir::toNativeSeparators(path), failureReason(file)));
    }
    if (piece.isEmpty()) break;
    content += piece;
    if (content.size() > kMostCaseFileBytes) {
      return refused(named(path, tooLarge()));
    }
  }
  CaseReading reading = parseCase(content, path);
  // The version describes the bytes that were parsed, not the file as it may be by now.
  if (reading.clientCase) reading.version = DiskVersion::ofContent(content);
  return reading;
}

bool isBirth(const QString& text) {
  // The time is optional, and the seconds are optional within it: 1990-05-01T23:59 matches with
  // group 8 empty.
  static const QRegularExpression kForm(QStringLiteral(
      R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(T([0-9]{2}):([0-9]{2})(:([0-9]{2}))?)?$)"));
  const QRegularExpressionMatch match = kForm.match(text);
  if (!match.hasMatch()) return false;
  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  // Missing seconds read as 0 (toInt of an empty capture), so 23:59 becomes 23:59:00, while 24:00
  // fails QTime.
  const bool timeOk =
      match.captured(4).isEmpty() ||
      QTime(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(8).toInt())
          .isValid();
  // Births are held to the same years as building dates, through isBuiltYear.
  return date.isValid() && isBuiltYear(date.year()) && timeOk;
}

// Checks a case held in memory against the rules that reading a file enforces and returns the
// first problem; writeCaseVersion writes no case this faults.
QString caseProblem(const ClientCase& clientCase) {
  for (const CaseOccupant& occupant : clientCase.occupants) {
    if (!isBirth(occupant.birth)) return notInRange(kBirthKey, shown(occupant.birth), birthForm());
  }
  if (QString problem = notesProblem(clientCase.notes); !problem.isEmpty()) return problem;
  if (QString problem = practitionerProblem(clientCase); !problem.isEmpty()) return problem;
  if (clientCase.plan) {
    if (QString problem = casePlanProblem(*clientCase.plan); !problem.isEmpty()) return problem;
  }
  if (const auto* bearing = std::get_if<FacingBearing>(&clientCase.orientation)) {
    if (!isBearing(bearing->degrees)) {
      // With no JSON value to show, the degrees are shown as a plain number.
      return notInRange(kBearingKey, QString::number(bearing->degrees), bearingRange());
    }
  } else if (const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation)) {
    if (!isMountain(sitting->name)) {
      return notInRange(kSittingKey, shown(sitting->name), mountainsWanted());
    }
  }
  if (const auto* date = std::get_if<QDate>(&clientCase.built)) {
    // A default-constructed QDate is invalid and so stops here.
    if (!date->isValid()) {
      return notInRange(kBuiltKey, shown(date->toString(Qt::ISODate)), dateForm());
    }
    if (!isBuiltYear(date->year())) {
      return notInRange(kBuiltKey, shown(date->toString(Qt::ISODate)), builtYears());
    }
  } else if (const auto* natal = std::get_if<NatalPeriod>(&clientCase.built)) {
    if (natal->period < kFirstPeriod || natal->period > kLastPeriod) {
      return notInRange(kPeriodKey, QString::number(natal->period), periodRange());
    }
  }
  return {};
}

QByteArray caseJson(const ClientCase& clientCase) {
  // At most one pointer of each pair is non-null, since orientation and built are variants.
  const auto* bearing = std::get_if<FacingBearing>(&clientCase.orientation);
  const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation);
  const auto* date = std::get_if<QDate>(&clientCase.built);
  const auto* natal = std::get_if<NatalPeriod>(&clientCase.built);
  const QJsonValue null(QJsonValue::Null);
  const std::string_view orientation = loshu::NameOf(clientCase.chartOrientation);
  // All eleven fields are written even when empty or null; the first version is written unless
  // needsNewerReader finds the case needs the current one.
  const std::array<std::pair<QLatin1String, QJsonValue>, 11> known{{
      {kFormatKey, kFormat},
      {kVersionKey, needsNewerReader(clientCase) ? kCaseFileVersion : kFirstCaseFileVersion},
      {kClientKey, clientCase.client},
      {kSiteKey, clientCase.site},
      {kBearingKey, bearing ? QJsonValue(bearing->degrees) : null},
      {kSittingKey, sitting ? QJsonValue(sitting->name) : null},
      {kBuiltKey, date ? QJsonValue(date->toString(Qt::ISODate)) : null},
      {kPeriodKey, natal ? QJsonValue(natal->period) : null},
      {kReplacementKey, clientCase.replacement ? QJsonValue(*clientCase.replacement) : null},
      {kNotesKey, clientCase.notes},
      {kOrientationKey,
       QString::fromUtf8(orientation.data(), static_cast<qsizetype>(orientation.size()))},
  }};
  QList<QByteArray> members;
  for (const auto& [key, value] : known) {
    // The QLatin1String key becomes a JSON string, so it is written quoted and escaped like any
    // value.
    members << "    " + memberValueText(key) + ": " + memberValueText(value);
  }
  // With no occupants the field is left out altogether, and reading treats a missing field as
  // none.
  if (!clientCase.occupants.empty()) {
    QJsonArray occupants;
    for (const CaseOccupant& occupant : clientCase.occupants) {
      const std::string_view sex = loshu::SexName(occupant.sex);
      occupants.append(QJsonObject{
          {kNameKey, occupant.name},
          {kBirthKey, occupant.birth},
          {kSexKey, QString::fromLatin1(sex.data(), static_cast<qsizetype>(sex.size()))}});
    }
    members << "    " + memberValueText(kOccupantsKey) + ": " + memberValueText(occupants);
  }
  for (const auto& [key, value] : practitionerMembers(clientCase)) {
    members << "    " + memberValueText(key) + ": " + memberValueText(value);
  }
  if (clientCase.plan) {
    members << "    " + memberValueText(kPlanKey) + ": " + casePlanText(*clientCase.plan);
  }
  // Fields another program or a later version added, kept as they came (names sorted), each
  // on its one line.
  const std::vector<QLatin1String>& practitioner = practitionerKeys();
  for (auto other = clientCase.otherFields.begin(); other != clientCase.otherFields.end();
       ++other) {
    // The known-key filter again: a known key that ended up in otherFields is still written only
    // once.
    if (std::find(kKnownKeys.begin(), kKnownKeys.end(), other.key()) == kKnownKeys.end() &&
        std::find(practitioner.begin(), practitioner.end(), other.key()) == practitioner.end()) {
      members << "    " + memberValueText(other.key()) + ": " + compactValueText(other.value());
    }
  }
  // Members are joined by a comma and a newline, and the closing brace stands on its own line,
  // followed by a final newline.
  return "{\n" + members.join(",\n") + "\n}\n";
}

std::variant<DiskVersion, WriteFailure> writeCaseVersion(const ClientCase& clientCase,
                                                         const QString& path) {
  // Checked first, so a case that no reader would accept is never written.
  if (QString problem = caseProblem(clientCase); !problem.isEmpty()) {
    return WriteFailure{path, problem};
  }
  const QByteArray json = caseJson(clientCase);
  // Refused before the file is touched: a case written larger would never open again.
  if (json.size() > kMostCaseFileBytes) {
    return WriteFailure{path, tooLarge()};
  }
  // The lambda is true only when out.write took all of json's bytes.
  if (std::optional<WriteFailure> failure =
          writeSafely(path, [&json](QIODevice& out) { return out.write(json) == json.size(); })) {
    return *std::move(failure);
  }
  // The version is computed from the bytes written, the same way readCaseFile computes it from the
  // bytes it reads.
  return DiskVersion::ofContent(json);
}

std::optional<WriteFailure> writeCaseFile(const ClientCase& clientCase, const QString& path) {
  std::variant<DiskVersion, WriteFailure> written = writeCaseVersion(clientCase, path);
  // Keeps only the failure, for callers that need just success or the reason for failing.
  if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
  return std::nullopt;
}
