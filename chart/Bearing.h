#pragma once

#include <optional>
#include <string_view>

#include "School.h"

// A compass bearing read as the luopan reads it: the mountain it falls in, how far it lies off
// that mountain's centre line, whether it leans (兼) into the neighbour and whether it falls in
// the void (空亡) near a boundary.
namespace loshu {

// The kind of a lean (兼), by the neighbour leaned toward.
enum class Lean {
  None,           // within the school's lean (4.5° or 3°) of the centre line
  OtherTrigram,   // 出卦: the neighbour lies in another palace
  OtherPolarity,  // 陰陽差錯: same palace, other polarity
  SamePolarity,   // 同陰陽: same palace, same polarity
};

// The void (空亡): more than 6° off the centre line, within 1.5° of a boundary.
enum class Kongwang {
  None,
  Major,  // 大空亡: the boundary lies between two trigrams
  Minor,  // 小空亡: the boundary lies within one trigram
};

// "出卦", "陰陽差錯", "同陰陽"; empty for None.
std::string_view LeanName(Lean lean) noexcept;
// "大空亡", "小空亡"; empty for None.
std::string_view KongwangName(Kongwang kongwang) noexcept;

// What one bearing says. The sitting and the facing lie 180° apart, so they share the offset,
// the kind of lean and the void; the mountains leaned toward face each other too.
struct BearingReading {
  double sittingDegrees = 0;  // 0 <= b < 360
  double facingDegrees = 0;
  std::string_view mountain;        // the sitting mountain, one of kMountainsClockwise
  std::string_view facingMountain;  // the one opposite it
  // Off the mountain's centre line, + clockwise: -7.5 <= offset < 7.5 (a bearing on a boundary
  // belongs to the clockwise mountain, so lies 7.5° anticlockwise of its centre).
  double offset = 0;
  std::string_view leansTo;        // the sitting's neighbour leaned toward; empty: no 兼
  std::string_view facingLeansTo;  // the facing's; empty: no 兼
  Lean lean = Lean::None;
  // 替卦 is called for: a lean of 出卦 or 陰陽差錯, and of 同陰陽 where the school says so.
  bool replacement = false;
  Kongwang kongwang = Kongwang::None;
  School school;  // the rules the bearing was read by
};

// Whether degrees is a bearing: finite and 0 <= degrees < 360.
bool IsBearing(double degrees) noexcept;

// The reading of a sitting bearing, or of a facing bearing (its sitting lies 180° off), by the
// rules of `school`; nullopt when the degrees are not a bearing (IsBearing).
std::optional<BearingReading> ReadSittingBearing(double degrees,
                                                 const School& school = {}) noexcept;
std::optional<BearingReading> ReadFacingBearing(double degrees, const School& school = {}) noexcept;

}  // namespace loshu
