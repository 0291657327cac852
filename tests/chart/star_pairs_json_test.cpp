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
    TPalace palace(YearOfPeriod(period), 1, 1, 1, 50, period);
    ASSERT_EQ(PeriodOf(palace.Year), period);
    for (int mountain = 1; mountain <= 9; ++mountain) {
      for (int facing = 1; facing <= 9; ++facing) {
        for (int year = 1; year <= 9; ++year) {
          palace.MountainStar = mountain;
          palace.FacingStar = facing;
          palace.YearStar = year;
          std::string pairs;
          JsonWriter json(pairs);
          StarPairsValue(json, palace);
          ASSERT_EQ(pairs, PairsOneByOne(palace)) << period << mountain << facing << year;
          const std::string remedy = RemedyOf(palace);
          std::string escaped;
          JsonWriter(escaped).String(remedy);
          ASSERT_EQ(escaped, '"' + remedy + '"') << period << mountain << facing << year;
          std::string kept;
          JsonWriter keptJson(kept);
          RemedyValue(keptJson, palace);
          ASSERT_EQ(kept, remedy.empty() ? std::string("null") : escaped)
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
  constexpr int kPeriods[] = {8, 9, 8, 9, 9, 8};
  for (const int period : kPeriods) {
    TPalace palace(YearOfPeriod(period), 1, 1, 1, 50, period);
    palace.MountainStar = 8;
    palace.FacingStar = 9;
    palace.YearStar = 2;
    std::string pairs;
    JsonWriter json(pairs);
    StarPairsValue(json, palace);
    EXPECT_EQ(pairs, PairsOneByOne(palace)) << period;
    std::string remedy;
    JsonWriter remedyJson(remedy);
    RemedyValue(remedyJson, palace);
    EXPECT_EQ(remedy, '"' + RemedyOf(palace) + '"') << period;
  }
  // The two periods' words differ, or the table above could not tell them apart.
  TPalace eighth(YearOfPeriod(8), 1, 1, 1, 50, 8);
  TPalace ninth(YearOfPeriod(9), 1, 1, 1, 50, 9);
  for (TPalace* palace : {&eighth, &ninth}) {
    palace->MountainStar = 8;
    palace->FacingStar = 9;
    palace->YearStar = 2;
  }
  EXPECT_NE(PairsOneByOne(eighth), PairsOneByOne(ninth));
  EXPECT_NE(RemedyOf(eighth), RemedyOf(ninth));
}

// A palace whose stars are not all flown (0) has its pairs worded as they are, with an empty
// reading for a pair without two stars.
TEST(StarPairsJson, StarsNotFlownAreWrittenAsTheyAre) {
  TPalace palace(113, 1, 1, 1, 50, 9);
  palace.MountainStar = 0;
  palace.FacingStar = 0;
  palace.YearStar = 5;
  std::string pairs;
  JsonWriter json(pairs);
  StarPairsValue(json, palace);
  EXPECT_EQ(pairs, R"([{"of":"mountain-facing","stars":[0,0],"name":null,"reading":""},)"
                   R"({"of":"facing-year","stars":[0,5],"name":null,"reading":""},)"
                   R"({"of":"mountain-year","stars":[0,5],"name":null,"reading":""}])");
  // The year's 5 still calls for its remedy.
  std::string remedy;
  JsonWriter remedyJson(remedy);
  RemedyValue(remedyJson, palace);
  ASSERT_FALSE(RemedyOf(palace).empty());
  EXPECT_EQ(remedy, '"' + RemedyOf(palace) + '"');
}

}  // namespace
