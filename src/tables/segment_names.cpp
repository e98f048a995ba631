/*
 * Works out a seven-segment wiring from #define'd names. namesReading strips the start that all
 * names share and reads each remainder as a segment with segmentNamed. It checks that each value
 * is a single bit held by one segment, then builds the byte's order from the segment on each bit.
 */
#include "segment_names.h"

#include "text_basics.h"

#include <algorithm>
#include <bit>

namespace tamrik {

namespace {

std::optional<Segment> segmentNamed(std::u32string_view rest) {
    std::u32string upper(rest);
    for (char32_t& c : upper)
        c = asciiUpper(c);
    if (upper == U"DP" || upper == U"DOT")
        return Segment::H;
    // A single letter indexes kAllSegments by its distance from A, so "c" and "C" give the same
    // segment.
    if (upper.size() == 1 && upper[0] >= U'A' && upper[0] <= U'H')
        return kAllSegments[static_cast<std::size_t>(upper[0] - U'A')];
    return std::nullopt;
}

} // namespace

std::optional<Reading> namesReading(const std::vector<DefinedName>& names) {
    if (names.empty())
        return std::nullopt;
    std::u32string_view prefix = names.front().name;
    for (const DefinedName& n : names) {
        const auto at = std::mismatch(prefix.begin(), prefix.end(), n.name.begin(), n.name.end());
        prefix = prefix.substr(0, static_cast<std::size_t>(at.first - prefix.begin()));
    }
    // "SEG_DP" and "SEG_D" share "SEG_D": the start is cut back to before a segment's name.
    while (!prefix.empty() && prefix.back() != U'_' &&
           std::any_of(names.begin(), names.end(),
                       [&](const DefinedName& n) { return n.name.size() == prefix.size(); }))
        prefix.remove_suffix(1);

    std::array<int, kSegmentCount> bitOfSegment;
    bitOfSegment.fill(-1);
    unsigned usedBits = 0;
    for (const DefinedName& n : names) {
        const auto segment = segmentNamed(std::u32string_view(n.name).substr(prefix.size()));
        const unsigned value = static_cast<unsigned>(n.value.value);
        if (!segment || std::popcount(value) != 1)
            return std::nullopt;
        int& bit = bitOfSegment[static_cast<std::size_t>(index(*segment))];
        const int found = std::countr_zero(value);
        // A segment named twice with the same bit is accepted. A second, different bit for it, or
        // a bit already taken by another segment, rejects all the names.
        if ((bit != -1 && bit != found) || (bit == -1 && (usedBits >> found & 1)))
            return std::nullopt;
        bit = found;
        usedBits |= value;
    }
    Reading reading;
    for (Segment s : kAllSegments) {
        int& bit = bitOfSegment[static_cast<std::size_t>(index(s))];
        if (bit == -1 && s != Segment::H)
            return std::nullopt;
        // A missing point takes the lowest bit from 0 to 7 that no name uses: with bits 0 to 6 in
        // use, it gets bit 7.
        if (bit == -1)
            bit = std::countr_zero(~usedBits & 0xFFu);
        // onBit counts from the byte's top bit: a segment whose value is 1 (bit 0) is stored at
        // onBit[7].
        reading.wiring.onBit[static_cast<std::size_t>(7 - bit)] =
            static_cast<std::uint8_t>(index(s));
    }
    return reading;
}

} // namespace tamrik
