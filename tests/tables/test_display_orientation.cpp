/*
 * Tests oriented(), which turns a display code a half turn (flip), mirrors it, or does both. It
 * goes from single segments, to whole built-in glyphs, to every code being restored by applying
 * the same step twice, and ends with the seven-segment kind agreeing with the SegmentSet overload.
 * Codes are built from segment names with litOfNames, so expected places read as names rather than
 * bits.
 */
#include "display_kind.h"
#include "display_kinds.h"

#include <gtest/gtest.h>

#include <string>

using namespace tamrik;
using namespace tamrik::test;

namespace {

// The default Orientation{} is expected to leave every code unchanged.
constexpr Orientation kFlip{true, false};
constexpr Orientation kMirror{false, true};
constexpr Orientation kBoth{true, true};

// Each segment alone goes to the place the turn or the mirror puts it; the point stays.
TEST(DisplayOrientation, EachSegmentGoesWhereTheTurnOrMirrorPutsIt) {
    const struct {
        Display display;
        std::u32string_view from;
        std::u32string_view flipped;
        std::u32string_view mirrored;
    } cases[] = {
        {k14, U"A", U"D", U"A"},           {k14, U"B", U"E", U"F"},
        {k14, U"C", U"F", U"E"},           {k14, U"G1", U"G2", U"G2"},
        {k14, U"H", U"N", U"K"},           {k14, U"J", U"M", U"J"},
        {k14, U"K", U"L", U"H"},           {k14, U"L", U"K", U"N"},
        {k14, U"DP", U"DP", U"DP"},        {k16, U"A1", U"D2", U"A2"},
        {k16, U"A2", U"D1", U"A1"},        {k16, U"D1", U"A2", U"D2"},
        {k16, U"B", U"E", U"F"},           {k16, U"G2", U"G1", U"G1"},
        {k16, U"N", U"H", U"L"},           {k16, U"M", U"J", U"M"},
        {k16, U"DP", U"DP", U"DP"},        {k16NoPoint, U"K", U"L", U"H"},
        {k16NoPoint, U"G1", U"G2", U"G2"},
    };
    // Each segment is checked flipped, mirrored and with the default orientation. On k16, for
    // example, A1 flips to D2 but mirrors to A2: a half turn moves the top-left half to the bottom
    // right, while a mirror only swaps left and right.
    for (const auto& c : cases) {
        const std::string label(c.from.begin(), c.from.end());
        const Lit lit = litOfNames(c.display, c.from);
        EXPECT_EQ(oriented(c.display, lit, kFlip), litOfNames(c.display, c.flipped)) << label;
        EXPECT_EQ(oriented(c.display, lit, kMirror), litOfNames(c.display, c.mirrored)) << label;
        EXPECT_EQ(oriented(c.display, lit, Orientation{}), lit) << label;
    }
}

// Turned or mirrored, the built-in glyphs read as the characters a person sees.
TEST(DisplayOrientation, GlyphsReadAsTheirTurnedOrMirroredCharacters) {
    const struct {
        Display display;
        char32_t from;
        Orientation orientation;
        char32_t seen;
    } cases[] = {
        {k14, U'6', kFlip, U'9'},   {k14, U'M', kFlip, U'W'},        {k14, U'N', kFlip, U'N'},
        {k14, U'E', kBoth, U'E'},   {k14, U'(', kMirror, U')'},      {k14, U'/', kMirror, U'\\'},
        {k14, U'<', kMirror, U'>'}, {k14, U'Z', kFlip, U'Z'},        {k14, U'S', kFlip, U'S'},
        {k16, U'6', kFlip, U'9'},   {k16, U'M', kFlip, U'W'},        {k16, U'[', kMirror, U']'},
        {k16, U'[', kFlip, U']'},   {k16, U'b', kMirror, U'd'},      {k16, U'2', kFlip, U'2'},
        {k16, U'<', kFlip, U'>'},   {k16NoPoint, U'6', kFlip, U'9'},
    };
    // Both glyphs are dereferenced without a check, so each character here must be in that kind's
    // font; symmetric shapes such as N, Z and S flip onto themselves.
    for (const auto& c : cases)
        EXPECT_EQ(oriented(c.display, *builtInGlyph(c.display, c.from), c.orientation),
                  *builtInGlyph(c.display, c.seen))
            << static_cast<char>(c.from) << c.orientation.flip << c.orientation.mirror;
}

// Each step is its own inverse, over every code of every kind.
TEST(DisplayOrientation, TwiceGivesEveryCodeBack) {
    for (const Display d : {k7, k14, k16, k16NoPoint}) {
        // all has one bit per segment: for k16, 17 segments give 0x1FFFF, or 131072 codes per
        // orientation; k7 gives 256.
        const Lit all = (Lit{1} << segmentCount(d)) - 1;
        for (const Orientation o : {kFlip, kMirror, kBoth}) {
            for (Lit lit = 0; lit <= all; ++lit) {
                const Lit once = oriented(d, lit, o);
                // Besides undoing itself, a step must set no bit outside the display's segments.
                ASSERT_EQ(once & ~all, 0u) << std::hex << lit;
                ASSERT_EQ(oriented(d, once, o), lit) << std::hex << lit;
            }
        }
    }
}

// Seven segments turn as they always did.
TEST(DisplayOrientation, SevenSegmentsAsTheSegmentSetRules) {
    // All 256 eight-bit codes are tried under all four orientations, the default included.
    for (const Orientation o : {Orientation{}, kFlip, kMirror, kBoth})
        for (int code = 0; code < 256; ++code)
            ASSERT_EQ(oriented(k7, static_cast<Lit>(code), o),
                      oriented(static_cast<SegmentSet>(code), o))
                << code;
}

} // namespace
