#include "LoPan.h"

#include <utility>

#include "LoShu.h"
#include "Mountains.h"

namespace {

using loshu::EntryAt;
using loshu::kYang;
using loshu::MountainEntry;
using loshu::MountainPlace;
using loshu::PlaceOfMountain;

}  // namespace

TLoPan::TLoPan(std::string mountain, int year, int cellSize, loshu::ChartOptions options, int left,
               int top)
    : TPalaces(year, cellSize, options, left, top),
      // Each record is built in its place from the table's entry: a short name, built where it
      // stays, costs a fraction of assigning one to a record built empty.
      Mountains(decltype(Mountains)::Generate([](int palace) {
        return loshu::IndexedArray<TMnt, 1, 3>::Generate([palace](int column) {
          const MountainEntry& entry = EntryAt({palace, column});
          return TMnt{std::string(entry.name), std::string(entry.polarity)};
        });
      })),
      Replacement(options.replacement),
      Turned(options.orientation) {
  Sitting = std::move(mountain);
  if (Turned != loshu::Orientation::SouthUp) {
    const int sitting = SittingPalace();
    for (TPalace& palace : Palaces) palace.Cell = loshu::CellOf(palace.PalaceNo, Turned, sitting);
    LayOut(cellSize, left, top);
  }
}

int TLoPan::PalaceOf(std::string_view name) const noexcept { return PlaceOfMountain(name).palace; }

std::string_view TLoPan::PolarityOf(std::string_view name) const noexcept {
  const MountainPlace place = PlaceOfMountain(name);
  if (place.palace == 0) return {};
  return EntryAt(place).polarity;
}

std::string_view TLoPan::CounterpartIn(std::string_view name, int palace) const noexcept {
  const MountainPlace place = PlaceOfMountain(name);
  if (place.palace == 0 || !loshu::IsPalace(palace)) return {};
  return EntryAt({palace, place.column}).name;
}

int TLoPan::ReplacementOf(std::string_view name) const noexcept {
  const MountainPlace place = PlaceOfMountain(name);
  if (place.palace == 0) return 0;
  return EntryAt(place).replacement;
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
// The deciding mountain is found once, as the sitting's counterpart, and its polarity and
// replacement star read off its own entry.
TLoPan::Start TLoPan::StartFrom(int fromPalace, bool replacement) const noexcept {
  const int s = Palaces[fromPalace].PeriodStar;
  const bool five = s == loshu::kCentre;
  const MountainPlace sitting = PlaceOfMountain(Sitting);
  const int decidingPalace = five ? fromPalace : s;
  if (sitting.palace == 0 || !loshu::IsPalace(decidingPalace)) return {s, false};
  const MountainEntry& deciding = EntryAt({decidingPalace, sitting.column});
  const bool forward = deciding.polarity == kYang;
  const int replaced = deciding.replacement;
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
