/*
 * Tests convertFile, which rewrites the tables findTables finds in a source text from one wiring
 * to another and returns either the new text or an error with empty text. A table written with
 * #define names is converted by rewriting the defines and leaving its elements alone; a table of
 * plain values has its values rewritten. Only tables passed in a TableConversion are touched.
 */
#include "file_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamrik;

namespace {

// The parsed value is dereferenced without a check, so only wirings that parse may be passed.
Wiring wiring(std::u32string_view text) {
    return *parseWiring(text).value;
}

// Every table of text converted with the same settings.
ConvertedFile convertAll(std::u32string_view text, const ConversionSettings& settings) {
    // conversions hold pointers into tables, which stays alive until convertFile has returned.
    const std::vector<FoundTable> tables = findTables(text);
    std::vector<TableConversion> conversions;
    for (const FoundTable& t : tables)
        conversions.push_back({&t, settings});
    return convertFile(text, conversions);
}

const std::u32string kNames = U"// Segments, as the library's examples write them\n"
                              U"#define SEG_A 0b00000001\n#define SEG_B 0b00000010\n"
                              U"#define SEG_C 0b00000100\n#define SEG_D 0b00001000\n"
                              U"#define SEG_E 0b00010000\n#define SEG_F 0b00100000\n"
                              U"#define SEG_G 0b01000000\n#define SEG_DP 0b10000000\n\n"
                              U"const uint8_t SEG_DONE[] = {\n"
                              U"\tSEG_B | SEG_C | SEG_D | SEG_E | SEG_G,           // d\n"
                              U"\tSEG_C | SEG_E | SEG_G                            // n\n"
                              U"\t};\n";

TEST(FileConverter, ATableOfNamesHasItsDefinesRewrittenAndItsTextKept) {
    // Going from a0 to max7219, SEG_A's 0b00000001 becomes 0b01000000 and SEG_G's 0b01000000
    // becomes 0b00000001, while DP keeps 0b10000000; the comment, the blank line and both elements
    // of SEG_DONE stay as written.
    const ConvertedFile out = convertAll(kNames, {wiring(U"a0"), wiring(U"max7219")});
    ASSERT_EQ(out.error, U"");
    EXPECT_EQ(out.text, U"// Segments, as the library's examples write them\n"
                        U"#define SEG_A 0b01000000\n#define SEG_B 0b00100000\n"
                        U"#define SEG_C 0b00010000\n#define SEG_D 0b00001000\n"
                        U"#define SEG_E 0b00000100\n#define SEG_F 0b00000010\n"
                        U"#define SEG_G 0b00000001\n#define SEG_DP 0b10000000\n\n"
                        U"const uint8_t SEG_DONE[] = {\n"
                        U"\tSEG_B | SEG_C | SEG_D | SEG_E | SEG_G,           // d\n"
                        U"\tSEG_C | SEG_E | SEG_G                            // n\n"
                        U"\t};\n");
}

TEST(FileConverter, ATableOfNamesKeepsItsPolarity) {
    // Both wirings are a0, so only the change to anode is asked for. Elements joined with | cannot
    // take it, so the whole file is refused and SEG_DONE is named by the line it starts on, the
    // eleventh of kNames.
    ConversionSettings toAnode{wiring(U"a0"), wiring(U"a0")};
    toAnode.toAnode = true;
    const ConvertedFile out = convertAll(kNames, toAnode);
    EXPECT_EQ(out.text, U"");
    EXPECT_EQ(out.error, U"SEG_DONE (line 11): its elements join segment names with \"|\", which "
                         U"cannot change the polarity; convert it to the same one");
}

TEST(FileConverter, TwoTablesThatNeedOneDefineWrittenTwoWaysAreRefused) {
    const std::u32string text = U"#define SEG_A 0x01\n#define SEG_B 0x02\n"
                                U"const uint8_t x[] = { SEG_A | SEG_B };\n"
                                U"const uint8_t y[] = { SEG_B };\n";
    const std::vector<FoundTable> tables = findTables(text);
    ASSERT_EQ(tables.size(), 2u);
    // x goes to a7 while y stays on a0, yet both use SEG_B, so one define would need two values;
    // the result is an error and no text.
    const ConvertedFile out = convertFile(text, {{&tables[0], {wiring(U"a0"), wiring(U"a7")}},
                                                 {&tables[1], {wiring(U"a0"), wiring(U"a0")}}});
    EXPECT_EQ(out.text, U"");
    EXPECT_EQ(out.error, U"two tables need the #define at this name written differently: 0x01");
}

// Tables left out stay as they were, and so does all text between values.
TEST(FileConverter, OnlyTheTablesGivenAreConverted) {
    const std::u32string text = U"/* 0x3F */ const uint8_t a[] = {0x3F, 0x06}; // 0x06\n"
                                U"const uint8_t b[] = {0x3F, 0x06};\n";
    const std::vector<FoundTable> tables = findTables(text);
    ASSERT_EQ(tables.size(), 2u);
    // Only table b is converted: 0x3F (00111111) becomes 0xFC (11111100) and 0x06 becomes 0x60,
    // each bit i moving to bit 7 - i. The same numbers in the comments and in table a stay
    // untouched.
    const ConvertedFile out = convertFile(text, {{&tables[1], {wiring(U"a0"), wiring(U"a7")}}});
    EXPECT_EQ(out.text, U"/* 0x3F */ const uint8_t a[] = {0x3F, 0x06}; // 0x06\n"
                        U"const uint8_t b[] = {0xFC, 0x60};\n");
}

} // namespace
