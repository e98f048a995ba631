#pragma once

#include "table_file.h"
#include "table_identifier.h"

#include <optional>
#include <vector>

namespace tamrik {

// The reading that the #define'd names of a table's elements give: after the start they share
// (SEG_), each name says its segment (A-G, H, DP or DOT for the point, any letter case) and its
// value is the one bit that drives it. None when a segment A-G is missing, a value is not one
// bit, or two names share a bit: then the table is read from its values like any other.
std::optional<Reading> namesReading(const std::vector<DefinedName>& names);

} // namespace tamrik
