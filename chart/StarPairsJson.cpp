#include "StarPairsJson.h"

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "LoShu.h"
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

std::string ReadingJson(int first, int second, int period) {
  std::string reading;
  JsonWriter(reading).String(PairReading(first, second, period));
  return reading;
}

// Every pair of a palace, by its place among the three, its stars 1 to 9 and the period 1 to 9
// it is judged in, as JSON objects.
class StarPairsTable {
 public:
  StarPairsTable() {
    for (int period = 1; period <= 9; ++period) {
      for (int first = 1; first <= 9; ++first) {
        for (int second = 1; second <= 9; ++second) {
          const std::string reading = ReadingJson(first, second, period);
          for (std::size_t kind = 0; kind < kPalacePairs.size(); ++kind) {
            JsonWriter json(texts_[IndexOf(kind, first, second, period)]);
            PairObject(json, kPalacePairs[kind].of, first, second, reading);
          }
        }
      }
    }
  }

  std::string_view Of(std::size_t kind, int first, int second, int period) const noexcept {
    return texts_[IndexOf(kind, first, second, period)];
  }

 private:
  static std::size_t IndexOf(std::size_t kind, int first, int second, int period) noexcept {
    return ((kind * 9 + static_cast<std::size_t>(period - 1)) * 9 +
            static_cast<std::size_t>(first - 1)) *
               9 +
           static_cast<std::size_t>(second - 1);
  }

  std::array<std::string, 3 * 729> texts_;
};

// Every palace's remedy (AppendRemedy) as a JSON value, a string or null, by the period and
// the palace's mountain, facing and year stars 1 to 9: 6,561 different ones, each written the
// first time it is asked for, a period's room made when the first of its palaces comes.
class RemedyMemo {
 public:
  std::string_view Of(int period, int mountain, int facing, int year) {
    const auto p = static_cast<std::size_t>(period - 1);
    std::call_once(periodMade_[p], [&] { periods_[p] = std::make_unique<Period>(); });
    Period& made = *periods_[p];
    const std::size_t i =
        (static_cast<std::size_t>(mountain - 1) * 9 + static_cast<std::size_t>(facing - 1)) * 9 +
        static_cast<std::size_t>(year - 1);
    std::call_once(made.made[i], [&] {
      JsonWriter(made.texts[i]).PlainStringOrNull([&](std::string& out) {
        AppendRemedy(out, period, mountain, facing, year);
      });
    });
    return made.texts[i];
  }

 private:
  struct Period {
    std::array<std::once_flag, 729> made;
    std::array<std::string, 729> texts;
  };
  std::array<std::once_flag, 9> periodMade_;
  std::array<std::unique_ptr<Period>, 9> periods_;
};

bool AllStars(const TPalace& palace, int period) noexcept {
  return IsStar(palace.MountainStar) && IsStar(palace.FacingStar) && IsStar(palace.YearStar) &&
         IsStar(period);
}

}  // namespace

void StarPairsValue(JsonWriter& json, const TPalace& palace) {
  const int period = PeriodOf(palace.Year);  // the pairs are judged in the year's period
  json.BeginArray();
  if (AllStars(palace, period)) {
    static const StarPairsTable pairs;  // constant once made
    for (std::size_t kind = 0; kind < kPalacePairs.size(); ++kind) {
      const PalacePair& pair = kPalacePairs[kind];
      json.Encoded(pairs.Of(kind, palace.*pair.first, palace.*pair.second, period));
    }
  } else {
    for (const PalacePair& pair : kPalacePairs) {
      const int first = palace.*pair.first;
      const int second = palace.*pair.second;
      PairObject(json, pair.of, first, second, ReadingJson(first, second, period));
    }
  }
  json.EndArray();
}

void RemedyValue(JsonWriter& json, const TPalace& palace) {
  const int period = PeriodOf(palace.Year);
  if (AllStars(palace, period)) {
    static RemedyMemo remedies;  // the same texts whichever line asks, written once
    json.Encoded(remedies.Of(period, palace.MountainStar, palace.FacingStar, palace.YearStar));
  } else {
    json.PlainStringOrNull([&palace](std::string& out) { AppendRemedy(out, palace); });
  }
}

}  // namespace loshu
