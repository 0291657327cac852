#pragma once

#include "JsonWriter.h"
#include "UNPalace.h"

namespace loshu {

// Writes a palace's three star pairs (StarPairsOf) as the JSON array its line holds:
// [{"of":"mountain-facing","stars":[2,5],"name":"二五交加","reading":"…"},…], name null where
// the pair has none. A line holds 27 pairs and scripts ask for thousands of lines, while a
// period's stars make only 243 different pairs: each is written and escaped the first time a
// line of its period asks for it, and copied whole while the lines stay in that period.
void StarPairsValue(JsonWriter& json, const TPalace& palace);

// Writes a palace's remedy (AppendRemedy) as its line's "remedy" value, a string or null. A
// period's palaces have 243 different remedies at most (each pair of mountain and facing stars
// with a year star of 2, of 5 or of any other): each is written the first time a line of its
// period asks for it, and copied whole while the lines stay in that period.
void RemedyValue(JsonWriter& json, const TPalace& palace);

}  // namespace loshu
