#include "StarPairsJson.h"

#include <array>
#include <cstddef>
#include <string>

#include "LoShu.h"
#include "PeriodTexts.h"
#include "StarPairs.h"

namespace loshu {
namespace {

// {"of":…,"stars":[…],"name":…,"reading":…}, the reading already written as JSON.
void PairObject(JsonWriter& json, std::string_view of, int first, int second,
                std::string_view reading) {
  json.BeginObject().Key("of").String(of).Key("stars").BeginArray();
  json.Int(first).Int(second).EndArray().Key("name");
  if (const std::string_view name = PairName(first, second); name.empty()) {
    json.Null();
  } else {
    json.String(name);
  }
  json.Key("reading").Encoded(reading).EndObject();
}

std::size_t StarsIndex(int first, int second) noexcept {
  return static_cast<std::size_t>(first - 1) * 9 + static_cast<std::size_t>(second - 1);
}

bool AllStars(const TPalace& palace, int period) noexcept {
  return IsStar(palace.MountainStar) && IsStar(palace.FacingStar) && IsStar(palace.YearStar) &&
         IsStar(period);
}

}  // namespace

void StarPairsValue(JsonWriter& json, const TPalace& palace) {
  const int period = PeriodOf(palace.Year);  // the pairs are judged in the year's period
  json.BeginArray();
  if (AllStars(palace, period)) {
    // Each place of a pair among the three, and its two stars; under them, the reading of the
    // two stars, which the three places share (each thread its own: no look-up waits on a lock).
    thread_local PeriodTexts<3 * 81> pairs;
    thread_local PeriodTexts<81> readings;
    for (std::size_t kind = 0; kind < kPalacePairs.size(); ++kind) {
      const PalacePair& pair = kPalacePairs[kind];
      const int first = palace.*pair.first;
      const int second = palace.*pair.second;
      const std::size_t stars = StarsIndex(first, second);
      json.Encoded(pairs.Text(period, kind * 81 + stars, [&](JsonWriter& object) {
        PairObject(object, pair.of, first, second,
                   readings.Text(period, stars, [&](JsonWriter& reading) {
                     reading.String(PairReading(first, second, period));
                   }));
      }));
    }
  } else {
    for (const PalacePair& pair : kPalacePairs) {
      const int first = palace.*pair.first;
      const int second = palace.*pair.second;
      std::string reading;
      JsonWriter(reading).String(PairReading(first, second, period));
      PairObject(json, pair.of, first, second, reading);
    }
  }
  json.EndArray();
}

void RemedyValue(JsonWriter& json, const TPalace& palace) {
  const int period = PeriodOf(palace.Year);
  if (AllStars(palace, period)) {
    // The palace's mountain and facing stars, and its year star where that calls for a remedy
    // (0 for the others, which all leave the remedy as it is).
    thread_local PeriodTexts<81 * 10> remedies;
    const int yearStar = YearStarCallsForRemedy(palace.YearStar) ? palace.YearStar : 0;
    const std::size_t index = StarsIndex(palace.MountainStar, palace.FacingStar) * 10 +
                              static_cast<std::size_t>(yearStar);
    json.Encoded(remedies.Text(period, index, [&palace](JsonWriter& remedy) {
      remedy.PlainStringOrNull([&palace](std::string& out) { AppendRemedy(out, palace); });
    }));
  } else {
    json.PlainStringOrNull([&palace](std::string& out) { AppendRemedy(out, palace); });
  }
}

}  // namespace loshu
