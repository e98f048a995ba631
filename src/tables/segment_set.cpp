/*
 * Parses seven-segment letter lists into SegmentSets, and copies the per-segment weights of the
 * lit segments. The static_assert keeps SegmentSet and Lit the same type, which the header can
 * only state in a comment.
 */
#include "segment_set.h"

#include "display_kind.h"
#include "message_text.h"

#include <type_traits>

static_assert(std::is_same_v<tamrik::SegmentSet, tamrik::Lit>);

namespace tamrik {

namespace {

Weights weights(SegmentSet set, const Weights& lit) {
    // Dark segments keep the zero that Weights{} gives them.
    Weights w{};
    for (Segment s : kAllSegments)
        if (isLit(set, s))
            w[index(s)] = lit[index(s)];
    return w;
}

} // namespace

Parsed<SegmentSet> parseSegments(std::u32string_view text) {
    // "none" is matched exactly, so "NONE" is read letter by letter and fails on N.
    if (text == U"none")
        return Parsed<SegmentSet>::ok(0);
    if (text.empty())
        return Parsed<SegmentSet>::fail(U"no segments given (write \"none\" for a dark digit)");
    SegmentSet set = 0;
    for (char32_t c : text) {
        const std::optional<Segment> segment = segmentOfLetter(c);
        if (!segment)
            return Parsed<SegmentSet>::fail(U"segment letter " + describeCharacter(c) +
                                            U" is not one of A-H");
        set |= bitOf(*segment);
    }
    return Parsed<SegmentSet>::ok(set);
}

Weights weightsA7(SegmentSet set) {
    return weights(set, kWeightA7);
}

Weights weightsA0(SegmentSet set) {
    return weights(set, kWeightA0);
}

} // namespace tamrik
