#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "Outputs.h"

// The command line's ways out beside the charts of kOutputs: the calendar's listings, one item
// a line, and a case's report. A new one is a row here, with its request and its writer.
enum class ListingKind { Days, SolarTerms, Report };

struct Listing {
  ListingKind kind;
  std::string_view name;  // as the command line asks for it: --days, --solar-terms, --format report
  std::array<OutputFormat, 2> formats;  // what it is written as, once each
  std::string_view extension;           // of a file that asks for it by its name; "" for none
  bool drawn;                           // drawn with Qt GUI (needs a QGuiApplication)

  bool writes(OutputFormat format) const noexcept;
  // "json or text".
  QString formatNames() const;
};

extern const std::array<Listing, 3> kListings;

const Listing& listingOf(ListingKind kind) noexcept;
