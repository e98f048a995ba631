#include "orientation.h"

#include <utility>

namespace tamrik {

namespace {

SegmentSet swapped(SegmentSet lit, std::initializer_list<std::pair<Segment, Segment>> pairs) {
    SegmentSet out = lit;
    for (const auto& [a, b] : pairs) {
        out = static_cast<SegmentSet>(out & ~(bitOf(a) | bitOf(b)));
        if (isLit(lit, a))
            out |= bitOf(b);
        if (isLit(lit, b))
            out |= bitOf(a);
    }
    return out;
}

} // namespace

SegmentSet oriented(SegmentSet lit, Orientation orientation) {
    using enum Segment;
    if (orientation.flip)
        lit = swapped(lit, {{A, D}, {B, E}, {C, F}});
    if (orientation.mirror)
        lit = swapped(lit, {{B, F}, {C, E}});
    return lit;
}

} // namespace tamrik
