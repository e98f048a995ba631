/*
 * Checks each display kind against fixed expectations: parsing its name, its segment count, code
 * width and segment names, the bit order those names give, and its built-in font. The tests share
 * the k7, k14, k16 and k16NoPoint displays and litOfNames from display_kinds.h, which turns a list
 * of segment names into a code. The seven-segment kind is checked against the reference font
 * rather than against published tables.
 */
#include "display_kind.h"
#include "display_kinds.h"
#include "reference_font.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace tamrik;
using namespace tamrik::test;

namespace {

TEST(DisplayKind, ParsesTheThreeKindsAndNamesWhatItCannotRead) {
    // Only the exact strings 7, 14 and 16 parse; a leading zero, a trailing space or newline, a
    // word and the empty string each give no value and an error carrying the usage hint.
    EXPECT_EQ(parseDisplayKind(U"7").value, DisplayKind::Seven);
    EXPECT_EQ(parseDisplayKind(U"14").value, DisplayKind::Fourteen);
    EXPECT_EQ(parseDisplayKind(U"16").value, DisplayKind::Sixteen);
    for (std::u32string_view bad : {U"", U"8", U"014", U"16 ", U"seven", U"7\n"}) {
        const auto parsed = parseDisplayKind(bad);
        EXPECT_FALSE(parsed.value.has_value());
        EXPECT_NE(parsed.error.find(U"(use 7, 14 or 16)"), std::u32string::npos);
    }
    EXPECT_EQ(parseDisplayKind(U"9").error, U"unknown display '9' (use 7, 14 or 16)");
}

TEST(DisplayKind, SegmentsAndCodeWidthOfEachKind) {
    const struct {
        Display display;
        int segments;
        int bits;
        std::u32string_view last;
    } cases[] = {
        {k7, 8, 8, U"H"},
        {k14, 15, 16, U"DP"},
        {k16, 17, 32, U"DP"},
        {k16NoPoint, 16, 16, U"G1"},
    };
    // The code width is expected to be 8, 16 or 32: the 17 segments of the 16-segment display with
    // its point do not fit 16 bits, while without the point exactly 16 do. The point is the last
    // name: H on seven segments, DP on the others, and G1 when there is no point.
    for (const auto& c : cases) {
        const auto names = segmentNames(c.display);
        EXPECT_EQ(segmentCount(c.display), c.segments);
        EXPECT_EQ(static_cast<int>(names.size()), c.segments);
        EXPECT_EQ(codeBits(c.display), c.bits);
        EXPECT_EQ(names.back(), c.last);
    }
}

// Every name finds its own place back, in either case, and no two segments share a name.
TEST(DisplayKind, EachNameLeadsToItsOwnPlace) {
    // The lower-case copy changes only A to Z, which is enough for these ASCII names, and it must
    // find the same index as the name as written.
    for (const Display d : {k7, k14, k16, k16NoPoint}) {
        const auto names = segmentNames(d);
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::u32string lower(names[i]);
            for (char32_t& c : lower)
                c = c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
            EXPECT_EQ(segmentOfName(d, names[i]), static_cast<int>(i));
            EXPECT_EQ(segmentOfName(d, lower), static_cast<int>(i));
        }
    }
    // Each kind refuses the names of the others: seven segments have H but not DP, fourteen have
    // G1 and G2 but no G, A1 or I, and sixteen split A and D into halves; an empty name or one
    // with a trailing space matches nothing.
    const struct {
        Display display;
        std::u32string_view name;
    } unknown[] = {
        {k7, U"DP"}, {k7, U"I"},  {k14, U"A1"},        {k14, U"G"}, {k14, U"I"},
        {k16, U"A"}, {k16, U"D"}, {k16NoPoint, U"DP"}, {k16, U""},  {k16, U"A1 "},
    };
    for (const auto& u : unknown)
        EXPECT_FALSE(segmentOfName(u.display, u.name).has_value())
            << std::string(u.name.begin(), u.name.end());
}

// The order is the one the published ASCII fonts are numbered in: their values for these
// characters, read through our names, are the shapes a reader knows.
TEST(DisplayKind, PublishedValuesReadAsTheirCharactersInOurOrder) {
    const struct {
        Display display;
        std::u32string_view names;
        Lit published;
    } cases[] = {
        {k14, U"A B C D E F K L", 0x0C3F},          // 0
        {k14, U"B C K", 0x0406},                    // 1
        {k14, U"A B C E F G1 G2", 0x00F7},          // A
        {k14, U"B C E F H K", 0x0536},              // M
        {k14, U"B C E F H N", 0x2136},              // N
        {k14, U"H K L N", 0x2D00},                  // X
        {k14, U"A B C D G2", 0x008F},               // 3
        {k14, U"J M", 0x1200},                      // :
        {k14, U"DP", 0x4000},                       // .
        {k16, U"A1 A2 B C D1 D2 E F K L", 0x044FF}, // 0
        {k16, U"A1 A2 B C D1 D2 G2", 0x0083F},      // 3
        {k16, U"A1 A2 D1 D2 E F G1", 0x080F3},      // E
        {k16, U"E F G1 K N", 0x094C0},              // K
        {k16, U"B C E F H K", 0x005CC},             // M
        {k16, U"A2 D2 J M", 0x02212},               // [
        {k16, U"A1 D1 J M", 0x02221},               // ]
        {k16, U"D1 D2", 0x00030},                   // _
        {k16, U"DP", 0x10000},                      // .
        {k16NoPoint, U"N", 0x1000},                 // . without the point
    };
    // litOfNames puts each name on its index bit, so equality with the published hex shows the two
    // orders agree; for example k14 "J M" must give 0x1200, which has exactly two bits set.
    for (const auto& c : cases) {
        std::ostringstream hex;
        hex << std::hex << c.published;
        EXPECT_EQ(litOfNames(c.display, c.names), c.published) << hex.str();
    }
}

// The characters a display's font lists are exactly those it draws, every glyph stays within
// the display's segments, and only "." lights the point.
TEST(BuiltInFont, ListsWhatItDrawsAndKeepsThePointForTheDot) {
    for (const Display d : {k7, k14, k16, k16NoPoint}) {
        const std::u32string characters = builtInCharacters(d);
        // The point is the last segment, so its bit is segmentCount - 1: bit 14 (0x4000) on k14
        // and bit 16 (0x10000) on k16.
        const int point = segmentCount(d) - 1;
        // Every code point below 0x500 is tried, so the font must list exactly the characters
        // builtInGlyph draws.
        for (char32_t c = 0; c < 0x500; ++c) {
            const auto lit = builtInGlyph(d, c);
            ASSERT_EQ(lit.has_value(), characters.find(c) != std::u32string::npos)
                << static_cast<int>(d.kind) << " U+" << std::hex << static_cast<int>(c);
            // Seven-segment glyphs skip the width and point checks; the last test compares them
            // with the reference font.
            if (!lit || d.kind == DisplayKind::Seven)
                continue;
            // No bit at or above segmentCount may be set.
            EXPECT_EQ(*lit >> segmentCount(d), 0u) << std::hex << static_cast<int>(c);
            if (d.point) {
                EXPECT_EQ((*lit >> point) & 1, c == U'.' ? 1u : 0u)
                    << std::hex << static_cast<int>(c);
            }
        }
    }
    for (const Display d : {k14, k16, k16NoPoint})
        EXPECT_EQ(builtInCharacters(d).size(), 95u);
    // Without a point, '.' is drawn with the N segment alone, as the published no-point value
    // 0x1000 in the order test shows.
    EXPECT_EQ(builtInGlyph(k16NoPoint, U'.'), litOfNames(k16NoPoint, U"N"));
    // é on k14 and DEL on k16 fall outside the 95 characters these fonts list.
    EXPECT_FALSE(builtInGlyph(k14, U'\u00e9').has_value());
    EXPECT_FALSE(builtInGlyph(k16, U'\x7f').has_value());
}

// Seven segments keep the font they always had.
TEST(BuiltInFont, SevenSegmentsAreTheReferenceFont) {
    EXPECT_EQ(builtInCharacters(k7), fontCharacters());
    for (char32_t c = 0; c < 0x500; ++c) {
        const auto old = glyph(c);
        // glyph gives the reference font's type, so it is converted to Lit here and both sides
        // compare as optional<Lit>; a character missing from one side makes the two differ.
        EXPECT_EQ(builtInGlyph(k7, c), old ? std::optional<Lit>(*old) : std::nullopt)
            << static_cast<int>(c);
    }
}

} // namespace
