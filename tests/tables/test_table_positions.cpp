/*
 * Checks how the character each value is meant to draw is worked out, and how values that draw
 * another character are reported. findTables locates a table. namedCharacters reads the meant
 * characters from designators, comments or #define run names. namesReading turns segment-name
 * #defines into a reading. identifyTable then compares each value with the character named for it.
 * The report and findings helpers take a file's first table through that whole path. Parameterised
 * cases check the resulting per-value lines, and further tests check namedCharacters, undrawn
 * ASCII symbols and namesReading's rules on their own.
 */
#include "reference_font.h"
#include "segment_names.h"
#include "table_file.h"
#include "table_identifier.h"
#include "table_positions.h"
#include "text_basics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamrik;

namespace {

// identify's report of the file's first table, with its positions and names read.
std::vector<std::u32string> report(std::u32string_view text) {
    // Only the front table is used, so a case with several tables is judged by its first; with
    // none, the test fails and returns an empty report instead of calling front() on an empty
    // vector.
    const std::vector<FoundTable> tables = findTables(text);
    EXPECT_FALSE(tables.empty());
    if (tables.empty())
        return {};
    const FoundTable& t = tables.front();
    EXPECT_FALSE(t.scan.error);
    // namesReading gives a reading only when the table's names define one, and namedCharacters
    // supplies one character per value, 0 where nothing names it, as the NamedCharacters test
    // below shows.
    return identificationReport(identifyTable(text, t.scan.values, Font{}, namesReading(t.names),
                                              namedCharacters(text, t)));
}

// The report's lines on single values.
std::vector<std::u32string> findings(std::u32string_view text) {
    std::vector<std::u32string> lines = report(text);
    // Reading, decimal-point and glyph-count lines are dropped, so a table with no wrong value
    // yields an empty vector, which is what the typo-free cases expect.
    std::erase_if(lines, [](const std::u32string& line) { return !line.starts_with(U"line "); });
    return lines;
}

// One parameterised case: name becomes the test's name after sanitising, and expected is the
// complete, ordered list of finding lines.
struct Case {
    const char* name;
    std::u32string text;
    std::vector<std::u32string> expected;
};

const std::u32string kDigitsLines = U"0x3F, // 0\n0x06, // 1\n0x5B, // 2\n0x4F, // 3\n0x66, // 4\n"
                                    U"0x6D, // 5\n";

// Worked check for the hexadecimal case: the fifteenth value stands where E belongs after 0-9 and
// A-D; 0x3F lights ABCDEF while E (0x79) lights ADEFG, so they differ in B, C and G. In the
// designator case [0x32] is a character code, so 0x4F (ABCDG) sits where '2' (ABDEG) is expected
// and differs in C and E.
const Case kCases[] = {
    {"the 6 typed as the 8",
     U"const uint8_t d[] = {\n" + kDigitsLines + U"0x7F, // 6\n0x07,\n0x7F,\n0x6F };",
     {U"line 8: 0x7F is '8', expected '6' here; differs in B"}},
    {"a digit table without a typo",
     U"const uint8_t d[] = {\n" + kDigitsLines + U"0x7D,\n0x07,\n0x7F,\n0x6F };",
     {}},
    {"A-F after the digits: the E typed as the 0",
     U"const uint8_t h[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,\n"
     U" 0x77, 0x7C, 0x39, 0x5E, 0x3F, 0x71};",
     {U"line 2: 0x3F is '0', expected 'E' here; differs in B, C, G"}},
    {"a comment that names the character",
     U"const uint8_t t[] = {\n" + kDigitsLines +
         U"0x7D,\n0x07,\n0x7F,\n0x6F,\n"
         U"0x40, // '-'\n0x06  /* H */\n};",
     {U"line 13: 0x06 is '1', expected 'H' here; differs in E, F, G"}},
    {"a lone digit in a comment is an element's number, not a character",
     U"const uint8_t t[] = {\n0x77, // 0\n0x7C, // 1\n0x39 // 2\n};",
     {}},
    {"designators name characters",
     U"const uint8_t t[] = { ['0'] = 0x3F, ['1'] = 0x06, [0x32] = 0x4F, ['3'] = 0x4F, ['4'] = "
     U"0x66, ['5'] = 0x6D, ['6'] = 0x7D, ['7'] = 0x07, ['8'] = 0x7F, ['9'] = 0x6F };",
     {U"line 1: 0x4F is '3', expected '2' here; differs in C, E"}},
    {"a run's names name the characters",
     U"#define SEG_0 0x3F\n#define SEG_1 0x06\n#define SEG_2 0x5B\n#define SEG_3 0x4F\n"
     U"#define SEG_4 0x66\n#define SEG_5 0x6D\n#define SEG_6 0x7D\n#define SEG_7 0x07\n"
     U"#define SEG_8 0x7F\n#define SEG_9 0x6F\n#define SEG_H 0x76\n#define SEG_L 0x76\n",
     {U"line 12: 0x76 is 'H', expected 'L' here; differs in B, C, D, G"}},
};

// Empty fixture that only lets gtest feed each Case to the test below.
class Positions : public testing::TestWithParam<Case> {};

// Compares the whole findings list, so an extra or missing finding fails as surely as a wrong one.
TEST_P(Positions, AGlyphOfAnotherCharacterIsNamed) {
    EXPECT_EQ(findings(GetParam().text), GetParam().expected);
}

// gtest test names may hold only letters, digits and underscores, so every other character of a
// case's name becomes '_'; case names must stay distinct after this.
INSTANTIATE_TEST_SUITE_P(TablePositions, Positions, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// What designators, comments and run names say, value by value.
TEST(TablePositions, NamedCharacters) {
    // Each text here must hold exactly one table; on none, an empty list keeps the comparison from
    // reading tables[0].
    const auto named = [](std::u32string_view text) {
        const std::vector<FoundTable> tables = findTables(text);
        EXPECT_EQ(tables.size(), 1u);
        return tables.empty() ? std::vector<char32_t>{} : namedCharacters(text, tables[0]);
    };
    // Numbered from 0, designators are indexes; from 0x20 on, character codes.
    EXPECT_EQ(named(U"const uint8_t s[] = { [0] = 0x3F, [1] = 0x06, [0x41] = 0x77 };"),
              (std::vector<char32_t>{0, 0, 0}));
    // The first expectation shows that [0x41] yields 0 in a table numbered from 0, so the choice
    // between index and code is made for the whole table rather than per designator.
    EXPECT_EQ(named(U"const uint8_t s[] = { [0x20] = 0x00, [0x41] = 0x77, ['b'] = 0x7C };"),
              (std::vector<char32_t>{U' ', U'A', U'b'}));
    // Only '0' (quoted beside its number) and the lone letter A name a character; a lone 1 is an
    // element number, a comment shared by two values names neither, and the word minus names
    // nothing.
    EXPECT_EQ(named(U"const uint8_t s[] = {\n 0x3F, // 0 '0'\n 0x06, /* 1 */\n 0x77, // A\n"
                    U" 0x7C, 0x39, // b C\n 0x40 // minus\n};"),
              (std::vector<char32_t>{U'0', 0, U'A', 0, 0, 0}));
    // A run name names its character only when its suffix is one: D_MINUS gets 0, just as the
    // comment minus does.
    EXPECT_EQ(named(U"#define D_0 0x3F\n#define D_MINUS 0x40\n#define D_1 0x06\n"),
              (std::vector<char32_t>{U'0', 0, U'1'}));
}

// An ASCII table from 0x20: the symbols the font does not draw are counted apart, listed on
// request, and no error; a letter drawn as another is.
TEST(TablePositions, AnAsciiTableCountsUndrawnSymbolsApart) {
    std::u32string text = U"const uint8_t ascii[] = {\n";
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        // P is given F's glyph to plant the one wrong letter, and characters the font lacks are
        // written as 0.
        const auto g = glyph(c == U'P' ? U'F' : c);
        const int code = g ? encode(*parseWiring(U"a0").value, *g) : 0;
        text += decimalText(code) + U", // " + std::u32string(1, c) + U"\n";
    }
    text += U"};\n";
    // Decimals alone are read as a table when the file holds no other.
    const std::vector<FoundTable> tables = findTables(text);
    ASSERT_EQ(tables.size(), 1u);
    // std::nullopt passes no reading taken from names, leaving the identifier to find the reading
    // from the values.
    const Identification id = identifyTable(text, tables[0].scan.values, Font{}, std::nullopt,
                                            namedCharacters(text, tables[0]));
    ASSERT_EQ(id.unexplained.size(), 1u);
    EXPECT_EQ(id.unexplained[0].expected, U'P');
    EXPECT_EQ(id.unexplained[0].is, U'F');
    EXPECT_FALSE(id.undrawn.empty());
    for (const UndrawnValue& u : id.undrawn)
        EXPECT_FALSE(glyph(u.character)) << static_cast<char>(u.character);
    // 0x7F - 0x20 is 95 values, and each one must be counted exactly once, either as a glyph or as
    // undrawn.
    EXPECT_EQ(id.glyphCount + id.undrawn.size(), 95u);
    EXPECT_EQ(undrawnReport(id).front(), U"line 3: 0 stands for '!', which the font does not draw");
}

TEST(SegmentNames, GiveTheReading) {
    // Builds DefinedName entries with only a name and a value set, which is all namesReading is
    // given here.
    const auto names = [](std::vector<std::pair<std::u32string, int>> list) {
        std::vector<DefinedName> out;
        for (const auto& [name, value] : list) {
            DefinedName n;
            n.name = name;
            n.value.value = value;
            out.push_back(n);
        }
        return out;
    };
    // A to G at bits 0 to 6 leave bit 7 for H, and wiringLetters lists bits 7 to 0, giving
    // HGFEDCBA.
    const auto reading = namesReading(names({{U"SEG_A", 1},
                                             {U"SEG_B", 2},
                                             {U"SEG_C", 4},
                                             {U"SEG_D", 8},
                                             {U"SEG_E", 16},
                                             {U"SEG_F", 32},
                                             {U"SEG_G", 64}}));
    ASSERT_TRUE(reading);
    EXPECT_EQ(wiringLetters(reading->wiring), U"HGFEDCBA");
    // Lower-case names are accepted and dp stands for H: seg_dp = 1 puts H at bit 0 and seg_a =
    // 128 puts A at bit 7, giving ABCDEFGH.
    const auto withPoint = namesReading(names({{U"seg_dp", 1},
                                               {U"seg_a", 128},
                                               {U"seg_b", 64},
                                               {U"seg_c", 32},
                                               {U"seg_d", 16},
                                               {U"seg_e", 8},
                                               {U"seg_f", 4},
                                               {U"seg_g", 2}}));
    ASSERT_TRUE(withPoint);
    EXPECT_EQ(wiringLetters(withPoint->wiring), U"ABCDEFGH");
    // Not a reading: a segment missing, a value of two bits, two names on one bit.
    EXPECT_FALSE(namesReading(names({{U"SEG_A", 1}, {U"SEG_B", 2}})));
    // SEG_A = 3 sets two bits, so no single bit can be read as A.
    EXPECT_FALSE(namesReading(names({{U"SEG_A", 3},
                                     {U"SEG_B", 4},
                                     {U"SEG_C", 8},
                                     {U"SEG_D", 16},
                                     {U"SEG_E", 32},
                                     {U"SEG_F", 64},
                                     {U"SEG_G", 128}})));
    // A and B both on bit 0: two names on one bit.
    EXPECT_FALSE(namesReading(names({{U"SEG_A", 1},
                                     {U"SEG_B", 1},
                                     {U"SEG_C", 4},
                                     {U"SEG_D", 8},
                                     {U"SEG_E", 16},
                                     {U"SEG_F", 32},
                                     {U"SEG_G", 64}})));
}

// The last element stands on two lines; the report quotes it on one.
TEST(SegmentNames, IdentifyReadsATableOfNamesFromThem) {
    EXPECT_EQ(
        report(U"#define SEG_A 0x80\n#define SEG_B 0x40\n#define SEG_C 0x20\n"
               U"#define SEG_D 0x10\n#define SEG_E 0x08\n#define SEG_F 0x04\n"
               U"#define SEG_G 0x02\nconst uint8_t done[] = {\n"
               U"  SEG_B | SEG_C | SEG_D | SEG_E | SEG_G, // d\n"
               U"  SEG_C | SEG_E | SEG_G, // n\n  SEG_A | SEG_B | SEG_D | SEG_E | SEG_G, // E\n"
               U"  SEG_A | SEG_B |\r\n     SEG_C | SEG_E | SEG_G\n};\n"),
        (std::vector<std::u32string>{
            U"bits 7-0: ABCDEFGH (a7), common cathode",
            U"read from the #define values of its segment names",
            U"decimal point: no value lights it (bit 0 is the one left for H)",
            U"glyphs: 3 of 4 values",
            U"line 11: SEG_A | SEG_B | SEG_D | SEG_E | SEG_G is '2', expected 'E' here; "
            U"differs in B, F",
            U"line 12: SEG_A | SEG_B | SEG_C | SEG_E | SEG_G is no glyph; nearest 'A' "
            U"(0xEE), differs in F"}));
}

} // namespace
