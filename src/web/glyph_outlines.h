#pragma once

#include "display_kind.h"
#include "segment_geometry.h"

#include <vector>

namespace web {

// One segment of a display as drawn: a closed outline, or for the decimal point a round dot.
struct SegmentOutline {
    std::vector<tamrik::PointF> points; // empty for the dot
    tamrik::Circle dot{};
};

// Every segment of the display in its own order (segment i is bit i of a Lit), in the digit
// picture's coordinates. The seven-segment figure is the core's own; the wider displays split
// its bars and add the middle uprights and the diagonals inside the same figure, so all three
// kinds stand alike.
std::vector<SegmentOutline> segmentOutlines(tamrik::Display display);

} // namespace web
