#include "LoPan.h"

#include <array>
#include <utility>

#include "LoShu.h"

namespace {

constexpr std::string_view kYang = "陽";
constexpr std::string_view kYin = "陰";

struct MountainEntry {
  std::string_view name;
  std::string_view polarity;
};

// The 24 mountains by palace 1 to 9 and column 1 to 3. Within a palace they run clockwise, and
// a mountain and the one opposite it on the compass share a column ("壬" and "丙", "子" and
// "午"), which the flights rely on.
constexpr std::array<std::array<MountainEntry, 3>, 9> kMountains{{
    {{{"壬", kYang}, {"子", kYin}, {"癸", kYin}}},
    {{{"未", kYin}, {"坤", kYang}, {"申", kYang}}},
    {{{"甲", kYang}, {"卯", kYin}, {"乙", kYin}}},
    {{{"辰", kYin}, {"巽", kYang}, {"巳", kYang}}},
    {{{"", ""}, {"", ""}, {"", ""}}},
    {{{"戌", kYin}, {"乾", kYang}, {"亥", kYang}}},
    {{{"庚", kYang}, {"酉", kYin}, {"辛", kYin}}},
    {{{"丑", kYin}, {"艮", kYang}, {"寅", kYang}}},
    {{{"丙", kYang}, {"午", kYin}, {"丁", kYin}}},
}};

}  // namespace

TLoPan::TLoPan(std::string mountain, int year, int cellSize, loshu::ChartSurface& canvas,
               loshu::ChartOptions options, int left, int top)
    : TPalaces(year, cellSize, canvas, options, left, top), Replacement(options.replacement) {
  for (int palace = 1; palace <= 9; ++palace) {
    for (int column = 1; column <= 3; ++column) {
      const MountainEntry& entry = kMountains[palace - 1][column - 1];
      Mountains[palace][column] = TMnt{std::string(entry.name), std::string(entry.polarity)};
    }
  }
  Sitting = std::move(mountain);
}

// Scans palace 1 to 9, column 1 to 3, and stops at the first match; the centre's empty names
// make an empty name match palace 5.
TLoPan::Place TLoPan::Find(std::string_view name) const noexcept {
  for (int palace = 1; palace <= 9; ++palace) {
    for (int column = 1; column <= 3; ++column) {
      if (Mountains[palace][column].Name == name) return {palace, column};
    }
  }
  return {};
}

int TLoPan::PalaceOf(std::string_view name) const noexcept { return Find(name).palace; }

std::string_view TLoPan::PolarityOf(std::string_view name) const noexcept {
  const Place place = Find(name);
  if (place.palace == 0) return {};
  return Mountains[place.palace][place.column].Polarity;
}

std::string_view TLoPan::CounterpartIn(std::string_view name, int palace) const noexcept {
  const Place place = Find(name);
  if (place.palace == 0 || !loshu::IsPalace(palace)) return {};
  return Mountains[palace][place.column].Name;
}

// A flight starts from the period star s of one outer palace: s goes to the centre, and the
// mountain that stands in palace s (in the sitting mountain's column) decides the direction,
// forward when it is yang. When s is 5 there is no palace s beyond the centre, so the mountain
// of the starting palace itself decides.
void TLoPan::Fly(int fromPalace, int TPalace::*star) noexcept {
  const int s = Palaces[fromPalace].PeriodStar;
  const int decidingPalace = s == loshu::kCentre ? fromPalace : s;
  const bool forward = PolarityOf(CounterpartIn(Sitting, decidingPalace)) == kYang;
  for (TPalace& palace : Palaces) {
    palace.*star =
        forward ? loshu::FlyForward(s, palace.PalaceNo) : loshu::FlyBackward(s, palace.PalaceNo);
  }
}

// A building sits in one of the eight outer palaces; a name that is none of the 24 mountains
// (the centre's empty name among them) has no sitting palace, and its stars stay 0.
void TLoPan::FlyMountainStars() noexcept {
  const int sitting = PalaceOf(Sitting);
  if (sitting == 0 || sitting == loshu::kCentre) return;
  Fly(sitting, &TPalace::MountainStar);
}

// The facing palace is opposite the sitting one; the deciding mountain is still looked up in
// the sitting mountain's column, which is the facing mountain's column too.
void TLoPan::FlyFacingStars() noexcept {
  const int sitting = PalaceOf(Sitting);
  if (sitting == 0 || sitting == loshu::kCentre) return;
  Fly(loshu::Opposite(sitting), &TPalace::FacingStar);
}
