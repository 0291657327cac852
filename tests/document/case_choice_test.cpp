#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <ostream>
#include <string>

#include "CaseChoice.h"
#include "ClientCase.h"
#include "Instants.h"

namespace {

// 立春 2024 fell at 2024-02-04 08:27 UTC and started period 9; 立春 2026 at 2026-02-03
// 20:01:58 UTC, 04:01:58 on 4 February in Taipei.
const QTimeZone kTaipei("Asia/Taipei");

ClientCase caseFacing(double degrees) {
  ClientCase clientCase;
  clientCase.orientation = FacingBearing{degrees};
  return clientCase;
}

ClientCase caseSitting(const char* mountain) {
  ClientCase clientCase;
  clientCase.orientation = SittingMountain{QString::fromUtf8(mountain)};
  return clientCase;
}

QDateTime taipei(int year, int month, int day, int hour = 12) {
  return QDateTime(QDate(year, month, day), QTime(hour, 0), kTaipei);
}

// Facing 202.4° sits at 22.4°: 癸, leaning 7.4° into 丑 of the next trigram (出卦), which calls
// for 替卦.
TEST(CaseChoice, TakesTheSittingAndReplacementOfTheFacingBearing) {
  const loshu::ChartChoice choice = choiceOf(caseFacing(202.4), taipei(2026, 6, 1), kTaipei);
  EXPECT_EQ(choice.sitting, "癸");
  ASSERT_TRUE(choice.bearing.has_value());
  EXPECT_DOUBLE_EQ(choice.bearing->facingDegrees, 202.4);
  EXPECT_TRUE(choice.options.replacement);
  EXPECT_EQ(choice.options.period, 0);
}

TEST(CaseChoice, TakesTheSittingMountainWithoutABearing) {
  const loshu::ChartChoice choice = choiceOf(caseSitting("子"), taipei(2026, 6, 1), kTaipei);
  EXPECT_EQ(choice.sitting, "子");
  EXPECT_FALSE(choice.bearing.has_value());
  EXPECT_FALSE(choice.options.replacement);
}

// Four hours before and eight after 立春 2026 in Taipei: flying years 2025 and 2026.
TEST(CaseChoice, LooksAtTheFlyingYearOfNow) {
  const QDateTime before = taipei(2026, 2, 4, 0);
  const QDateTime after = taipei(2026, 2, 4, 12);
  EXPECT_EQ(choiceOf(caseSitting("子"), before, kTaipei).year, 114);
  const loshu::ChartChoice choice = choiceOf(caseSitting("子"), after, kTaipei);
  EXPECT_EQ(choice.year, 115);
  EXPECT_EQ(choice.moment, after.toSecsSinceEpoch());
}

// 4 February 2024 begins ten hours before 立春 (08:27 UTC) on Kiritimati (UTC+14) and three
// hours after it on Pago Pago (UTC−11): the same date is a period-8 building in one and a
// period-9 building in the other.
TEST(CaseChoice, TakesTheBuildingsPeriodAtLocalMidnightOfItsDate) {
  ClientCase clientCase = caseSitting("子");
  clientCase.built = QDate(2024, 2, 4);
  const QDateTime now = taipei(2026, 6, 1);
  const QTimeZone kiritimati("Pacific/Kiritimati");
  const QTimeZone pagoPago("Pacific/Pago_Pago");
  ASSERT_TRUE(kiritimati.isValid() && pagoPago.isValid());
  const loshu::ChartChoice east = choiceOf(clientCase, now, kiritimati);
  EXPECT_EQ(east.options.period, 8);
  EXPECT_EQ(east.built, loshu::UtcMidnight({2024, 2, 3}) + 10 * 3600);
  EXPECT_EQ(choiceOf(clientCase, now, pagoPago).options.period, 9);

  clientCase.built = QDate(2005, 6, 1);
  EXPECT_EQ(choiceOf(clientCase, now, kTaipei).options.period, 8);
}

// 1 January 1900 begins before the calendar's first instant east of Greenwich; it lies in
// flying year 1899, period 2 (1884 to 1904).
TEST(CaseChoice, TakesThePeriodOfTheFirstDayOfTheCalendarInAnyZone) {
  ClientCase clientCase = caseSitting("子");
  clientCase.built = QDate(1900, 1, 1);
  EXPECT_EQ(choiceOf(clientCase, taipei(2026, 6, 1), kTaipei).options.period, 2);
}

TEST(CaseChoice, TakesTheNatalPeriodOrTheYearsOwn) {
  ClientCase clientCase = caseSitting("子");
  clientCase.built = NatalPeriod{3};
  const loshu::ChartChoice natal = choiceOf(clientCase, taipei(2026, 6, 1), kTaipei);
  EXPECT_EQ(natal.options.period, 3);
  EXPECT_FALSE(natal.built.has_value());
  clientCase.built = std::monostate{};
  EXPECT_EQ(choiceOf(clientCase, taipei(2026, 6, 1), kTaipei).options.period, 0);
}

struct ReplacementCase {
  double facing;               // a bearing, or < 0 for sitting 子
  std::optional<bool> byHand;  // the case's replacement
  bool expected;
};

void PrintTo(const ReplacementCase& c, std::ostream* os) {
  *os << c.facing << "° " << (c.byHand ? (*c.byHand ? "true" : "false") : "null");
}

class ReplacementByHand : public testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementByHand, OverridesWhatTheBearingCallsFor) {
  const ReplacementCase& c = GetParam();
  ClientCase clientCase = c.facing < 0 ? caseSitting("子") : caseFacing(c.facing);
  clientCase.replacement = c.byHand;
  EXPECT_EQ(choiceOf(clientCase, taipei(2026, 6, 1), kTaipei).options.replacement, c.expected);
}

// 202.4° calls for 替卦 (出卦); 187.2° does not (it leans into 丁 of its own trigram and polarity).
INSTANTIATE_TEST_SUITE_P(Cases, ReplacementByHand,
                         testing::Values(ReplacementCase{202.4, std::nullopt, true},
                                         ReplacementCase{202.4, false, false},
                                         ReplacementCase{187.2, std::nullopt, false},
                                         ReplacementCase{187.2, true, true},
                                         ReplacementCase{-1, std::nullopt, false},
                                         ReplacementCase{-1, true, true}));

// A building recorded into a case comes back from it as it was, and the rest of the case stays.
TEST(RecordBuilding, RecordsTheBearingDateAndReplacementAndKeepsTheRest) {
  ClientCase original = caseFacing(202.4);
  original.built = QDate(2005, 6, 1);
  original.replacement = false;
  const loshu::BuildingInputs building = buildingOf(original, kTaipei);
  ClientCase edited = caseSitting("午");
  edited.client = QStringLiteral("王小明");
  edited.notes = QStringLiteral("大門在東南");
  recordBuilding(edited, building, kTaipei);
  EXPECT_EQ(edited.orientation, original.orientation);
  EXPECT_EQ(edited.built, original.built);
  EXPECT_EQ(edited.replacement, std::optional<bool>(false));
  EXPECT_EQ(edited.client, QStringLiteral("王小明"));
  EXPECT_EQ(edited.notes, QStringLiteral("大門在東南"));
}

TEST(RecordBuilding, RecordsAMountainAPeriodOrNeither) {
  ClientCase clientCase = caseFacing(187.2);
  clientCase.built = QDate(2005, 6, 1);
  loshu::BuildingInputs building;
  building.sitting = "艮";
  building.period = 7;
  recordBuilding(clientCase, building, kTaipei);
  EXPECT_EQ(clientCase.orientation, (decltype(clientCase.orientation){SittingMountain{"艮"}}));
  EXPECT_EQ(clientCase.built, (decltype(clientCase.built){NatalPeriod{7}}));
  EXPECT_FALSE(clientCase.replacement.has_value());

  building.period = 0;
  recordBuilding(clientCase, building, kTaipei);
  EXPECT_EQ(clientCase.built, (decltype(clientCase.built){std::monostate{}}));
}

// A bearing with 替卦 left to it is recorded as following the bearing (null), not as a hand's.
TEST(RecordBuilding, LeavesTheReplacementToTheBearingUnlessAHandSetIt) {
  loshu::BuildingInputs building;
  building.bearing = loshu::ReadFacingBearing(202.4);
  ClientCase clientCase;
  recordBuilding(clientCase, building, kTaipei);
  EXPECT_EQ(clientCase.orientation, (decltype(clientCase.orientation){FacingBearing{202.4}}));
  EXPECT_FALSE(clientCase.replacement.has_value());
  EXPECT_TRUE(choiceOf(clientCase, taipei(2026, 6, 1), kTaipei).options.replacement);
}

}  // namespace
