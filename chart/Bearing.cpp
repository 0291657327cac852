#include "Bearing.h"

#include <cmath>
#include <cstddef>

#include "Mountains.h"

namespace loshu {
namespace {

constexpr double kMountainWidth = 15;
constexpr double kKongwangFrom = 6;  // 空亡: the outer 1.5°
constexpr int kMountainCount = 24;
constexpr int kNorthIndex = 1;  // "子" in kMountainsClockwise, centred on 0°

struct Facts {
  int palace = 0;
  std::string_view polarity;
};

// The palace and polarity of a mountain, from the chart's own table.
constexpr Facts FactsOf(std::string_view name) noexcept {
  const MountainPlace place = PlaceOfMountain(name);
  if (place.palace == 0) return {};
  return {place.palace, EntryAt(place).polarity};
}

constexpr std::string_view MountainAt(int index) noexcept {
  return kMountainsClockwise[static_cast<std::size_t>((index % kMountainCount + kMountainCount) %
                                                      kMountainCount)];
}

// The lower boundary (anticlockwise edge) of the k-th mountain counted clockwise from "子";
// multiples of 7.5 are exact in binary, so comparisons against them are exact too.
constexpr double LowerEdge(int k) noexcept { return k * kMountainWidth - kMountainWidth / 2; }

struct Place {
  int index = 0;  // in kMountainsClockwise
  double offset = 0;
};

// The mountain holding a bearing, and the offset from its centre line. The first guess by
// division can round across a boundary for a bearing within an ulp of it, so it is checked
// against the exact edges; the subtraction for the offset is then exact as well.
Place Locate(double degrees) noexcept {
  int k = static_cast<int>(std::floor((degrees + kMountainWidth / 2) / kMountainWidth));
  if (degrees < LowerEdge(k)) --k;
  if (degrees >= LowerEdge(k + 1)) ++k;
  return {kNorthIndex + k, degrees - k * kMountainWidth};
}

BearingReading Read(double degrees, bool facing, const School& school) noexcept {
  const Place place = Locate(degrees);
  const int sitting = facing ? place.index + kMountainCount / 2 : place.index;
  BearingReading reading;
  // A bearing just under 180° can round up to 360° on the way round, which is 0°.
  double opposite = degrees >= 180 ? degrees - 180 : degrees + 180;
  if (opposite >= 360) opposite = 0;
  reading.sittingDegrees = facing ? opposite : degrees;
  reading.facingDegrees = facing ? degrees : opposite;
  reading.mountain = MountainAt(sitting);
  reading.facingMountain = MountainAt(sitting + kMountainCount / 2);
  reading.offset = place.offset;
  reading.school = school;

  const double off = std::fabs(place.offset);
  if (off <= school.leanFrom) return reading;
  const int side = place.offset > 0 ? 1 : -1;
  reading.leansTo = MountainAt(sitting + side);
  reading.facingLeansTo = MountainAt(sitting + side + kMountainCount / 2);
  const Facts own = FactsOf(reading.mountain);
  const Facts neighbour = FactsOf(reading.leansTo);
  const bool otherTrigram = own.palace != neighbour.palace;
  reading.lean = otherTrigram                         ? Lean::OtherTrigram
                 : own.polarity != neighbour.polarity ? Lean::OtherPolarity
                                                      : Lean::SamePolarity;
  reading.replacement = reading.lean != Lean::SamePolarity || school.samePolarityReplacement;
  if (off > kKongwangFrom) reading.kongwang = otherTrigram ? Kongwang::Major : Kongwang::Minor;
  return reading;
}

}  // namespace

std::string_view LeanName(Lean lean) noexcept {
  switch (lean) {
    case Lean::OtherTrigram:
      return "出卦";
    case Lean::OtherPolarity:
      return "陰陽差錯";
    case Lean::SamePolarity:
      return "同陰陽";
    case Lean::None:
      break;
  }
  return {};
}

std::string_view KongwangName(Kongwang kongwang) noexcept {
  switch (kongwang) {
    case Kongwang::Major:
      return "大空亡";
    case Kongwang::Minor:
      return "小空亡";
    case Kongwang::None:
      break;
  }
  return {};
}

bool IsBearing(double degrees) noexcept {
  return std::isfinite(degrees) && degrees >= 0 && degrees < 360;
}

std::optional<BearingReading> ReadSittingBearing(double degrees, const School& school) noexcept {
  if (!IsBearing(degrees)) return std::nullopt;
  return Read(degrees, false, school);
}

std::optional<BearingReading> ReadFacingBearing(double degrees, const School& school) noexcept {
  if (!IsBearing(degrees)) return std::nullopt;
  return Read(degrees, true, school);
}

}  // namespace loshu
