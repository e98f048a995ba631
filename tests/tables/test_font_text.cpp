/*
 * Checks how text becomes display elements through a font. A "." or ":" joins the character before
 * it and lights that character's H segment. Fonts take added or replacing glyphs. Glyph and
 * position strings parse with exact error texts. A position list reorders elements. The printable
 * ASCII codes map to one element each. The local helpers build segment sets from letters and join
 * element labels into one string, so each case compares a single line.
 */
#include "font_text.h"
#include "reference_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamrik;

namespace {

// Dereferences the parse result unchecked, so only letters the tests know to parse (or "none") may
// be passed.
SegmentSet segments(std::u32string_view letters) {
    return *parseSegments(letters).value;
}

// Every label is followed by one space, which is why each expected string ends in a space, e.g.
// "'1' '2.' ".
std::u32string labels(const std::vector<FontElement>& elements) {
    std::u32string all;
    for (const FontElement& e : elements)
        all += e.label + U" ";
    return all;
}

// The set with only H lit: the segment a "." or ":" lights on the element before it, or alone when
// it stands first.
constexpr SegmentSet kH = bitOf(Segment::H);

// Dots and colons at the start, in the middle, doubled and at the end.
TEST(TextElements, DotsAndColonsLightThePointBeforeThem) {
    // Per case: the text, the joined labels, and what each element lights. In "12.34" the dot
    // folds into '2', giving four elements with '2' lit plus H. In ".5" nothing stands before the
    // dot, so it is an element of its own. In "5.." the first dot takes the point of '5' and the
    // second, finding it taken, stands alone. In " ." the space takes the point, and the element
    // lights H alone.
    const struct {
        const char32_t* text;
        const char32_t* labels;
        std::vector<SegmentSet> lit;
    } cases[] = {
        {U"12.34",
         U"'1' '2.' '3' '4' ",
         {*glyph(U'1'), static_cast<SegmentSet>(*glyph(U'2') | kH), *glyph(U'3'), *glyph(U'4')}},
        {U"12:34",
         U"'1' '2:' '3' '4' ",
         {*glyph(U'1'), static_cast<SegmentSet>(*glyph(U'2') | kH), *glyph(U'3'), *glyph(U'4')}},
        {U".5", U"'.' '5' ", {kH, *glyph(U'5')}},
        {U"5.", U"'5.' ", {static_cast<SegmentSet>(*glyph(U'5') | kH)}},
        {U"5..", U"'5.' '.' ", {static_cast<SegmentSet>(*glyph(U'5') | kH), kH}},
        {U"5:.", U"'5:' '.' ", {static_cast<SegmentSet>(*glyph(U'5') | kH), kH}},
        {U"..", U"'.' '.' ", {kH, kH}},
        {U":", U"':' ", {kH}},
        {U" .", U"' .' ", {kH}},
    };
    for (const auto& c : cases) {
        const auto elements = textElements(c.text, Font{});
        // On failure, prints whether a value was produced at all.
        ASSERT_TRUE(elements) << elements.value.has_value();
        EXPECT_EQ(labels(*elements.value), c.labels);
        std::vector<SegmentSet> lit;
        for (const FontElement& e : *elements.value)
            lit.push_back(e.lit);
        // The size of the expected label string tells apart the case that failed.
        EXPECT_EQ(lit, c.lit) << std::u32string(c.labels).size();
    }
}

// Drawing a built-in character replaces its glyph in place. Drawing a new one appends it to the
// character list. Drawing '7' twice adds nothing, and characters never drawn keep their built-in
// glyph.
TEST(Font, OwnGlyphsReplaceOrAdd) {
    Font font;
    font.draw(U'7', segments(U"ABCF"));
    font.draw(U'K', segments(U"BCEFG"));
    font.draw(U'7', segments(U"ABCF")); // drawn twice: still one character
    EXPECT_EQ(font.glyph(U'7'), segments(U"ABCF"));
    EXPECT_EQ(font.glyph(U'K'), segments(U"BCEFG"));
    EXPECT_EQ(font.glyph(U'8'), glyph(U'8'));
    // The built-in characters first, then 'K' once, as the only character the font gained.
    EXPECT_EQ(font.characters(), fontCharacters() + U"K");
}

// A glyph is one character, "=", then segment letters in either case or "none" for a dark one. In
// "==AD" the first "=" is the character. Each error quotes the whole input, and "." cannot take a
// glyph because it lights the point of the character before it.
TEST(ParseGlyph, CharacterEqualsSegments) {
    EXPECT_EQ(parseGlyph(U"7=ABCF").value, (std::pair{U'7', segments(U"ABCF")}));
    EXPECT_EQ(parseGlyph(U"k=bcefg").value, (std::pair{U'k', segments(U"BCEFG")}));
    EXPECT_EQ(parseGlyph(U"==AD").value, (std::pair{U'=', segments(U"AD")}));
    EXPECT_EQ(parseGlyph(U"Ж=none").value, (std::pair{U'Ж', SegmentSet{0}}));
    const struct {
        const char32_t* glyphText;
        const char32_t* error;
    } bad[] = {
        {U"", U"glyph '' is not a character, \"=\" and segment letters A-H"},
        {U"7", U"glyph '7' is not a character, \"=\" and segment letters A-H"},
        {U"77=ABC", U"glyph '77=ABC' is not a character, \"=\" and segment letters A-H"},
        {U"7=", U"glyph '7=': no segments given (write \"none\" for a dark digit)"},
        {U"7=ABX", U"glyph '7=ABX': segment letter 'X' (U+0058) is not one of A-H"},
        {U".=H", U"glyph '.=H': \".\" and \":\" light the decimal point of the character before "
                 U"them and take no glyph"},
    };
    for (const auto& b : bad)
        EXPECT_EQ(parseGlyph(b.glyphText).error, b.error);
}

// A position list must name each index from 0 to count-1 exactly once. Entries are split on commas
// with no trimming, so ' 1' and '' are refused as written.
TEST(ParsePositions, APermutationOfTheElements) {
    EXPECT_EQ(parsePositions(U"2,1,0,5,4,3", 6).value,
              (std::vector<std::size_t>{2, 1, 0, 5, 4, 3}));
    EXPECT_EQ(parsePositions(U"0", 1).value, (std::vector<std::size_t>{0}));
    // All bad lists are checked against 3 elements, so every error ends with the same tail.
    const char32_t* const tail = U" (a comma-separated order of 0 to 2 for 3 elements)";
    const struct {
        const char32_t* list;
        std::u32string error;
    } bad[] = {
        {U"", U"positions '': '' is not a position" + std::u32string(tail)},
        {U"0,1", U"positions '0,1' names 2 positions" + std::u32string(tail)},
        {U"0,1,2,0", U"positions '0,1,2,0': 0 appears twice" + std::u32string(tail)},
        {U"0,1,3", U"positions '0,1,3': 3 is past the last element" + std::u32string(tail)},
        {U"0,,1", U"positions '0,,1': '' is not a position" + std::u32string(tail)},
        {U"0,1,2,", U"positions '0,1,2,': '' is not a position" + std::u32string(tail)},
        {U"0, 1,2", U"positions '0, 1,2': ' 1' is not a position" + std::u32string(tail)},
        {U"0,-1,2", U"positions '0,-1,2': '-1' is not a position" + std::u32string(tail)},
        {U"99999999999999999999999",
         U"positions '99999999999999999999...': '999999999999...' is not a position" +
             std::u32string(tail)},
    };
    for (const auto& b : bad)
        EXPECT_EQ(parsePositions(b.list, 3).error, b.error);
}

// Element k of the result is the input element at position k. For "123.456" the elements are '1'
// '2' '3.' '4' '5' '6', and position 2 first gives '3.'.
TEST(Reordered, ElementKIsTheOneAtPositionK) {
    const auto elements = *textElements(U"123.456", Font{}).value;
    EXPECT_EQ(labels(reordered(elements, {2, 1, 0, 5, 4, 3})), U"'3.' '2' '1' '6' '5' '4' ");
}

// One element per code from 0x20 to 0x7E, 95 in all, at index code - 0x20; '0' (0x30) sits at 16.
// A character the font lacks lights nothing and says so in its label. Once the font draws it, the
// plain label returns.
TEST(AsciiElements, NinetyFiveCodesInOrder) {
    const auto elements = asciiElements(Font{});
    ASSERT_EQ(elements.size(), 95u);
    EXPECT_EQ(elements[0].label, U"' '");
    EXPECT_EQ(elements[U'0' - 0x20].lit, *glyph(U'0'));
    EXPECT_EQ(elements[U'.' - 0x20].lit, kH);
    EXPECT_EQ(elements[U'Q' - 0x20].lit, 0);
    EXPECT_EQ(elements[U'Q' - 0x20].label, U"'Q' (not in the font)");
    EXPECT_EQ(elements[0x7E - 0x20].label, U"'~' (not in the font)");
    Font own;
    own.draw(U'Q', segments(U"ABCFG"));
    EXPECT_EQ(asciiElements(own)[U'Q' - 0x20].label, U"'Q'");
}

} // namespace
