#pragma once

#include "JsonWriter.h"
#include "UNPalace.h"

namespace loshu {

// Writes a palace's three star pairs (StarPairsOf) as the JSON array its line holds:
// [{"of":"mountain-facing","stars":[2,5],"name":"二五交加","reading":"…"},…], name null where
// the pair has none. A line holds 27 pairs and scripts ask for thousands of lines, while the
// stars and the year's period make only 2,187 different pairs: each is written and escaped
// once, the first time any is asked for, and copied whole after that.
void StarPairsValue(JsonWriter& json, const TPalace& palace);

// Writes a palace's remedy (AppendRemedy) as its line's "remedy" value, a string or null. A
// period's palaces have 729 different remedies at most: each is written once, the first time
// any line asks for it, and copied whole after that.
void RemedyValue(JsonWriter& json, const TPalace& palace);

}  // namespace loshu
