#pragma once

#include <array>
#include <cstddef>

#include "Instants.h"
#include "SolarTerms.h"

// The solar terms of the calendar's years, worked out by the Sun's theory when the program is
// built: finding the month of an instant, or listing a century of terms, then costs no
// position of the Sun.
namespace loshu {

inline constexpr double kDegreesPerTerm = 15;
inline constexpr std::size_t kTermsPerYear = 24;
inline constexpr std::size_t kKeptYears = kLastSolarYear - kFirstSolarYear + 1;

// kKeptTerms[y][k] is the instant within Gregorian year kFirstSolarYear + y at which the Sun's
// apparent longitude reaches 15·k degrees (k = 0 is the spring equinox, 春分).
extern const std::array<std::array<UtcSeconds, kTermsPerYear>, kKeptYears> kKeptTerms;

}  // namespace loshu
