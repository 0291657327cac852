#include "LoPan.h"

#include <array>
#include <cstddef>
#include <utility>

#include "LoShu.h"
#include "Mountains.h"

namespace {

using loshu::kMountains;
using loshu::kYang;
using loshu::MountainEntry;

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

int TLoPan::ReplacementOf(std::string_view name) const noexcept {
  const Place place = Find(name);
  if (place.palace == 0) return 0;
  return kMountains[static_cast<std::size_t>(place.palace - 1)]
                   [static_cast<std::size_t>(place.column - 1)]
                       .replacement;
}

int TLoPan::SittingPalace() const noexcept {
  const int palace = PalaceOf(Sitting);
  return palace == loshu::kCentre ? 0 : palace;
}

std::string_view TLoPan::FacingMountain() const noexcept {
  const int sitting = SittingPalace();
  if (sitting == 0) return {};
  return CounterpartIn(Sitting, loshu::Opposite(sitting));
}

// A flight starts from the period star s of one outer palace: s goes to the centre, and the
// mountain that stands in palace s (in the sitting mountain's column) decides the direction,
// forward when it is yang. When s is 5 there is no palace s beyond the centre, so the mountain
// of the starting palace itself decides. The replacement chart sends that deciding mountain's
// replacement star to the centre instead of s, in the same direction; a 5 stays as it is.
TLoPan::Start TLoPan::StartFrom(int fromPalace, bool replacement) const noexcept {
  const int s = Palaces[fromPalace].PeriodStar;
  const bool five = s == loshu::kCentre;
  const std::string_view deciding = CounterpartIn(Sitting, five ? fromPalace : s);
  const bool forward = PolarityOf(deciding) == kYang;
  const int replaced = ReplacementOf(deciding);
  return {replacement && !five && replaced != 0 ? replaced : s, forward};
}

int TLoPan::Start::StarIn(int palaceNo) const noexcept {
  return forward ? loshu::FlyForward(centre, palaceNo) : loshu::FlyBackward(centre, palaceNo);
}

void TLoPan::Fly(int fromPalace, int TPalace::*star) noexcept {
  const Start start = StartFrom(fromPalace, Replacement);
  for (TPalace& palace : Palaces) palace.*star = start.StarIn(palace.PalaceNo);
}

// A building sits in one of the eight outer palaces; a name that is none of the 24 mountains
// (the centre's empty name among them) has no sitting palace, and its stars stay 0.
void TLoPan::FlyMountainStars() noexcept {
  const int sitting = SittingPalace();
  if (sitting == 0) return;
  Fly(sitting, &TPalace::MountainStar);
}

// The facing palace is opposite the sitting one; the deciding mountain is still looked up in
// the sitting mountain's column, which is the facing mountain's column too.
void TLoPan::FlyFacingStars() noexcept {
  const int sitting = SittingPalace();
  if (sitting == 0) return;
  Fly(loshu::Opposite(sitting), &TPalace::FacingStar);
}

// A plate's flight differs from the ordinary one only by its centre star, so the two charts
// agree when both plates keep theirs.
bool TLoPan::SameStarsAsOrdinary() const noexcept {
  const int sitting = SittingPalace();
  if (!Replacement || sitting == 0) return true;
  for (const int from : {sitting, loshu::Opposite(sitting)}) {
    if (StartFrom(from, true).centre != StartFrom(from, false).centre) return false;
  }
  return true;
}
