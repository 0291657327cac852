#include "Listings.h"

#include <algorithm>

#include "Alternatives.h"
#include "Utf8.h"

// The report is written from a case rather than from a series of charts, and the window's save
// dialog, which offers kOutputs for the chart on screen, has no case to make it from: so it is
// a row here, one A4 PDF, which a .pdf output of a case asks for.
const std::array<Listing, 3> kListings{{
    {ListingKind::Days, "days", {OutputFormat::Json, OutputFormat::Text}, "", false},
    {ListingKind::SolarTerms, "solar-terms", {OutputFormat::Json, OutputFormat::Text}, "", false},
    {ListingKind::Report, "report", {OutputFormat::Pdf, OutputFormat::Pdf}, "pdf", true},
}};

bool Listing::writes(OutputFormat format) const noexcept {
  return std::find(formats.begin(), formats.end(), format) != formats.end();
}

QString Listing::formatNames() const {
  const QString first = fromUtf8(outputOf(formats.front()).name);
  if (formats.back() == formats.front()) return first;
  return alternatives({first, fromUtf8(outputOf(formats.back()).name)});
}

const Listing& listingOf(ListingKind kind) noexcept {
  return *std::find_if(kListings.begin(), kListings.end(),
                       [kind](const Listing& listing) { return listing.kind == kind; });
}
