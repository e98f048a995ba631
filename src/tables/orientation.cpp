/*
 * Exchanges segment bits in pairs for the flip and mirror options. Each display kind has its own
 * pair list for each option, and when both options are asked for, flip is applied first.
 * oriented(Display, ...) picks the list by kind, and the seven-segment case works on the low eight
 * bits only.
 */
#include "orientation.h"

#include "display_kind.h"
#include "segment_places.h"

#include <utility>

namespace tamrik {

namespace {

// Each segment of every pair takes the other's state; the rest keep theirs.
template <class S> Lit swapped(Lit lit, std::initializer_list<std::pair<S, S>> pairs) {
    Lit out = lit;
    for (const auto& [a, b] : pairs) {
        const Lit bitA = Lit{1} << static_cast<int>(a);
        const Lit bitB = Lit{1} << static_cast<int>(b);
        // Both bits are cleared and then set from the unchanged input, so a pair swaps at once.
        // With only A lit, the pair {A, D} leaves D lit and A dark.
        out &= ~(bitA | bitB);
        if (lit & bitA)
            out |= bitB;
        if (lit & bitB)
            out |= bitA;
    }
    return out;
}

Lit oriented14(Lit lit, Orientation orientation) {
    using enum Segment14;
    if (orientation.flip)
        lit = swapped<Segment14>(lit, {{A, D}, {B, E}, {C, F}, {G1, G2}, {H, N}, {J, M}, {K, L}});
    if (orientation.mirror)
        lit = swapped<Segment14>(lit, {{B, F}, {C, E}, {G1, G2}, {H, K}, {L, N}});
    return lit;
}

Lit oriented16(Lit lit, Orientation orientation) {
    using enum Segment16;
    if (orientation.flip)
        lit = swapped<Segment16>(
            lit, {{A1, D2}, {A2, D1}, {B, E}, {C, F}, {G1, G2}, {H, N}, {J, M}, {K, L}});
    if (orientation.mirror)
        lit =
            swapped<Segment16>(lit, {{A1, A2}, {D1, D2}, {B, F}, {C, E}, {G1, G2}, {H, K}, {L, N}});
    return lit;
}

} // namespace

SegmentSet oriented(SegmentSet lit, Orientation orientation) {
    using enum Segment;
    Lit out = lit;
    if (orientation.flip)
        out = swapped<Segment>(out, {{A, D}, {B, E}, {C, F}});
    if (orientation.mirror)
        out = swapped<Segment>(out, {{B, F}, {C, E}});
    return static_cast<SegmentSet>(out);
}

Lit oriented(Display display, Lit lit, Orientation orientation) {
    switch (display.kind) {
    case DisplayKind::Seven:
        // Bits above the eighth are not the display's; they pass through as they came.
        return (lit & ~Lit{0xFF}) | oriented(static_cast<SegmentSet>(lit & 0xFF), orientation);
    case DisplayKind::Fourteen:
        return oriented14(lit, orientation);
    case DisplayKind::Sixteen:
        break;
    }
    return oriented16(lit, orientation);
}

} // namespace tamrik
