/*
 * Checks that rewriting a table from one wiring and polarity to another keeps everything around
 * the values. Comments, line endings, each value's notation and letter case, indices and suffixes
 * all survive unchanged. Each value must light on the target what it lit on the source. Round
 * trips run over every ordered pair of presets with both polarity flags. Other cases fix exact
 * outputs, letter-case rules and the error for a value over 255.
 */
#include "table_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace tamrik;

namespace {

// Dereferences the parse unchecked, so only the preset names below are passed.
Wiring wiring(std::u32string_view text) {
    return *parseWiring(text).value;
}

// Four presets, crossed with themselves and two polarity flags each: 4 × 4 × 2 × 2 = 64 round
// trips.
const std::u32string_view kPresets[] = {U"a7", U"a0", U"max7219", U"tm1637"};

// Every byte once, in every notation, in a table with comments that hold numbers of their own.
std::u32string everyByteTable() {
    // Uppercase digit table indexed by a nibble.
    static constexpr char32_t hex[] = U"0123456789ABCDEF";
    std::u32string text = U"// 10 tables of 256\nconst uint8_t t[256] PROGMEM = {\n";
    for (int v = 0; v < 256; ++v) {
        std::u32string bin;
        for (int bit = 7; bit >= 0; --bit)
            bin += (v >> bit) & 1 ? U'1' : U'0';
        const std::string dec = std::to_string(v);
        // Notation cycles with v % 4: 0 gives "0b" binary, 1 gives "B" binary, 2 gives two-digit
        // hex, and 3 gives decimal. For example, 5 becomes B00000101 and 6 becomes 0x06.
        switch (v % 4) {
        case 0:
            text += U"0b" + bin;
            break;
        case 1:
            text += U"B" + bin;
            break;
        case 2:
            // Two hex digits, high nibble first: 171 gives 0xAB.
            text += std::u32string{U'0', U'x', hex[v >> 4], hex[v & 15]};
            break;
        default:
            text += std::u32string(dec.begin(), dec.end());
        }
        // The block and line comments hold numbers, and the lines end in CR LF; the round trip
        // proves none of them is read as a value or altered.
        text += U", /* 0x10 */ // 10 " + std::u32string(dec.begin(), dec.end()) + U"\r\n";
    }
    return text + U"}; // 255\n";
}

using Pair = std::tuple<std::u32string_view, std::u32string_view, bool, bool>;

class RoundTrips : public testing::TestWithParam<Pair> {};

// Converting there and back must restore the text byte for byte. Then each value, read with its
// board's polarity, must decode to the same lit segments on the target wiring as on the source.
TEST_P(RoundTrips, ThereAndBackIsTheIdentityCommentsUntouched) {
    const auto& [from, to, fromAnode, toAnode] = GetParam();
    const ConversionSettings there{wiring(from), wiring(to), fromAnode, toAnode};
    const ConversionSettings back{wiring(to), wiring(from), toAnode, fromAnode};
    const std::u32string original = everyByteTable();

    const ConvertedTable converted = convertTable(original, there);
    ASSERT_FALSE(converted.error);
    // The 256 table values are counted, but none of the numbers in the comments.
    EXPECT_EQ(converted.valueCount, 256);
    const ConvertedTable restored = convertTable(converted.text, back);
    ASSERT_FALSE(restored.error);
    EXPECT_EQ(restored.text, original);

    // Each value lights on the target board what it lit on the source board.
    const TableScan before = scanTable(original), after = scanTable(converted.text);
    ASSERT_EQ(after.values.size(), 256u);
    for (std::size_t i = 0; i < 256; ++i) {
        // The value is first taken through withPolarity with its board's flag, then decoded with
        // that board's wiring.
        EXPECT_EQ(decode(wiring(to), withPolarity(after.values[i].value, toAnode)),
                  decode(wiring(from), withPolarity(before.values[i].value, fromAnode)));
        EXPECT_EQ(after.values[i].notation, before.values[i].notation);
    }
}

INSTANTIATE_TEST_SUITE_P(TableConverter, RoundTrips,
                         testing::Combine(testing::ValuesIn(kPresets), testing::ValuesIn(kPresets),
                                          testing::Bool(), testing::Bool()));

// The second value has no trailing comma, and the spacing before the comments is kept. 0b11111100
// on a7 becomes 0b01111110 for max7219, while the second call also turns the polarity for tm1637.
TEST(TableConverter, DigitsFromTheWindowsColumnToDriverChips) {
    const std::u32string window =
        U"flash char buf[ ] = {\n0b11111100,      // 0\n0b01100000       // 1\n};\n";
    EXPECT_EQ(convertTable(window, {wiring(U"a7"), wiring(U"max7219"), false, false}).text,
              U"flash char buf[ ] = {\n0b01111110,      // 0\n0b00110000       // 1\n};\n");
    EXPECT_EQ(convertTable(window, {wiring(U"a7"), wiring(U"tm1637"), false, true}).text,
              U"flash char buf[ ] = {\n0b11000000,      // 0\n0b11111001       // 1\n};\n");
}

// The way back finds a value's letter case in the converted table: a table in small letters
// keeps it while some converted value still has a letter, and falls back to capitals when none
// has (the text then differs from the original in case only; found by fuzzing).
TEST(TableConverter, LetterCaseThereAndBack) {
    const ConversionSettings there{wiring(U"a7"), wiring(U"a7"), false, true};
    const ConversionSettings back{wiring(U"a7"), wiring(U"a7"), true, false};
    EXPECT_EQ(convertTable(U"{ 0xcd, 0x0f }", there).text, U"{ 0x32, 0xf0 }");
    EXPECT_EQ(convertTable(U"{ 0x32, 0xf0 }", back).text, U"{ 0xcd, 0x0f }");
    EXPECT_EQ(convertTable(U"{ 0xcd }", there).text, U"{ 0x32 }");
    EXPECT_EQ(convertTable(U"{ 0x32 }", back).text, U"{ 0xCD }");
    EXPECT_EQ(convertTable(convertTable(U"{ 0xCD }", there).text, back).text, U"{ 0xCD }");
}

// Each prefix and its case (0b, 0B, B, 0x, 0X) and decimal are kept. Hex output has two digits, so
// 0x1 becomes 0xfe, in the small letters of the table's first lettered value, 0x0f.
TEST(TableConverter, EachValueKeepsItsNotation) {
    const ConversionSettings toAnode{wiring(U"a7"), wiring(U"a7"), false, true};
    EXPECT_EQ(convertTable(U"{0b1,0B1,B00000001,0x1,0X1,1,0x0f}", toAnode).text,
              U"{0b11111110,0B11111110,B11111110,0xfe,0Xfe,254,0xf0}");
    // Without letters of its own a hex value follows the table's first lettered one.
    EXPECT_EQ(convertTable(U"{ 0x00, 0xFF }", toAnode).text, U"{ 0xFF, 0x00 }");
    EXPECT_EQ(convertTable(U"{ 0x00, 0xff }", toAnode).text, U"{ 0xff, 0x00 }");
    EXPECT_EQ(convertTable(U"{ 0x00 }", toAnode).text, U"{ 0xFF }");
}

// Designated indices such as [64] and suffixes such as U, ul and UL stay as written. Nested braces
// are converted value by value.
TEST(TableConverter, IndexesAndSuffixesStayAsWritten) {
    const ConversionSettings toAnode{wiring(U"a0"), wiring(U"a0"), false, true};
    EXPECT_EQ(convertTable(U"{ [0] = 0x3FU, [1] = 0x06ul,\n [64] = 1UL }", toAnode).text,
              U"{ [0] = 0xC0U, [1] = 0xF9ul,\n [64] = 254UL }");
    EXPECT_EQ(convertTable(U"{{0x08, 0x00}, {0x5B, 0x4F}}", toAnode).text,
              U"{{0xF7, 0xFF}, {0xA4, 0xB0}}");
}

// A value over 255 stops the conversion: the error names its line and text, and no partial text is
// returned.
TEST(TableConverter, AnErrorGivesNoText) {
    const ConvertedTable c =
        convertTable(U"{\n 0x3F,\n 0x1FF }", {wiring(U"a7"), wiring(U"a0"), false, false});
    ASSERT_TRUE(c.error);
    EXPECT_EQ(describe(*c.error), U"line 3: '0x1FF' is over 255");
    EXPECT_TRUE(c.text.empty());
}

} // namespace
