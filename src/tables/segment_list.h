#pragma once

#include "display_kind.h"
#include "parsed.h"
#include "segment_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// Segment names of a fourteen- or sixteen-segment display in text order, as places in its
// segmentNames: names separated by spaces or commas, any letter case, and names written together
// read longest name first ("G1G2" is G1 and G2, "DP" is the point, not D and P). A piece that
// starts with no name is an error that quotes it.
Parsed<std::vector<int>> parseSegmentNames(std::u32string_view text, Display display);

// The lit segments of any display: parseSegments's letters for seven segments; for the others
// their names as parseSegmentNames reads them, or "none".
Parsed<SegmentSet> parseSegments(std::u32string_view text, Display display);

// "A B C D E F G1 G2 H J K L M N DP": for messages.
std::u32string namesInOrder(Display display);

// "the 14-segment display", "the 16-segment display without its point".
std::u32string displayName(Display display);

} // namespace tamrik
