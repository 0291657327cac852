// What a case records of the practitioner's reading (its school, its zone, who measured it)
// and what the program's settings keep for every case (the school, the letterhead).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "DeskSettings.h"
#include "OwnSettings.h"
#include "PractitionerFields.h"

namespace {

ClientCase SittingCase() {
  ClientCase sitting;
  sitting.client = QStringLiteral("林");
  return sitting;
}

TEST(PractitionerFields, ComeBackAsTheyWereWrittenEachOnlyWhenItHoldsSomething) {
  ClientCase full = SittingCase();
  full.orientation = FacingBearing{183.5};
  full.school = {3, true};
  full.zone = QStringLiteral("Asia/Taipei");
  full.measured = {QStringLiteral("張大師"), QDate(2026, 12, 10), -4.5, {}};
  const QByteArray json = caseJson(full);
  for (const char* line :
       {R"("school": {)", R"("lean_from": 3,)", R"("same_polarity_replacement": true)",
        R"("zone": "Asia/Taipei",)", R"("measured": {)", R"("by": "張大師",)",
        R"("date": "2026-12-10",)", R"("declination": -4.5)"}) {
    EXPECT_TRUE(json.contains(line)) << line << "\n" << json.toStdString();
  }
  const CaseReading back = parseCase(json, QStringLiteral("full.flystar"));
  ASSERT_TRUE(back.clientCase) << back.error.toStdString();
  EXPECT_EQ(*back.clientCase, full);
  EXPECT_TRUE(back.clientCase->otherFields.isEmpty());

  // A measurement of a name alone keeps the rest null; a plain case gains no line at all.
  ClientCase named = SittingCase();
  named.measured.by = QStringLiteral("張大師");
  const CaseReading namedBack = parseCase(caseJson(named), QStringLiteral("named.flystar"));
  ASSERT_TRUE(namedBack.clientCase) << namedBack.error.toStdString();
  EXPECT_EQ(*namedBack.clientCase, named);
  const QByteArray plain = caseJson(SittingCase());
  for (const char* name : {"school", "zone", "measured"}) {
    EXPECT_FALSE(plain.contains(name)) << name;
  }
}

// An older program keeps the school as a field it does not know and reads the bearing by the
// default rules, showing another chart: such a case is version 2, which it refuses. A zone or a
// measurement changes no star, so those cases stay version 1.
TEST(PractitionerFields, OnlyASchoolOtherThanTheDefaultMakesTheCaseVersionTwo) {
  const struct {
    loshu::School school;
    const char* version;
  } cases[] = {{{4.5, false}, R"("version": 1,)"},
               {{3, false}, R"("version": 2,)"},
               {{4.5, true}, R"("version": 2,)"}};
  for (const auto& c : cases) {
    ClientCase clientCase = SittingCase();
    clientCase.school = c.school;
    clientCase.zone = QStringLiteral("Asia/Taipei");
    clientCase.measured.declination = 3;
    const QByteArray json = caseJson(clientCase);
    EXPECT_TRUE(json.contains(c.version)) << json.toStdString();
    const CaseReading back = parseCase(json, QStringLiteral("v.flystar"));
    ASSERT_TRUE(back.clientCase) << back.error.toStdString();
    EXPECT_EQ(back.clientCase->school, c.school);
  }
}

TEST(PractitionerFields, AValueOutOfRangeOpensNothingAndSaysWhatIsWrong) {
  const struct {
    const char* field;
    const char* problem;
  } cases[] = {
      {R"("school": {"lean_from": 4})", R"("lean_from" is 4, not 3 or 4.5)"},
      {R"("school": {"same_polarity_replacement": "yes"})",
       R"("same_polarity_replacement" is "yes", not true or false)"},
      {R"("school": 3)", R"("school" is 3, not an object or null)"},
      {R"("zone": "Mars/Olympus")", R"("zone" is "Mars/Olympus", not a time zone)"},
      {R"("measured": {"date": "2026-13-01"})", R"("date" is "2026-13-01", not a date)"},
      {R"("measured": {"declination": 200})", R"("declination" is 200, not degrees)"},
      {R"("measured": {"by": 7})", R"("by" is 7, not a string or null)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const QByteArray content =
        QByteArray(R"({"format":"flystar-case","version":1,"sitting":"子",)") + c.field + "}";
    const CaseReading reading = parseCase(content, QStringLiteral("bad.flystar"));
    EXPECT_FALSE(reading.clientCase);
    EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.problem)))
        << reading.error.toStdString();
  }
}

// The bearing of 183.5° sits 3.5° off 子's centre line: by the case's school it leans into 癸
// (same polarity) and calls for 替卦 only where the school says so.
TEST(PractitionerFields, TheCasesSchoolReadsItsBearing) {
  ClientCase clientCase = SittingCase();
  clientCase.orientation = FacingBearing{183.5};
  const QTimeZone zone("Asia/Taipei");
  EXPECT_EQ(buildingOf(clientCase, zone).bearing->lean, loshu::Lean::None);
  clientCase.school = {3, true};
  const loshu::BuildingInputs building = buildingOf(clientCase, zone);
  EXPECT_EQ(building.bearing->lean, loshu::Lean::SamePolarity);
  EXPECT_TRUE(building.bearing->replacement);
}

TEST(PractitionerFields, ACasesZoneIsItsOwnWhenKnownElseTheOneGiven) {
  ClientCase clientCase = SittingCase();
  const QTimeZone newYork("America/New_York");
  EXPECT_EQ(zoneOfCase(clientCase, newYork), newYork);
  clientCase.zone = QStringLiteral("Asia/Taipei");
  EXPECT_EQ(zoneOfCase(clientCase, newYork), QTimeZone("Asia/Taipei"));
}

class DeskSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    KeepSettingsIn(folder_);
  }
  QTemporaryDir folder_;
};

TEST_F(DeskSettingsTest, KeepTheLetterheadAndTheSchoolUntilTheyAreChanged) {
  EXPECT_TRUE(savedLetterhead().isEmpty());
  EXPECT_EQ(savedSchool(), loshu::School{});
  const Letterhead letterhead{QStringLiteral("張大師風水工作室"),
                              QStringLiteral("02-2345-6789 master@example.com"),
                              folder_.filePath(QStringLiteral("logo.png"))};
  saveLetterhead(letterhead);
  saveSchool({3, true});
  EXPECT_EQ(savedLetterhead(), letterhead);
  EXPECT_EQ(savedSchool(), (loshu::School{3, true}));
  saveSchool({});
  EXPECT_EQ(savedSchool(), loshu::School{});
}

TEST_F(DeskSettingsTest, ASavedLeanThatIsNoSchoolsReadsAsTheDefault) {
  QSettings().setValue(QStringLiteral("school/lean_from"), 5);
  EXPECT_EQ(savedSchool().leanFrom, loshu::kWideLeanFrom);
}

}  // namespace
