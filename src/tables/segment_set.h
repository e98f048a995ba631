#pragma once

#include "parsed.h"
#include "segments.h"

#include <cstdint>
#include <string_view>

namespace tamrik {

// Which segments are lit, independent of any wiring: bit i stands for segment i of the display's
// own order, for seven segments bit index(s) for segment s. The same type as Lit (display_kind.h,
// which cannot be included here: it includes this header through orientation.h).
using SegmentSet = std::uint32_t;

constexpr SegmentSet bitOf(Segment s) {
    return static_cast<SegmentSet>(1u << index(s));
}
constexpr bool isLit(SegmentSet set, Segment s) {
    return (set & bitOf(s)) != 0;
}

// Segment letters A-H in either case and any order (a repeated letter is lit once), or the
// word "none" for no segment at all. (segment_list.h reads them for any display.)
Parsed<SegmentSet> parseSegments(std::u32string_view text);

// The segment state the code window keeps for these lit segments, so the window's own code
// texts can be computed for them.
Weights weightsA7(SegmentSet set);
Weights weightsA0(SegmentSet set);

} // namespace tamrik
