#pragma once

#include "segment_set.h"

namespace tamrik {

// How a display is seen: turned by 180 degrees (flip: A<->D, B<->E, C<->F) and/or in a mirror
// (mirror: B<->F, C<->E). Both together are the vertical mirror. G and H never move. The
// 14- and 16-segment displays turn the same way, their diagonals and split bars with them
// (oriented in display_kind.h).
struct Orientation {
    bool flip = false;
    bool mirror = false;
};

// The segments to light on such a display so that the reader sees lit. Each step is its own
// inverse, so applying an orientation twice gives lit back.
SegmentSet oriented(SegmentSet lit, Orientation orientation);

} // namespace tamrik
