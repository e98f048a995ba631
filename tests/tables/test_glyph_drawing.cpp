/*
 * Checks the multi-line pictures drawn for each display kind. glyphOf takes a character's built-in
 * code for a display and draws it. The tests cover pictures of chosen characters, that each single
 * segment draws something distinct, and that every code keeps a cell of 7 trimmed lines of at most
 * 8 columns. They also check that the seven-segment drawing equals the older three-line digit
 * drawing, how glyphs are laid out eight to a row, and the legends that name each segment where it
 * sits.
 */
#include "display_kind.h"
#include "display_kinds.h"
#include "segment_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tamrik;
using namespace tamrik::test;

namespace {

using Lines = std::vector<std::u32string>;

// Dereferences the built-in glyph unchecked, so only characters the display's built-in font holds
// may be passed.
Lines glyphOf(Display display, char32_t c) {
    return drawGlyph(display, *builtInGlyph(display, c));
}

// What a person sees of a few glyphs: the middle line joins what is lit above and below it, a
// half bar of sixteen segments shows in [ and a, the point in ".".
TEST(DrawGlyph, CharactersAsAPersonSeesThem) {
    // Each picture is expected on every display listed with it. The same '.' on k16NoPoint draws
    // as two diagonal strokes, not a point in the corner.
    const struct {
        std::vector<Display> displays;
        char32_t c;
        Lines picture;
    } cases[] = {
        // clang-format off
        {{k14, k16}, U'0',
            {
                U" -----",
                U"|    /|",
                U"|   / |",
                U"|  /  |",
                U"| /   |",
                U"|/    |",
                U" -----",
            }},
        {{k14, k16}, U'M',
            {
                U"",
                U"|\\   /|",
                U"| \\ / |",
                U"|     |",
                U"|     |",
                U"|     |",
                U"",
            }},
        {{k14, k16}, U'W',
            {
                U"",
                U"|     |",
                U"|     |",
                U"|     |",
                U"| / \\ |",
                U"|/   \\|",
                U"",
            }},
        {{k14, k16}, U'X',
            {
                U"",
                U" \\   /",
                U"  \\ /",
                U"   X",
                U"  / \\",
                U" /   \\",
                U"",
            }},
        {{k14, k16}, U'K',
            {
                U"",
                U"|    /",
                U"|   /",
                U"|---",
                U"|   \\",
                U"|    \\",
                U"",
            }},
        {{k14, k16}, U'N',
            {
                U"",
                U"|\\    |",
                U"| \\   |",
                U"|  \\  |",
                U"|   \\ |",
                U"|    \\|",
                U"",
            }},
        {{k14, k16}, U'+',
            {
                U"",
                U"   |",
                U"   |",
                U" --+--",
                U"   |",
                U"   |",
                U"",
            }},
        {{k14, k16}, U'.',
            {
                U"",
                U"",
                U"",
                U"",
                U"",
                U"",
                U"       .",
            }},
        {{k16}, U'[',
            {
                U"   ---",
                U"   |",
                U"   |",
                U"   |",
                U"   |",
                U"   |",
                U"   ---",
            }},
        {{k16}, U'a',
            {
                U"",
                U"",
                U"",
                U" --+",
                U"|  |",
                U"|  |",
                U" -----",
            }},
        {{k16NoPoint}, U'.',
            {
                U"",
                U"",
                U"",
                U"",
                U"    \\",
                U"     \\",
                U"",
            }},
        // clang-format on
    };
    // The message names the display kind and the character of the failing case.
    for (const auto& c : cases)
        for (const Display d : c.displays)
            EXPECT_EQ(glyphOf(d, c.c), c.picture)
                << static_cast<int>(d.kind) << " " << static_cast<char>(c.c);
}

// Each segment alone draws something, and something no other segment draws.
TEST(DrawGlyph, EverySegmentAloneIsVisibleAndItsOwn) {
    // For each display and each segment alone, the picture must differ from an all-empty picture
    // of the same height, and from every picture seen so far for that display.
    for (const Display d : {k7, k14, k16, k16NoPoint}) {
        std::set<Lines> seen;
        for (int s = 0; s < segmentCount(d); ++s) {
            // The code with only bit s set, that is, segment s alone.
            const Lines picture = drawGlyph(d, Lit{1} << s);
            EXPECT_NE(picture, Lines(picture.size())) << static_cast<int>(d.kind) << " " << s;
            EXPECT_TRUE(seen.insert(picture).second) << static_cast<int>(d.kind) << " " << s;
        }
    }
}

// Whatever is lit, a glyph keeps its height and stays within its eight columns, trimmed.
TEST(DrawGlyph, EveryCodeKeepsTheShapeOfTheCell) {
    // Draws every code of the display, from nothing lit to all segments; all is 2^count - 1, so 3
    // segments would give 0 to 7.
    for (const Display d : {k14, k16}) {
        const Lit all = (Lit{1} << segmentCount(d)) - 1;
        for (Lit lit = 0; lit <= all; ++lit) {
            const Lines picture = drawGlyph(d, lit);
            ASSERT_EQ(picture.size(), 7u) << lit;
            for (const std::u32string& line : picture) {
                ASSERT_LE(line.size(), 8u) << lit;
                ASSERT_TRUE(line.empty() || line.back() != U' ') << lit;
            }
        }
    }
}

// Seven segments draw as they always did, one by one and side by side.
TEST(DrawGlyphs, SevenSegmentsAsTheDigitDrawing) {
    // For all 256 byte codes, the seven-segment glyph must equal the three-line digit picture line
    // for line. The whole row must equal drawDigits of the same codes.
    std::vector<Lit> all;
    std::vector<SegmentSet> digits;
    for (int code = 0; code < 256; ++code) {
        const auto lines = drawDigit(static_cast<SegmentSet>(code));
        EXPECT_EQ(drawGlyph(k7, static_cast<Lit>(code)), Lines(lines.begin(), lines.end()));
        all.push_back(static_cast<Lit>(code));
        digits.push_back(static_cast<SegmentSet>(code));
    }
    EXPECT_EQ(drawGlyphs(k7, all), drawDigits(digits));
}

// Nine glyphs fill one row of eight and start a second. Each row has a line of index numbers 10
// columns apart (0 at column 0, 1 at column 10), then the pictures. A blank line ends each row,
// and trailing spaces are trimmed throughout.
TEST(DrawGlyphs, EightToARowUnderTheirNumbers) {
    std::vector<Lit> glyphs(9, *builtInGlyph(k14, U'1'));
    glyphs[1] = *builtInGlyph(k14, U'-');
    glyphs[8] = *builtInGlyph(k14, U'T');
    EXPECT_EQ(drawGlyphs(k14, glyphs),
              U"0         1         2         3         4         5         6         7\n"
              U"\n"
              U"     /|                  /|        /|        /|        /|        /|        /|\n"
              U"    / |                 / |       / |       / |       / |       / |       / |\n"
              U"      |    -----          |         |         |         |         |         |\n"
              U"      |                   |         |         |         |         |         |\n"
              U"      |                   |         |         |         |         |         |\n"
              U"\n"
              U"\n"
              U"8\n"
              U" -----\n"
              U"   |\n"
              U"   |\n"
              U"   |\n"
              U"   |\n"
              U"   |\n"
              U"");
    // No glyphs give an empty string, not an empty row.
    EXPECT_EQ(drawGlyphs(k16, {}), U"");
}

// Each legend draws the full cell with segment names in place of strokes: the 14-segment one
// splits G, the 16-segment one splits A, G and D, and the point is named DP.
TEST(DrawLegend, EverySegmentNamedInItsPlace) {
    EXPECT_EQ(drawLegend(k7), (Lines{U" --A--", U"|     |", U"F     B", U"|     |", U" --G--",
                                     U"|     |", U"E     C", U"|     |", U" --D--  H"}));
    EXPECT_EQ(drawLegend(k14), (Lines{
                                   U" -----A-----",
                                   U"|\\    |    /|",
                                   U"| H   J   K |",
                                   U"F  \\  |  /  B",
                                   U"|   \\ | /   |",
                                   U" --G1-+-G2--",
                                   U"|   / | \\   |",
                                   U"E  /  |  \\  C",
                                   U"| L   M   N |",
                                   U"|/    |    \\|",
                                   U" -----D-----  DP",
                               }));
    EXPECT_EQ(drawLegend(k16), (Lines{
                                   U" --A1--+--A2--",
                                   U"|\\     |     /|",
                                   U"| H    J    K |",
                                   U"F  \\   |   /  B",
                                   U"|   \\  |  /   |",
                                   U" --G1--+--G2--",
                                   U"|   /  |  \\   |",
                                   U"E  /   |   \\  C",
                                   U"| L    M    N |",
                                   U"|/     |     \\|",
                                   U" --D1--+--D2--  DP",
                               }));
    // Without a point, the last line ends at D2 with no DP.
    EXPECT_EQ(drawLegend(k16NoPoint).back(), U" --D1--+--D2--");
}

} // namespace
