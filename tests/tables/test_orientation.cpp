/*
 * Checks that turning (flip) or mirroring a lit segment set moves each segment to its new place,
 * and that doing either twice returns the same code for every byte on every wiring preset.
 */
#include "orientation.h"
#include "wiring.h"

#include <gtest/gtest.h>

using namespace tamrik;

namespace {

// Dereferences the parse unchecked; "none" gives the empty set.
SegmentSet segments(std::u32string_view letters) {
    return *parseSegments(letters).value;
}

// From the cases, a flip swaps A↔D, B↔E and C↔F, and a mirror swaps B↔F and C↔E. Both keep G and
// H, so ABDEG (a 2) maps onto itself. Flip and mirror together take ABC to DCB.
TEST(Orientation, EachSegmentGoesWhereTheTurnOrMirrorPutsIt) {
    const struct {
        const char32_t* lit;
        Orientation orientation;
        const char32_t* shown;
    } cases[] = {
        {U"A", {true, false}, U"D"},        {U"BC", {true, false}, U"EF"},
        {U"GH", {true, false}, U"GH"},      {U"ABDEG", {true, false}, U"ABDEG"}, // 2 turns into 2
        {U"BC", {false, true}, U"EF"},      {U"ADGH", {false, true}, U"ADGH"},
        {U"ABC", {false, true}, U"AFE"},    {U"ABC", {true, true}, U"DCB"}, // 7 upside down
        {U"ABCDG", {true, true}, U"ABCDG"}, {U"none", {}, U"none"},
    };
    // The message carries the letter count and both flags to identify the case.
    for (const auto& c : cases)
        EXPECT_EQ(oriented(segments(c.lit), c.orientation), segments(c.shown))
            << std::u32string(c.lit).size() << c.orientation.flip << c.orientation.mirror;
}

// Turning or mirroring twice gives back the input, for every code on every preset.
TEST(Orientation, TwiceIsTheIdentityForEveryCodeAndPreset) {
    // Each code is decoded to segments on the preset's wiring, oriented twice, and encoded back.
    // This also needs encode to undo decode for all 256 codes of each preset.
    for (std::u32string_view preset : kWiringPresets) {
        const Wiring w = *parseWiring(preset).value;
        for (const Orientation o :
             {Orientation{true, false}, Orientation{false, true}, Orientation{true, true}}) {
            for (int code = 0; code < 256; ++code) {
                const SegmentSet lit = decode(w, code);
                ASSERT_EQ(encode(w, oriented(oriented(lit, o), o)), code)
                    << code << o.flip << o.mirror;
            }
        }
    }
}

} // namespace
