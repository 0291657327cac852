#include "Timeliness.h"

#include <array>
#include <cstddef>

#include "LoShu.h"

namespace loshu {
namespace {

// By how far the star comes after the period round the cycle of nine: 0 is the period itself,
// 8 the star just before it.
constexpr std::array<std::string_view, 9> kByDistance{"旺", "生", "生", "死", "死",
                                                      "死", "死", "死", "退"};

}  // namespace

std::string_view TimelinessOf(int star, int period) noexcept {
  if (!IsStar(star) || !IsStar(period)) return {};
  return kByDistance[static_cast<std::size_t>(Star(star - period + 1) - 1)];
}

int YearPeriodOf(const TPalaces& chart) noexcept { return PeriodOf(chart.Palaces[kCentre].Year); }

Timely TimelyIn(const TPalace& palace, int period) noexcept {
  return {TimelinessOf(palace.MountainStar, period), TimelinessOf(palace.FacingStar, period)};
}

Timely TimelyOf(const TPalace& palace) noexcept { return TimelyIn(palace, PeriodOf(palace.Year)); }

}  // namespace loshu
