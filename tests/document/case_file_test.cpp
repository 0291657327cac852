// The case file: what a practitioner saves comes back the same, fields this program does not
// know survive a save, and a broken or out-of-range file opens nothing and says what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <vector>

#include "CaseFile.h"
#include "FileFolder.h"
#include "Written.h"

namespace {

// Turns an errno value into the C library's text for it, read in the local 8-bit encoding, so the
// expected messages below carry the reason worded the way the system words it in the running
// locale.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Parses text that a test expects to be valid JSON; a parse error fails the current test and
// prints the text, and the empty object returned then makes the later comparison fail as well.
QJsonObject jsonObjectOf(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
  return document.object();
}

class CaseFileTest : public FileFolder {};

// The example of a case file as the README shows it, word for word.
constexpr char kExample[] =
    R"({"format":"flystar-case","version":1,"client":"王小明","site":"台北市大安區…",)"
    R"("facing_bearing":187.2,"sitting":null,"built":"2005-06-01","period":null,)"
    R"("replacement":null,"notes":"大門在東南","orientation":"south-up"})";

// Reads the example exactly as written, with null for "sitting", "period" and "replacement".
TEST_F(CaseFileTest, ReadsTheExampleCase) {
  const CaseReading reading = readCaseFile(put(QStringLiteral("example.flystar"), kExample));
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  const ClientCase& read = *reading.clientCase;
  EXPECT_EQ(read.client, QStringLiteral("王小明"));
  EXPECT_EQ(read.site, QStringLiteral("台北市大安區…"));
  // The bearing 187.2 selects the FacingBearing alternative; the null "sitting" does not add a
  // second orientation.
  EXPECT_EQ(read.orientation, (std::variant<FacingBearing, SittingMountain>{FacingBearing{187.2}}));
  EXPECT_EQ(read.built, (std::variant<std::monostate, QDate, NatalPeriod>{QDate(2005, 6, 1)}));
  // A null "replacement" reads as no value, not as false: the choice is left to the bearing.
  EXPECT_EQ(read.replacement, std::nullopt);
  EXPECT_EQ(read.notes, QStringLiteral("大門在東南"));
  // Every key of the example is one the reader knows, so nothing is kept aside as another
  // program's field.
  EXPECT_TRUE(read.otherFields.isEmpty());
  EXPECT_TRUE(reading.error.isEmpty());
}

// One case with every field set. It is used both for the round trip and for checking the exact
// JSON the writer produces.
ClientCase fullCase() {
  ClientCase full;
  full.client = QStringLiteral("王小明");
  full.site = QStringLiteral("台北市大安區…");
  full.orientation = FacingBearing{187.2};
  full.built = QDate(2005, 6, 1);
  full.replacement = false;
  // A newline, a double quote, a backslash and a tab in the notes check that string escaping
  // survives the round trip both ways.
  full.notes = QStringLiteral("大門在東南\n\"後門\" \\ 窗\t");
  // Unknown fields with nesting, a list, a fractional number, a null and a boolean, all of which
  // must be written back unchanged.
  full.otherFields = jsonObjectOf(
      R"({"inspector": "陳", "extra": {"nested": {"list": [1, 2.5, {"deep": null}], "on": true}}})");
  return full;
}

// Cases chosen to exercise the edges of each field, each of which must come back equal after a
// save.
std::vector<ClientCase> casesToKeep() {
  ClientCase bySitting;
  bySitting.orientation = SittingMountain{QStringLiteral("子")};
  bySitting.built = NatalPeriod{8};
  bySitting.replacement = true;
  // A bearing of exactly 0, the lowest value a bearing may take, with no date and no period, so
  // "built" and "period" are both written as null.
  ClientCase north;  // the edges of the bearing's range, and no date or period
  north.orientation = FacingBearing{0};
  ClientCase justBeforeNorth;
  // Just below 360, the highest bearing below the excluded upper bound, with natal period 1, the
  // lowest accepted.
  justBeforeNorth.orientation = FacingBearing{359.999};
  justBeforeNorth.built = NatalPeriod{1};
  // A client of a single space must come back as a single space, neither trimmed nor taken as
  // empty.
  justBeforeNorth.client = QStringLiteral(" ");
  ClientCase firstDay;  // the calendar's first and last days
  firstDay.built = QDate(1900, 1, 1);
  ClientCase lastDay;
  lastDay.built = QDate(2100, 12, 31);
  ClientCase household;  // occupants, a birth with a time among them
  // Births in three forms: a date alone, a date with hours and minutes, and the calendar's last
  // second with seconds. The third occupant has an empty name.
  household.occupants = {
      {QStringLiteral("林美華"), QStringLiteral("1980-05-01"), loshu::Sex::Female},
      {QStringLiteral("王大明"), QStringLiteral("1980-02-04T23:30"), loshu::Sex::Male},
      {QString(), QStringLiteral("2100-12-31T23:59:59"), loshu::Sex::Male}};
  return {fullCase(), bySitting, north, justBeforeNorth, firstDay, lastDay, household};
}

// The dates at each end of the calendar open; the days beyond them do not (the broken files
// below).
TEST_F(CaseFileTest, ACaseBuiltOnTheCalendarsFirstOrLastDayOpens) {
  // Each built date as it appears in the JSON text, paired with the QDate that reading it must
  // give.
  struct Built {
    const char* text;
    QDate date;
  };
  for (const Built& built :
       {Built{"1900-01-01", QDate(1900, 1, 1)}, Built{"2100-12-31", QDate(2100, 12, 31)}}) {
    SCOPED_TRACE(built.text);
    // The file has only the required keys plus "sitting" and "built", so every other field is read
    // from its absence.
    const QByteArray content =
        QByteArray(R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": ")") +
        built.text + "\"}";
    const CaseReading reading = readCaseFile(put(QStringLiteral("edge.flystar"), content));
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    EXPECT_EQ(reading.clientCase->built,
              (std::variant<std::monostate, QDate, NatalPeriod>{built.date}));
  }
}

// Every case is written to the same path, so each save replaces the previous file before that case
// is read back.
TEST_F(CaseFileTest, ASavedCaseOpensWithTheSameFields) {
  const QString path = pathOf(QStringLiteral("case.flystar"));
  for (const ClientCase& saved : casesToKeep()) {
    ASSERT_EQ(said(writeCaseFile(saved, path)), QString());
    const CaseReading reading = readCaseFile(path);
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    // On a mismatch the file's text is printed, which shows whether the writer or the reader lost
    // the field.
    EXPECT_TRUE(*reading.clientCase == saved) << contentOf(path).toStdString();
  }
}

// What the file holds, read by the JSON library alone: every field, with null where a case has
// no value, and the other fields as they were.
TEST_F(CaseFileTest, TheFileHoldsEveryFieldAsTheReadmeDescribesIt) {
  const QString path = pathOf(QStringLiteral("case.flystar"));
  ASSERT_EQ(said(writeCaseFile(fullCase(), path)), QString());
  // The unknown fields "inspector" and "extra" sit at the top level beside the known ones, not
  // under a separate key.
  QJsonObject expected = jsonObjectOf(
      R"({"format": "flystar-case", "version": 1, "client": "王小明", "site": "台北市大安區…",
          "facing_bearing": 187.2, "sitting": null, "built": "2005-06-01", "period": null,
          "replacement": false, "notes": "大門在東南\n\"後門\" \\ 窗\t", "orientation": "south-up",
          "inspector": "陳",
          "extra": {"nested": {"list": [1, 2.5, {"deep": null}], "on": true}}})");
  EXPECT_EQ(jsonObjectOf(contentOf(path)), expected) << contentOf(path).toStdString();

  // A case made only of defaults plus a sitting and a natal period. Empty text fields are written
  // as "", and a missing bearing, date or replacement is written as null.
  ClientCase bySitting;
  bySitting.orientation = SittingMountain{QStringLiteral("子")};
  bySitting.built = NatalPeriod{8};
  ASSERT_EQ(said(writeCaseFile(bySitting, path)), QString());
  expected = jsonObjectOf(
      R"({"format": "flystar-case", "version": 1, "client": "", "site": "",
          "facing_bearing": null, "sitting": "子", "built": null, "period": 8,
          "replacement": null, "notes": "", "orientation": "south-up"})");
  EXPECT_EQ(jsonObjectOf(contentOf(path)), expected) << contentOf(path).toStdString();
}

// The README shows this text as what the program writes.
TEST_F(CaseFileTest, TheExampleIsWrittenOneFieldALineAsTheReadmeShowsIt) {
  const CaseReading reading = readCaseFile(put(QStringLiteral("example.flystar"), kExample));
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  // The exact bytes: four spaces of indentation, one field a line, no space before a colon, and a
  // final newline after the closing brace.
  EXPECT_EQ(caseJson(*reading.clientCase).toStdString(),
            "{\n"
            "    \"format\": \"flystar-case\",\n"
            "    \"version\": 1,\n"
            "    \"client\": \"王小明\",\n"
            "    \"site\": \"台北市大安區…\",\n"
            "    \"facing_bearing\": 187.2,\n"
            "    \"sitting\": null,\n"
            "    \"built\": \"2005-06-01\",\n"
            "    \"period\": null,\n"
            "    \"replacement\": null,\n"
            "    \"notes\": \"大門在東南\",\n"
            "    \"orientation\": \"south-up\"\n"
            "}\n");
}

TEST_F(CaseFileTest, FieldsAreWrittenInTheDocumentedOrderWithTheOtherFieldsAfterThem) {
  const QByteArray text = caseJson(fullCase());
  // "extra" comes before "inspector" in this order, so the other fields must also follow a set
  // order among themselves after "orientation".
  const char* const order[] = {"\"format\"",         "\"version\"", "\"client\"",      "\"site\"",
                               "\"facing_bearing\"", "\"sitting\"", "\"built\"",       "\"period\"",
                               "\"replacement\"",    "\"notes\"",   "\"orientation\"", "\"extra\"",
                               "\"inspector\""};
  // Starting at -1 lets the first key be found at any position. Because indexOf returns -1 for a
  // key that is absent, a missing key fails the greater-than check too.
  qsizetype previous = -1;
  for (const char* key : order) {
    const qsizetype at = text.indexOf(key);
    EXPECT_GT(at, previous) << key << " in\n" << text.toStdString();
    previous = at;
  }
  // One field a line, so that a person can read and edit it, and a broken line can be named.
  // The two braces and thirteen fields of a line each: "extra" too, compact as it came.
  EXPECT_EQ(text.count('\n'), 2 + 13) << text.toStdString();
  // The nested value keeps no spaces inside it and ends with a comma because it is not the last
  // field; only the top level is indented.
  EXPECT_TRUE(text.contains(R"(    "extra": {"nested":{"list":[1,2.5,{"deep":null}],"on":true}},)"
                            "\n"))
      << text.toStdString();
}

TEST_F(CaseFileTest, FieldsOfALaterProgramSurviveOpeningAndSavingAgain) {
  // A file written by a newer program, carrying "photos", "measured" and "time_zone_note" that
  // this program does not know, and a "time_zone_note" whose value is null.
  const QByteArray original = R"({
    "format": "flystar-case", "version": 1, "client": "林", "site": "", "facing_bearing": 12.5,
    "sitting": null, "built": null, "period": 9, "replacement": true, "notes": "",
    "photos": ["front.jpg", "door.jpg"],
    "measured": {"by": "陳", "with": {"compass": "三合盤", "offsets": [0.5, -1, null]}},
    "time_zone_note": null
  })";
  const QString path = put(QStringLiteral("later.flystar"), original);
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();

  // Saves over the same file the case was read from.
  ASSERT_EQ(said(writeCaseFile(*reading.clientCase, path)), QString());

  // Written back whole, with the orientation this program writes into every case, and the
  // measurement's date and declination, null where the file gave none.
  QJsonObject expected = jsonObjectOf(original);
  // The original has no "orientation", so the save adds the default that every written case
  // carries.
  expected.insert(QStringLiteral("orientation"), QStringLiteral("south-up"));
  // "measured" does not come back untouched: it gains "date" and "declination" keys, both null
  // here because the file gave neither.
  QJsonObject measured = expected.value(QStringLiteral("measured")).toObject();
  measured.insert(QStringLiteral("date"), QJsonValue::Null);
  measured.insert(QStringLiteral("declination"), QJsonValue::Null);
  expected.insert(QStringLiteral("measured"), measured);
  EXPECT_EQ(jsonObjectOf(contentOf(path)), expected) << contentOf(path).toStdString();
}

// Each way a chart turns is kept as its name and comes back; a case without one, written before
// charts turned, is south up.
TEST_F(CaseFileTest, TheChartsOrientationIsKeptAndACaseWithoutOneIsSouthUp) {
  // Each of the four orientation names in the file, paired with the enum value it must read as.
  const struct {
    const char* name;
    loshu::Orientation orientation;
  } kNames[] = {{"south-up", loshu::Orientation::SouthUp},
                {"north-up", loshu::Orientation::NorthUp},
                {"facing-up", loshu::Orientation::FacingUp},
                {"sitting-up", loshu::Orientation::SittingUp}};
  const QString path = pathOf(QStringLiteral("turned.flystar"));
  for (const auto& entry : kNames) {
    SCOPED_TRACE(entry.name);
    ClientCase turned;
    turned.chartOrientation = entry.orientation;
    // Each orientation is written into its own case and then checked twice: by its name in the
    // JSON, and by reading the file back.
    ASSERT_EQ(said(writeCaseFile(turned, path)), QString());
    EXPECT_EQ(jsonObjectOf(contentOf(path)).value(QStringLiteral("orientation")).toString(),
              QLatin1String(entry.name));
    const CaseReading reading = readCaseFile(path);
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    EXPECT_TRUE(reading.clientCase->chartOrientation == entry.orientation);
  }
  // An absent key and an explicit null both read as SouthUp, so files written before the field
  // existed still open.
  for (const QByteArray& unsaid :
       {QByteArray(R"({"format": "flystar-case", "version": 1, "sitting": "子"})"),
        QByteArray(R"({"format": "flystar-case", "version": 1, "sitting": "子", )"
                   R"("orientation": null})")}) {
    const CaseReading reading = readCaseFile(put(QStringLiteral("old.flystar"), unsaid));
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    EXPECT_TRUE(reading.clientCase->chartOrientation == loshu::Orientation::SouthUp);
  }
}

// One malformed or out-of-range file: a label used in failure traces, the bytes written to disk,
// and the exact text expected after the quoted path.
struct BrokenFile {
  const char* what;
  QByteArray content;
  const char* problem;  // what the message says after the file's name
};

// Each file with what is wrong with it; the lines and columns are counted by hand, in
// characters, from 1.
const BrokenFile kBrokenFiles[] = {
    {"a comma missing between two lines",
     "{\n  \"format\": \"flystar-case\"\n  \"version\": 1,\n  \"sitting\": \"子\"\n}\n",
     "line 3, column 3: the JSON is broken (an object is not closed, or a comma is missing)"},
    {"a column counted in characters, not bytes", R"({"client": "王小明" x})",
     "line 1, column 18: the JSON is broken (an object is not closed, or a comma is missing)"},
    {"a colon missing", "{\"format\": \"flystar-case\",\n\"version\" 1}",
     "line 2, column 11: the JSON is broken (a colon is missing after a name)"},
    {"a string not closed at the end", "{\"format\": \"flystar-case\",\n\"notes\": \"abc",
     "line 2, column 13: the JSON is broken (a string is not closed)"},
    {"a trailing comma", "{\"format\": \"flystar-case\",\n\"version\": 1,\n}",
     "line 3, column 1: the JSON is broken (a name is missing after a comma)"},
    {"plain text", "坐丙向壬\n", "line 1, column 1: the JSON is broken (not a JSON value)"},
    {"not UTF-8", "{\"client\": \"\xff\"}",
     "line 1, column 13: the JSON is broken (the text is not UTF-8)"},
    {"an empty file", "", "the file is empty, not a case"},
    {"a file of blank lines", "\n  \n", "the file is empty, not a case"},
    {"a list, not an object", "[1, 2]", "not a flystar case (the JSON is not an object)"},
    {"no format", R"({"version": 1, "sitting": "子"})",
     "not a flystar case (it has no \"format\")"},
    {"another program's format", R"({"format": "other-app", "version": 1, "sitting": "子"})",
     "not a flystar case (\"format\" is \"other-app\", not \"flystar-case\")"},
    {"no version", R"({"format": "flystar-case", "sitting": "子"})", "\"version\" is missing"},
    {"a version as text", R"({"format": "flystar-case", "version": "1", "sitting": "子"})",
     "\"version\" must be a whole number, not \"1\""},
    {"version 0", R"({"format": "flystar-case", "version": 0, "sitting": "子"})",
     "\"version\" is 0, not a version number (1 or more)"},
    {"a bearing of 400", R"({"format": "flystar-case", "version": 1, "facing_bearing": 400})",
     "\"facing_bearing\" is 400, not a bearing of at least 0 and below 360"},
    {"a bearing of 360", R"({"format": "flystar-case", "version": 1, "facing_bearing": 360})",
     "\"facing_bearing\" is 360, not a bearing of at least 0 and below 360"},
    {"a bearing below 0", R"({"format": "flystar-case", "version": 1, "facing_bearing": -0.5})",
     "\"facing_bearing\" is -0.5, not a bearing of at least 0 and below 360"},
    {"a bearing as text", R"({"format": "flystar-case", "version": 1, "facing_bearing": "abc"})",
     "\"facing_bearing\" must be a number or null, not \"abc\""},
    {"a bearing of NaN as text",
     R"({"format": "flystar-case", "version": 1, "facing_bearing": "NaN"})",
     "\"facing_bearing\" must be a number or null, not \"NaN\""},
    {"a bearing of NaN", "{\"format\": \"flystar-case\", \"version\": 1,\n\"facing_bearing\": NaN}",
     "line 2, column 19: the JSON is broken (not a number JSON can hold)"},
    {"an unknown mountain", R"({"format": "flystar-case", "version": 1, "sitting": "北"})",
     "\"sitting\" is \"北\", not one of the 24 mountains: give the character (丙), its pinyin "
     "with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1)"},
    {"a mountain as a number", R"({"format": "flystar-case", "version": 1, "sitting": 13})",
     "\"sitting\" must be a string or null, not 13"},
    {"both a bearing and a sitting",
     R"({"format": "flystar-case", "version": 1, "facing_bearing": 187.2, "sitting": "子"})",
     "both \"facing_bearing\" and \"sitting\" are set: a case has only one of them"},
    {"neither a bearing nor a sitting",
     R"({"format": "flystar-case", "version": 1, "facing_bearing": null})",
     "neither \"facing_bearing\" nor \"sitting\" is set: a case has one of them"},
    {"an impossible date",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "2026-02-30"})",
     "\"built\" is \"2026-02-30\", not a date (YYYY-MM-DD)"},
    {"a date without leading zeros",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "2005-6-1"})",
     "\"built\" is \"2005-6-1\", not a date (YYYY-MM-DD)"},
    {"a date with a time",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "2005-06-01T10:00"})",
     "\"built\" is \"2005-06-01T10:00\", not a date (YYYY-MM-DD)"},
    {"a date before the calendar",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "1899-12-31"})",
     "\"built\" is \"1899-12-31\", not a date from 1900 to 2100"},
    {"a date after the calendar",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "2101-01-01"})",
     "\"built\" is \"2101-01-01\", not a date from 1900 to 2100"},
    {"a date as a number",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": 2005})",
     "\"built\" must be a date string or null, not 2005"},
    {"period 12", R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": 12})",
     "\"period\" is 12, not a whole number from 1 to 9"},
    {"period 0", R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": 0})",
     "\"period\" is 0, not a whole number from 1 to 9"},
    {"period 8.5", R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": 8.5})",
     "\"period\" is 8.5, not a whole number from 1 to 9"},
    {"a period as text",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "period": "8"})",
     "\"period\" must be a number or null, not \"8\""},
    {"both a date and a period",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "built": "2005-06-01", "period": 8})",
     "both \"built\" and \"period\" are set: a case has at most one of them"},
    {"a replacement as text",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "replacement": "yes"})",
     "\"replacement\" must be true, false or null, not \"yes\""},
    {"a client as a number",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "client": 3})",
     "\"client\" must be a string, not 3"},
    {"an orientation that is none of the four",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "orientation": "east-up"})",
     "\"orientation\" is \"east-up\", not one of \"south-up\", \"north-up\", \"facing-up\" or "
     "\"sitting-up\""},
    {"an orientation as a number",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "orientation": 90})",
     "\"orientation\" must be a string or null, not 90"},
    {"notes as an object",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "notes": {"a": 1}})",
     "\"notes\" must be a string, not {\"a\":1}"},
    {"occupants as an object",
     R"({"format": "flystar-case", "version": 1, "sitting": "子", "occupants": {}})",
     "\"occupants\" must be a list or null, not {}"},
    {"a birth before 1900",
     R"({"format": "flystar-case", "version": 1, "sitting": "子",
         "occupants": [{"name": "甲", "birth": "1899-12-31", "sex": "male"}]})",
     "\"birth\" is \"1899-12-31\", not a birth from 1900 to 2100 (YYYY-MM-DD, or with a time "
     "THH:MM)"},
    {"a birth that is no day",
     R"({"format": "flystar-case", "version": 1, "sitting": "子",
         "occupants": [{"name": "甲", "birth": "1980-02-30", "sex": "male"}]})",
     "\"birth\" is \"1980-02-30\", not a birth from 1900 to 2100 (YYYY-MM-DD, or with a time "
     "THH:MM)"},
    {"a sex that is neither",
     R"({"format": "flystar-case", "version": 1, "sitting": "子",
         "occupants": [{"name": "甲", "birth": "1980-05-01", "sex": "F"}]})",
     "\"sex\" is \"F\", not \"male\" or \"female\""},
};

// Each broken file replaces the last one at the same path. The message must be the quoted path, a
// colon and the problem, and no case may be produced.
TEST_F(CaseFileTest, ABrokenOrOutOfRangeFileOpensNothingAndSaysWhatIsWrong) {
  for (const BrokenFile& broken : kBrokenFiles) {
    SCOPED_TRACE(broken.what);
    const QString path = put(QStringLiteral("broken.flystar"), broken.content);
    const CaseReading reading = readCaseFile(path);
    EXPECT_FALSE(reading.clientCase);
    EXPECT_EQ(reading.error,
              QStringLiteral("'%1': %2").arg(path, QString::fromUtf8(broken.problem)));
  }
}

// A version above the newest this program reads is refused before "bearing_v2" or any other field
// is looked at, and the message names both version numbers.
TEST_F(CaseFileTest, ALaterVersionIsRefusedNamingBothVersions) {
  const QString path = put(QStringLiteral("later.flystar"),
                           R"({"format": "flystar-case", "version": 3, "bearing_v2": {"deg": 1}})");
  const CaseReading reading = readCaseFile(path);
  EXPECT_FALSE(reading.clientCase);
  EXPECT_EQ(reading.error,
            QStringLiteral("'%1': case version 3 is newer than this program reads (version 2)")
                .arg(path));
}

// A missing file gives "cannot read" with the system's reason for ENOENT, not the "line, column"
// style used for JSON errors.
TEST_F(CaseFileTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
  const QString missing = pathOf(QStringLiteral("missing.flystar"));
  EXPECT_EQ(readCaseFile(missing).error,
            QStringLiteral("cannot read '%1': %2").arg(missing, systemReason(ENOENT)));

  // Reading a folder also has to fail. Its reason is not pinned to one errno, but it must not fall
  // back to the generic "Unknown error" text.
  const CaseReading folder = readCaseFile(folder_.path());
  EXPECT_FALSE(folder.clientCase);
  EXPECT_TRUE(folder.error.startsWith(QStringLiteral("cannot read '%1': ").arg(folder_.path())))
      << folder.error.toStdString();
  EXPECT_FALSE(folder.error.contains(QStringLiteral("Unknown error")));
}

// The notes alone hold kMostCaseFileBytes bytes, so the whole file is larger than the limit. The
// notes would also break their own 50,000-character limit, but the size message is the one
// reported, so size is judged before any field is read.
TEST_F(CaseFileTest, AFileTooLargeForACaseIsNotReadWhole) {
  const QByteArray huge =
      R"({"format": "flystar-case", "version": 1, "sitting": "子", "notes": ")" +
      QByteArray(kMostCaseFileBytes, 'a') + "\"}";
  const QString path = put(QStringLiteral("huge.flystar"), huge);
  EXPECT_EQ(readCaseFile(path).error,
            QStringLiteral("'%1': too large for a case (over 64 MiB)").arg(path));
  // A device that never ends is given up at the same limit.
  if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
    // /dev/zero yields bytes without end, so the reader has to stop at the limit instead of
    // waiting for the end of the file.
    EXPECT_EQ(readCaseFile(QStringLiteral("/dev/zero")).error,
              QStringLiteral("'/dev/zero': too large for a case (over 64 MiB)"));
  }
}

// Another program's field of about 480 KB: 18,000 measurements as compact JSON.
QByteArray caseWithALargeField() {
  // The values cycle through 0 to 996, 0 to 388 and 0 to 359. Each point is a few dozen bytes, and
  // 18,000 of them take the file past 400 KiB.
  QByteArray points;
  for (int i = 0; i < 18000; ++i) {
    if (i > 0) points += ',';
    points += QByteArray(R"({"x":)") + QByteArray::number(i % 997) + R"(,"y":)" +
              QByteArray::number(i % 389) + R"(,"deg":)" + QByteArray::number(i % 360) + "}";
  }
  // The points are joined with no spaces, so the file's size stays close to what a compact rewrite
  // would produce.
  return R"({"format":"flystar-case","version":1,"sitting":"子","notes":"",)"
         R"("survey":{"points":[)" +
         points + "]}}";
}

TEST_F(CaseFileTest, ALargeFieldOfAnotherProgramGoesBackAboutItsSizeAndOpensAgain) {
  const QByteArray original = caseWithALargeField();
  // Worked number: 400 × 1024 = 409,600 bytes is the smallest size this test accepts for the
  // original.
  ASSERT_GT(original.size(), 400 * 1024);
  const QString path = put(QStringLiteral("survey.flystar"), original);
  CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  // Changing the notes makes the save a real rewrite of the known fields, not a copy of the bytes
  // read.
  reading.clientCase->notes = QStringLiteral("改了一個字");

  ASSERT_EQ(said(writeCaseFile(*reading.clientCase, path)), QString());

  // The program's own ten fields add a few hundred bytes; an indented field would add
  // megabytes.
  const QByteArray saved = contentOf(path);
  // The rewritten file may grow by under 1,024 bytes. That only holds if the large unknown field
  // is written compact rather than indented.
  EXPECT_LT(saved.size(), original.size() + 1024);
  const CaseReading again = readCaseFile(path);
  ASSERT_TRUE(again.clientCase) << again.error.toStdString();
  // The survey must come back identical, compared as parsed JSON values.
  EXPECT_EQ(again.clientCase->otherFields.value(QStringLiteral("survey")),
            jsonObjectOf(original).value(QStringLiteral("survey")));
}

// A floor plan of a later version, as a data URL, fills the file to within a kilobyte of the
// limit: the case opens again. Forty more characters of notes would pass the limit: refused,
// and the file stays as it was.
TEST_F(CaseFileTest, EveryCaseTheProgramWritesOpensAgainAndALargerOneIsNotWritten) {
  // The file starts out as the example, so a refused save later in the test can be detected by
  // finding the example's bytes unchanged.
  const QString path = put(QStringLiteral("case.flystar"), kExample);
  ClientCase fits;
  // The floor plan is one string of kMostCaseFileBytes − 2048 'A's after a short prefix, all one
  // byte each in UTF-8.
  fits.otherFields.insert(
      QStringLiteral("floor_plan"),
      QStringLiteral("data:image/png;base64,") +
          QString(static_cast<qsizetype>(kMostCaseFileBytes - 2048), QLatin1Char('A')));
  ASSERT_EQ(said(writeCaseFile(fits, path)), QString());
  const qint64 size = QFileInfo(path).size();
  EXPECT_GT(size, kMostCaseFileBytes - 2048);
  ASSERT_LE(size, kMostCaseFileBytes - 40);
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  EXPECT_TRUE(*reading.clientCase == fits);

  // Puts the example back at the same path; the assertion confirms put returned that path again.
  ASSERT_EQ(put(QStringLiteral("case.flystar"), kExample), path);
  ClientCase over = fits;
  // Worked number: adding limit − size + 40 one-byte 'b's to the empty notes makes the file about
  // size + (limit − size + 40) = limit + 40 bytes, just over the limit.
  over.notes = QString(static_cast<qsizetype>(kMostCaseFileBytes - size) + 40, QLatin1Char('b'));
  EXPECT_EQ(said(writeCaseFile(over, path)),
            QStringLiteral("cannot write '%1': too large for a case (over 64 MiB)").arg(path));
  // The refused write leaves the file's bytes exactly as the example, not partly written.
  EXPECT_EQ(contentOf(path), QByteArray(kExample));
}

// Notes of one long line would stall the notes field: a case holds at most 50,000 characters
// of them, both ways.
TEST_F(CaseFileTest, NotesPastTheirLimitAreNeitherReadNorWritten) {
  // Exactly 50,000 characters of notes, the most a case may hold, so this save and read must both
  // succeed.
  const QString path = pathOf(QStringLiteral("notes.flystar"));
  ClientCase full;
  // Each 字 takes three bytes in UTF-8, about 150,000 bytes in all, which shows the limit counts
  // characters rather than bytes.
  full.notes = QString(50000, QChar(0x5b57));  // 字
  ASSERT_EQ(said(writeCaseFile(full, path)), QString());
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  EXPECT_EQ(reading.clientCase->notes, full.notes);

  ClientCase over = full;
  // One character more, 50,001, is refused, and the message names both counts.
  over.notes += QLatin1Char('!');
  EXPECT_EQ(said(writeCaseFile(over, path)),
            QStringLiteral("cannot write '%1': \"notes\" holds 50001 characters, more than the "
                           "50000 a case's notes hold")
                .arg(path));
  // After the refused save the file still holds the 50,000-character case, which still reads.
  EXPECT_TRUE(readCaseFile(path).clientCase) << "the old file stays";

  // A million ASCII characters is about 1 MB, far under the 64 MiB file limit. So here it is the
  // notes limit that refuses the file on reading, with the count of 1,000,000 in the message.
  const QString million =
      put(QStringLiteral("million.flystar"),
          R"({"format": "flystar-case", "version": 1, "sitting": "子", "notes": ")" +
              QByteArray(1000000, 'a') + "\"}");
  EXPECT_EQ(readCaseFile(million).error,
            QStringLiteral("'%1': \"notes\" holds 1000000 characters, more than the 50000 a "
                           "case's notes hold")
                .arg(million));
}

// Values the reader would reject are refused when writing too, and the file already on disk is
// left as it was.
TEST_F(CaseFileTest, ACaseWithAValueOutOfRangeIsNotSavedAndTheOldFileStays) {
  const QString path = put(QStringLiteral("case.flystar"), kExample);
  struct Unsaveable {
    ClientCase clientCase;
    const char* problem;
  };
  ClientCase bearing;
  bearing.orientation = FacingBearing{400};
  ClientCase notANumber;
  // A NaN bearing passes no range check; its message shows it as "nan".
  notANumber.orientation = FacingBearing{std::nan("")};
  ClientCase mountain;
  mountain.orientation = SittingMountain{QStringLiteral("北")};
  ClientCase period;
  period.built = NatalPeriod{12};
  ClientCase date;
  // The invalid QDate turns into an empty string in the message, so the expected text quotes "".
  date.built = QDate(2026, 2, 30);  // not a date: QDate keeps it invalid
  ClientCase ancient;
  ancient.built = QDate(1850, 6, 1);
  const Unsaveable unsaveable[] = {
      {bearing, "\"facing_bearing\" is 400, not a bearing of at least 0 and below 360"},
      {notANumber, "\"facing_bearing\" is nan, not a bearing of at least 0 and below 360"},
      {mountain, "\"sitting\" is \"北\", not one of the 24 mountains"},
      {period, "\"period\" is 12, not a whole number from 1 to 9"},
      {date, "\"built\" is \"\", not a date (YYYY-MM-DD)"},
      {ancient, "\"built\" is \"1850-06-01\", not a date from 1900 to 2100"},
  };
  // The same path is tried for every bad case. After each refusal the example's bytes must still
  // be there.
  for (const Unsaveable& bad : unsaveable) {
    SCOPED_TRACE(bad.problem);
    EXPECT_EQ(said(writeCaseFile(bad.clientCase, path)),
              QStringLiteral("cannot write '%1': %2").arg(path, QString::fromUtf8(bad.problem)));
    EXPECT_EQ(contentOf(path), QByteArray(kExample));
  }
}

// The missing folder is not created on the way, and the save fails with the system's reason for
// ENOENT.
TEST_F(CaseFileTest, ASaveIntoAFolderThatDoesNotExistSaysWhy) {
  const QString nowhere = pathOf(QStringLiteral("no such folder/case.flystar"));
  EXPECT_EQ(said(writeCaseFile(fullCase(), nowhere)),
            QStringLiteral("cannot write '%1': %2").arg(nowhere, systemReason(ENOENT)));
}

TEST_F(CaseFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  // A process running as root ignores folder permissions, so the write would succeed and the test
  // could not fail the way it intends.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("locked")));
  const QString path = put(QStringLiteral("locked/case.flystar"), kExample);
  const QString locked = pathOf(QStringLiteral("locked"));
  // Owner read and execute only: files in the folder can still be opened, but none can be created,
  // removed or renamed there.
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const QString why = said(writeCaseFile(fullCase(), path));
  // Write permission is given back right after the save and before any check, so nothing in the
  // folder stays locked even if an expectation fails.
  QFile::setPermissions(locked,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(why, QStringLiteral("cannot write '%1': %2").arg(path, systemReason(EACCES)));
  // The refused save leaves the old file's content intact.
  EXPECT_EQ(contentOf(path), QByteArray(kExample));
}

// A case's sitting in any of a mountain's names reads as its character, which a save writes.
TEST_F(CaseFileTest, TheSittingIsReadByAnyOfItsNames) {
  // Each pair is a name given in the file and the character it must read as. The names cover
  // lower, capitalized and toned pinyin, and upper- and lower-case compass notation.
  const std::pair<const char*, const char*> names[] = {
      {"丙", "丙"}, {"bing", "丙"}, {"Bing", "丙"}, {"bǐng", "丙"}, {"S1", "丙"},
      {"s1", "丙"}, {"NE1", "丑"},  {"Chǒu", "丑"}, {"xun", "巽"},  {"W2", "酉"},
  };
  for (const auto& [given, character] : names) {
    SCOPED_TRACE(given);
    const QByteArray content =
        QByteArray(R"({"format": "flystar-case", "version": 1, "sitting": ")") + given + "\"}";
    const CaseReading reading = readCaseFile(put(QStringLiteral("named.flystar"), content));
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    // A sitting given by name must end up as the SittingMountain alternative, never as a bearing.
    const auto* sitting = std::get_if<SittingMountain>(&reading.clientCase->orientation);
    ASSERT_NE(sitting, nullptr);
    EXPECT_EQ(sitting->name, QString::fromUtf8(character));
  }
  // "bingo" begins with a valid pinyin name but is not one itself, so it is refused, and the error
  // lists the accepted forms, including the compass notation.
  const CaseReading unknown = readCaseFile(put(QStringLiteral("unknown.flystar"),
                                               R"({"format": "flystar-case", "version": 1, )"
                                               R"("sitting": "bingo"})"));
  EXPECT_FALSE(unknown.clientCase);
  EXPECT_TRUE(unknown.error.contains(QStringLiteral("its compass notation (S1)")))
      << unknown.error.toStdString();
}

}  // namespace
