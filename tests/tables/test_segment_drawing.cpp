/*
 * Checks the three-line digit picture of a seven-segment code and the text that lays many digits
 * out in numbered rows.
 */
#include "segment_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamrik;

namespace {

// Dereferences the parse unchecked; "none" gives the empty set.
SegmentSet lit(std::u32string_view letters) {
    return *parseSegments(letters).value;
}

using Picture = std::array<std::u32string, 3>;

// A is the "_" of the top line, G and D are the "_" of the middle and bottom lines, and F, B, E, C
// are the bars beside them. H is a "." in the fourth column of the bottom line. Trailing spaces
// are trimmed, so unlit lines are empty.
TEST(DrawDigit, EachSegmentInItsPlaceTrailingSpacesTrimmed) {
    EXPECT_EQ(drawDigit(lit(U"ABCDEF")), (Picture{U" _", U"| |", U"|_|"}));
    EXPECT_EQ(drawDigit(lit(U"BC")), (Picture{U"", U"  |", U"  |"}));
    EXPECT_EQ(drawDigit(lit(U"ABDEG")), (Picture{U" _", U" _|", U"|_"}));
    EXPECT_EQ(drawDigit(lit(U"H")), (Picture{U"", U"", U"   ."}));
    EXPECT_EQ(drawDigit(lit(U"FG")), (Picture{U"", U"|_", U""}));
    EXPECT_EQ(drawDigit(lit(U"ABCDEFGH")), (Picture{U" _", U"|_|", U"|_|."}));
    EXPECT_EQ(drawDigit(lit(U"none")), (Picture{U"", U"", U""}));
}

// Cells are five columns wide under their index numbers, eight to a row. A blank line separates
// rows, and digit 8 (A and D) starts the second row.
TEST(DrawDigits, EightToARowUnderTheirNumbers) {
    std::vector<SegmentSet> digits(9, lit(U"BC"));
    digits[1] = lit(U"ABCDEFGH");
    digits[8] = lit(U"AD");
    EXPECT_EQ(drawDigits(digits), U"0    1    2    3    4    5    6    7\n"
                                  U"      _\n"
                                  U"  |  |_|    |    |    |    |    |    |\n"
                                  U"  |  |_|.   |    |    |    |    |    |\n"
                                  U"\n"
                                  U"8\n"
                                  U" _\n"
                                  U"\n"
                                  U" _");
}

// With 10002 digits the last indices, 10000 and 10001, have five characters, so each cell widens
// to six columns. The search skips the blank line before the last row by moving 2 past it.
TEST(DrawDigits, NumbersOfFiveDigitsWidenTheirCell) {
    const std::u32string text = drawDigits(std::vector<SegmentSet>(10002, lit(U"A")));
    const auto lastRow = text.substr(text.find(U"\n\n10000") + 2);
    EXPECT_EQ(lastRow, U"10000 10001\n _     _\n\n");
}

// No digits give an empty string.
TEST(DrawDigits, NothingToDraw) {
    EXPECT_EQ(drawDigits({}), U"");
}

} // namespace
