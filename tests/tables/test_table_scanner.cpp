/*
 * Checks scanTable, which finds a table's body and parses each element into a value with its line
 * and source span. The body lies inside the first array's outermost braces, or is the whole text
 * when there is no brace. The scan stops at the first element it cannot read, and describe turns
 * that error into a message. The found helper reduces a scan to (line, value) pairs plus that
 * message, so table cases can be compared with ==. Further tests check the recorded notation and
 * span, how long elements are cut in messages, a very large input, and parseCode on a single code.
 */
#include "table_scanner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace tamrik;
using namespace std::string_literals;

namespace {

// The values found, as (line, value) pairs, or the error.
struct Found {
    // Values in the order scanned, each with the line where it is written.
    std::vector<std::pair<int, int>> values;
    // Empty when the scan found no error; otherwise describe's message.
    std::u32string error;

    // The defaulted equality compares both members, so a failing case must still list the values
    // read before its error.
    bool operator==(const Found&) const = default;
};

Found found(std::u32string_view text) {
    const TableScan scan = scanTable(text);
    Found f;
    for (const TableValue& v : scan.values)
        f.values.emplace_back(v.line, v.value);
    if (scan.error)
        f.error = describe(*scan.error);
    return f;
}

// gtest finds this overload by argument-dependent lookup and uses it in failure output; the error
// is printed by converting each char32_t to char, which is exact for ASCII messages.
void PrintTo(const Found& f, std::ostream* os) {
    for (const auto& [line, value] : f.values)
        *os << "(" << line << ": " << value << ") ";
    *os << std::string(f.error.begin(), f.error.end());
}

// One scanner case: a readable name, the input text and the expected Found.
struct Scan {
    const char* name;
    std::u32string text;
    Found expected;
};

const Scan kScans[] = {
    {"window array",
     U"flash char buf[ ] = {\n0b00111111,      // 0\n0x06      ,// 1\n0b01011011       // 2\n};",
     {{{2, 0x3F}, {3, 0x06}, {4, 0x5B}}, U""}},
    {"every notation",
     U"{ 0b1, 0B00000010, B00000100, 0x8, 0X1f, 0xfF, 32, 0 }",
     {{{1, 1}, {1, 2}, {1, 4}, {1, 8}, {1, 31}, {1, 255}, {1, 32}, {1, 0}}, U""}},
    {"header numbers and text after the closing brace are no values",
     U"const uint8_t seg7[10] PROGMEM = { 1, 2 };\nint x = 300;",
     {{{1, 1}, {1, 2}}, U""}},
    {"only the first array", U"a[] = { 1 };\nb[] = { 2 };", {{{1, 1}}, U""}},
    {"without a brace every line is body",
     U"0x3F\n0x06 // 1000\n\n91",
     {{{1, 0x3F}, {2, 0x06}, {4, 91}}, U""}},
    {"no closing brace runs to the end", U"{ 1,\n2,\n3", {{{1, 1}, {2, 2}, {3, 3}}, U""}},
    {"comments hold no values and no braces",
     U"/* { 7 } */ x[] = { // }\n 1, /* 300\n 0b2 } */ 2 }",
     {{{2, 1}, {3, 2}}, U""}},
    {"an open block comment runs to the end", U"{ 1, /* 2, 3", {{{1, 1}}, U""}},
    {"crlf and lone cr each end a line",
     U"{\r\n1,\r\n2,\r3, // 4\r5 }",
     {{{2, 1}, {3, 2}, {4, 3}, {5, 5}}, U""}},
    {"unicode line and paragraph separators end a line",
     U"1\u2028"
     U"2\u2029"
     U"3",
     {{{1, 1}, {2, 2}, {3, 3}}, U""}},
    {"a comment ends at a lone cr", U"// 300\r7", {{{2, 7}}, U""}},
    {"non-ascii text and nul between values",
     U"{ 1,\0\uFFFD 2, Количество 3 }"s,
     {{{1, 1}, {1, 2}, {1, 3}}, U""}},
    {"over 255 decimal", U"{\n1,\n256 }", {{{2, 1}}, U"line 3: '256' is over 255"}},
    {"over 255 hexadecimal", U"{ 0x100 }", {{}, U"line 1: '0x100' is over 255"}},
    {"over 255 binary", U"{ 0b100000000 }", {{}, U"line 1: '0b100000000' is over 255"}},
    {"a huge number is over 255, not an overflow",
     U"{ 99999999999999999999999999 }",
     {{}, U"line 1: '99999999999999999999999999' is over 255"}},
    {"nine binary digits",
     U"{ 0b000000001 }",
     {{}, U"line 1: '0b000000001' is not \"0b\" and one to eight binary digits"}},
    {"bad binary digit",
     U"{ 0b00000002 }",
     {{}, U"line 1: '0b00000002' is not \"0b\" and one to eight binary digits"}},
    {"bare 0b", U"{ 0b }", {{}, U"line 1: '0b' is not \"0b\" and one to eight binary digits"}},
    {"three hex digits",
     U"{ 0x0FF }",
     {{}, U"line 1: '0x0FF' is not \"0x\" and one or two hexadecimal digits"}},
    {"bad hex digit",
     U"{ 0x3G }",
     {{}, U"line 1: '0x3G' is not \"0x\" and one or two hexadecimal digits"}},
    // Shapes of published firmware and animation tools.
    {"unsigned suffixes",
     U"{ 0x3FU, 0x06u, 91UL, 0b1001111ul, B01100110U }",
     {{{1, 0x3F}, {1, 0x06}, {1, 91}, {1, 0x4F}, {1, 0x66}}, U""}},
    {"a suffix C does not have here",
     U"{ 0x3FL }",
     {{}, U"line 1: '0x3FL' is not \"0x\" and one or two hexadecimal digits"}},
    {"designated initialisers: the index is no value",
     U"{ [0] = 0x3F, [1]=0x06,\n [ 2 ] = 91u }",
     {{{1, 0x3F}, {1, 0x06}, {2, 91}}, U""}},
    {"a designator without a value",
     U"{ [0] = 0x3F, [1] }",
     {{{1, 0x3F}}, U"line 1: '[1]' is not a number in binary, hexadecimal or decimal"}},
    {"two-dimensional: every value inside the outermost braces",
     U"const uint8_t frames[2][2] = {{0x08, 0x00},\n {0x5B, 0x4F}};\nint x = 300;",
     {{{1, 0x08}, {1, 0x00}, {2, 0x5B}, {2, 0x4F}}, U""}},
    {"a macro is named, not skipped",
     U"{ 0x3F,\n SEG_A|SEG_B, 0x06 }",
     {{{1, 0x3F}}, U"line 2: 'SEG_A|SEG_B' is not a number in binary, hexadecimal or decimal"}},
    {"a lone name",
     U"{ SEG_A }",
     {{}, U"line 1: 'SEG_A' is not a number in binary, hexadecimal or decimal"}},
    {"a character literal, its comma no separator",
     U"{ 0x06, ',' }",
     {{{1, 0x06}}, U"line 1: '','' is not a number in binary, hexadecimal or decimal"}},
    {"an expression",
     U"{ 0x3F, 1 << 3 }",
     {{{1, 0x3F}}, U"line 1: '1 << 3' is not a number in binary, hexadecimal or decimal"}},
    {"a cast",
     U"{ (uint8_t)0x3F }",
     {{}, U"line 1: '(uint8_t)0x3F' is not a number in binary, hexadecimal or decimal"}},
    {"a negative number",
     U"{ -1 }",
     {{}, U"line 1: '-1' is not a number in binary, hexadecimal or decimal"}},
    {"two values without a comma",
     U"{ 0x3F 0x06 }",
     {{}, U"line 1: '0x3F 0x06' is not a number in binary, hexadecimal or decimal"}},
    {"a string's braces are no body", U"char* s = \"{ 7 }\"; { 1 }", {{{1, 1}}, U""}},
    {"a trailing comma", U"{ 1, 2, }", {{{1, 1}, {1, 2}}, U""}},
    {"short arduino binary",
     U"{ B0101 }",
     {{}, U"line 1: 'B0101' is not \"B\" and eight binary digits"}},
    {"octal-looking decimal",
     U"{ 010 }",
     {{}, U"line 1: '010' has a leading zero, which C reads as octal"}},
    {"digit then letters",
     U"{ 8bit }",
     {{}, U"line 1: '8bit' is not a number in binary, hexadecimal or decimal"}},
    {"the first error wins", U"{ 1, 300, 0x1000 }", {{{1, 1}}, U"line 1: '300' is over 255"}},
    {"a long bad word is cut in the message",
     U"{ 0x" + std::u32string(1000, U'F') + U" }",
     {{}, U"line 1: '0x" + std::u32string(57, U'F') + U"\u2026' is over 255"}},
    {"an element over several lines is quoted by its first line",
     U"{ 0x3F,\n 0x06 0x5B\n 0x4F }",
     {{{1, 0x3F}}, U"line 2: '0x06 0x5B\u2026' is not a number in binary, hexadecimal or decimal"}},
    {"empty", U"", {{}, U""}},
};

// Prints only the case name so that a failure message does not dump the u32 text.
void PrintTo(const Scan& s, std::ostream* os) {
    *os << s.name;
}

class Scans : public testing::TestWithParam<Scan> {};

// Each case is compared in full: both the value list and the error text must match.
TEST_P(Scans, FindTheValuesOrTheFirstError) {
    EXPECT_EQ(found(GetParam().text), GetParam().expected);
}

// Same sanitising as the positions suite, since gtest test names allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TableScanner, Scans, testing::ValuesIn(kScans), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// begin and length point into the original text. A 0B prefix sets capitalPrefix, the mixed-case
// 0xaB is expected to count as Lower, and a B-and-eight-digit value is Arduino notation.
TEST(TableScanner, ValuesKnowWhereAndHowTheyWereWritten) {
    const std::u32string text = U"{ 0B101, 0xaB, B00000001 }";
    const TableScan scan = scanTable(text);
    ASSERT_EQ(scan.values.size(), 3u);
    EXPECT_EQ(text.substr(scan.values[0].begin, scan.values[0].length), U"0B101");
    EXPECT_EQ(scan.values[0].notation, Notation::Binary);
    EXPECT_TRUE(scan.values[0].capitalPrefix);
    EXPECT_EQ(text.substr(scan.values[1].begin, scan.values[1].length), U"0xaB");
    EXPECT_EQ(scan.values[1].notation, Notation::Hex);
    EXPECT_FALSE(scan.values[1].capitalPrefix);
    EXPECT_EQ(scan.values[1].hexLetters, LetterCase::Lower);
    EXPECT_EQ(scan.values[2].notation, Notation::Arduino);
}

// Both the [7] designator and the UL suffix fall outside the recorded span, so only 0x3F is
// quoted.
TEST(TableScanner, ASuffixIsNoPartOfTheValuesText) {
    const std::u32string text = U"{ [7] = 0x3FUL }";
    const TableScan scan = scanTable(text);
    ASSERT_EQ(scan.values.size(), 1u);
    EXPECT_EQ(text.substr(scan.values[0].begin, scan.values[0].length), U"0x3F");
}

TEST(TableScanner, AHugeElementIsNamedByItsStart) {
    std::u32string text = U"{ 0x3F,\n";
    for (int i = 0; i < 200000; ++i)
        text += U"SEG_A | ";
    const TableScan scan = scanTable(text + U"SEG_B }");
    ASSERT_TRUE(scan.error);
    EXPECT_EQ(
        describe(*scan.error),
        U"line 2: 'SEG_A | SEG_A | SEG_A | SEG_A | SEG_A | SEG_A | SEG_A | SEG\u2026' is not a "
        U"number in binary, hexadecimal or decimal");
}

TEST(TableScanner, AHugePasteIsScannedInFull) {
    std::u32string text = U"{";
    for (int i = 0; i < 200000; ++i)
        text += U"0x7F, // 1\n";
    text += U"0x01 }";
    const TableScan scan = scanTable(text);
    ASSERT_FALSE(scan.error);
    ASSERT_EQ(scan.values.size(), 200001u);
    EXPECT_EQ(scan.values.back().line, 200001);
}

// parseCode takes one whole code in binary, Arduino B, hexadecimal or decimal notation, and 0 is
// accepted.
TEST(ParseCode, OneValueInAnyNotation) {
    EXPECT_EQ(*parseCode(U"0b00111111").value, 0x3F);
    EXPECT_EQ(*parseCode(U"B00111111").value, 0x3F);
    EXPECT_EQ(*parseCode(U"0x3f").value, 0x3F);
    EXPECT_EQ(*parseCode(U"63").value, 0x3F);
    EXPECT_EQ(*parseCode(U"0").value, 0);
}

// The whole string must be one code: leading spaces, a trailing comma or an empty string are
// errors. The message says code rather than naming a line, and a control character such as U+202E
// is shown as <U+202E>.
TEST(ParseCode, AnythingElseIsNamed) {
    EXPECT_EQ(parseCode(U"256").error, U"code '256' is over 255");
    EXPECT_EQ(parseCode(U" 63").error,
              U"code ' 63' is not a code in binary, hexadecimal or decimal");
    EXPECT_EQ(parseCode(U"0x3F,").error,
              U"code '0x3F,' is not a code in binary, hexadecimal or decimal");
    EXPECT_EQ(parseCode(U"seg").error,
              U"code 'seg' is not a code in binary, hexadecimal or decimal");
    EXPECT_EQ(parseCode(U"").error, U"code '' is not a code in binary, hexadecimal or decimal");
    EXPECT_EQ(parseCode(U"0b\u202E1").error,
              U"code '0b<U+202E>1' is not a code in binary, hexadecimal or decimal");
}

} // namespace
