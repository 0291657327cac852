#include "StarPairsJson.h"

#include <gtest/gtest.h>

#include <string>

#include "JsonWriter.h"
#include "StarPairs.h"
#include "UNPalace.h"

namespace {

using namespace loshu;

// A ROC year of each period: period 4 began in ROC 13 (1924), and each lasts twenty years.
int YearOfPeriod(int period) { return 13 + 20 * (period - 4); }

// A palace of these stars (0 for one not flown) in a year of the period.
TPalace PalaceOf(int period, int mountain, int facing, int year) {
  TPalace palace(YearOfPeriod(period), 1, 1, 1, 50, period);
  palace.MountainStar = mountain;
  palace.FacingStar = facing;
  palace.YearStar = year;
  return palace;
}

// What a writer of a palace's value (StarPairsValue, RemedyValue) writes.
std::string Written(void (*value)(JsonWriter&, const TPalace&), const TPalace& palace) {
  std::string out;
  JsonWriter json(out);
  value(json, palace);
  return out;
}

// The pairs as the line held them before they were kept written: each pair's fields one by
// one, its reading escaped as it is worded.
std::string PairsOneByOne(const TPalace& palace) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray();
  for (const StarPair& pair : StarPairsOf(palace)) {
    json.BeginObject().Key("of").String(pair.of).Key("stars").BeginArray();
    json.Int(pair.first).Int(pair.second).EndArray().Key("name");
    if (pair.name.empty()) {
      json.Null();
    } else {
      json.String(pair.name);
    }
    json.Key("reading").String(pair.reading).EndObject();
  }
  json.EndArray();
  return out;
}

// Every meeting of a palace's three stars in every period, the nine periods' years from ROC
// -47 to 113: the pairs kept written are the pairs worded one by one, and the remedy, which
// the line writes without escaping, has nothing JSON would escape and is kept written as it
// is worded, null when there is none.
TEST(StarPairsJson, EveryPairAndRemedyAsWordedOneByOne) {
  for (int period = 1; period <= 9; ++period) {
    ASSERT_EQ(PeriodOf(YearOfPeriod(period)), period);
    for (int mountain = 1; mountain <= 9; ++mountain) {
      for (int facing = 1; facing <= 9; ++facing) {
        for (int year = 1; year <= 9; ++year) {
          const TPalace palace = PalaceOf(period, mountain, facing, year);
          ASSERT_EQ(Written(StarPairsValue, palace), PairsOneByOne(palace))
              << period << mountain << facing << year;
          const std::string remedy = RemedyOf(palace);
          std::string escaped;
          JsonWriter(escaped).String(remedy);
          ASSERT_EQ(escaped, '"' + remedy + '"') << period << mountain << facing << year;
          ASSERT_EQ(Written(RemedyValue, palace), remedy.empty() ? std::string("null") : escaped)
              << period << mountain << facing << year;
        }
      }
    }
  }
}

// Lines that go back and forth between periods, as the window does when a year of another
// period is chosen: each line has its own period's words (the stars' timeliness and their
// remedies differ between 8 and 9), never the texts kept for the period before.
TEST(StarPairsJson, PeriodsInTurnKeepTheirOwnWords) {
  ASSERT_NE(PairsOneByOne(PalaceOf(8, 8, 9, 2)), PairsOneByOne(PalaceOf(9, 8, 9, 2)));
  ASSERT_NE(RemedyOf(PalaceOf(8, 8, 9, 2)), RemedyOf(PalaceOf(9, 8, 9, 2)));
  for (const int period : {8, 9, 8, 9, 9, 8}) {
    const TPalace palace = PalaceOf(period, 8, 9, 2);
    EXPECT_EQ(Written(StarPairsValue, palace), PairsOneByOne(palace)) << period;
    EXPECT_EQ(Written(RemedyValue, palace), '"' + RemedyOf(palace) + '"') << period;
  }
}

// A palace whose stars are not all flown (0) has its pairs worded as they are, with an empty
// reading for a pair without two stars.
TEST(StarPairsJson, StarsNotFlownAreWrittenAsTheyAre) {
  const TPalace palace = PalaceOf(9, 0, 0, 5);
  EXPECT_EQ(Written(StarPairsValue, palace),
            R"([{"of":"mountain-facing","stars":[0,0],"name":null,"reading":""},)"
            R"({"of":"facing-year","stars":[0,5],"name":null,"reading":""},)"
            R"({"of":"mountain-year","stars":[0,5],"name":null,"reading":""}])");
  // The year's 5 still calls for its remedy.
  ASSERT_FALSE(RemedyOf(palace).empty());
  EXPECT_EQ(Written(RemedyValue, palace), '"' + RemedyOf(palace) + '"');
}

}  // namespace
