/*
 * Checks how tables are found in source text: declarations with brace initialisers at any depth,
 * runs of #define or const lines named by their common prefix, values joined from #define names
 * with "|", and pasted tables with no declaration. Each table found is reduced to name, line,
 * values and error text, so every case compares to a literal. The cases run as one parameterised
 * test. Two more tests fix table labels and name matching, and which #define names a table
 * records.
 */
#include "table_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamrik;

namespace {

// A table as the tests name it: its name, line, values, and its error if any.
struct Seen {
    std::u32string name;
    // The first line is 1, the line a pasted table starts on.
    int line = 1;
    std::vector<int> values;
    std::u32string error;

    // Memberwise equality, so expected and found tables compare with EXPECT_EQ.
    bool operator==(const Seen&) const = default;
};

// Lets the test framework print a table on failure. Each character is narrowed to char, so names
// and errors print as written only when they are ASCII.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{" << std::string(s.name.begin(), s.name.end()) << " line " << s.line << ":";
    for (int v : s.values)
        *os << " " << v;
    *os << " " << std::string(s.error.begin(), s.error.end()) << "}";
}

// Values keep only their numbers. A table with an error keeps the values read before it, and error
// stays empty when there is none.
std::vector<Seen> seen(std::u32string_view text) {
    std::vector<Seen> out;
    for (const FoundTable& t : findTables(text)) {
        Seen s{t.name, t.line, {}, {}};
        for (const TableValue& v : t.scan.values)
            s.values.push_back(v.value);
        if (t.scan.error)
            s.error = describe(*t.scan.error);
        out.push_back(s);
    }
    return out;
}

struct Case {
    const char* name;
    std::u32string text;
    std::vector<Seen> expected;
};

// From the cases: a value error keeps the values before it ("0x0C3F" after 0x3F). A form error
// such as "0x003F" keeps none, even when the number fits a byte. A run is named by its common
// prefix plus "*", and an empty line ends it. Defines used with "|" are not a run themselves. A
// function body holds a table only when no table stands outside one. A paste without a declaration
// gets an empty name.
const Case kCases[] = {
    {"a driver source: extern C, a struct and a buffer above the table",
     U"#ifdef __cplusplus\nextern \"C\" {\n#endif\nstruct pin { int a; };\n"
     U"unsigned char buffer[128];\nconst uint8_t seg[] = { 0x3F, 0x06 };\n#ifdef __cplusplus\n}\n"
     U"#endif\n",
     {{U"seg", 6, {0x3F, 0x06}, U""}}},
    {"two tables, each with its name and line",
     U"const uint8_t cc[] = {0x3F, 0x06};\n\nconst uint8_t ca[] = {\n 0xC0, 0xF9\n};\n",
     {{U"cc", 1, {0x3F, 0x06}, U""}, {U"ca", 3, {0xC0, 0xF9}, U""}}},
    {"#if / #else alternatives are two tables of one name",
     U"#ifdef COMMON_ANODE\nconst uint8_t seg[] = {0xC0, 0xF9};\n#else\n"
     U"const uint8_t seg[] = {0x3F, 0x06};\n#endif\n",
     {{U"seg", 2, {0xC0, 0xF9}, U""}, {U"seg", 4, {0x3F, 0x06}, U""}}},
    {"a two-dimensional table at any depth",
     U"namespace n {\nconst uint8_t f[2][2] = {{0x08, 0x00}, {0x40, 0x40}};\n}\n",
     {{U"f", 2, {0x08, 0x00, 0x40, 0x40}, U""}}},
    {"function bodies, enums and structs hold no table",
     U"enum e { A = 1, B = 2 };\nstruct s { uint8_t t[2]; };\n"
     U"void f(void) { static const uint8_t t[] = {0x01, 0x02}; if (t[0] == 1) { } }\n"
     U"const uint8_t seg[] = {0x3F};\n",
     {{U"seg", 4, {0x3F}, U""}}},
    {"a table local to a function, when no other table stands outside one",
     U"#include <avr/io.h>\nint main(void)\n{\n\tDDRC = 0b11111111;\n"
     U"\tuint8_t LUT[10] = {0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B};\n"
     U"\twhile (1) { PORTC = LUT[0]; }\n}\n",
     {{U"LUT", 5, {0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B}, U""}}},
    {"initialisers of other data are no tables",
     U"const char *names[] = {\"0x3F\", \"one\"};\nconst float k[] = {1.5, 2.0};\n"
     U"const int8_t d[] = {-1, 0x01};\nstruct p q = {0x01, 0x02};\nvoid *v[] = {&a, 0};\n"
     U"const uint8_t seg[] = {0x3F};\n",
     {{U"seg", 6, {0x3F}, U""}}},
    {"a run of #define lines; registers and pins are no run",
     U"#define LED_PIN 13\n#define REG_DECODE 0x09\n#define REG_INTENSITY 0x0A\n\n"
     U"#define SEG_0 0x3F\n#define SEG_1 0x06 // one\n#define SEG_MINUS (0x40)\n",
     {{U"SEG_*", 5, {0x3F, 0x06, 0x40}, U""}}},
    {"a run of const lines",
     U"static const byte digit0 = B00111111;\nstatic const byte digit1 = B00000110;\n"
     U"const int pin1 = 2;\n",
     {{U"digit*", 1, {0x3F, 0x06}, U""}}},
    {"the bits of the segments are no table",
     U"#define SEG_A 0x01\n#define SEG_B 0x02\n#define SEG_C 0x04\nconst uint8_t t[] = {0x3F};\n",
     {{U"t", 4, {0x3F}, U""}}},
    {"an empty line ends a run",
     U"#define D_0 0x3F\n#define D_1 0x06\n\n#define E_0 0x79\n#define E_1 0x79\n",
     {{U"D_*", 1, {0x3F, 0x06}, U""}, {U"E_*", 4, {0x79, 0x79}, U""}}},
    {"names joined by | are read from their #define values, which are then no run",
     U"#define SEG_A 0x01\n#define SEG_B 0x02\n#define SEG_C 0x04\n"
     U"const uint8_t t[] = { SEG_B | SEG_C, SEG_A|SEG_B, 0 };\n",
     {{U"t", 4, {0x06, 0x03, 0}, U""}}},
    {"a name the file does not define is an error",
     U"#define SEG_A 0x01\nconst uint8_t t[] = { SEG_A | SEG_X, 0x06 };\n",
     {{U"t",
       2,
       {},
       U"line 2: 'SEG_A | SEG_X' joins names that this file does not #define as numbers"}}},
    {"names of a library the file includes: a table that cannot be read, not other text",
     U"#include <TM1637Display.h>\nconst uint8_t data[] = {0xff, 0xff};\n"
     U"const uint8_t done[] = {\n  SEG_B | SEG_C | SEG_D | SEG_E | SEG_G, // d\n};\n",
     {{U"data", 2, {0xFF, 0xFF}, U""},
      {U"done",
       3,
       {},
       U"line 4: 'SEG_B | SEG_C | SEG_D | SEG_E | SEG_G' joins names that this file does not "
       U"#define as numbers"}}},
    {"a value too wide for uint8_t",
     U"static const uint8_t t[] = {\n 0x3F,\n 0x0C3F };\n",
     {{U"t", 1, {0x3F}, U"line 3: '0x0C3F' does not fit uint8_t (8 bits)"}}},
    {"four hexadecimal digits that fit a byte are refused for their form",
     U"const uint8_t t[] = { 0x003F };\n",
     {{U"t", 1, {}, U"line 1: '0x003F' is not \"0x\" and one or two hexadecimal digits"}}},
    {"a bare 0x in a byte table",
     U"const uint8_t t[] = { 0x, [1] = 0x };\n",
     {{U"t", 1, {}, U"line 1: '0x' is not \"0x\" and one or two hexadecimal digits"}}},
    {"a value too wide for unsigned char",
     U"unsigned char t[] = { 0x3F, 300 };\n",
     {{U"t", 1, {0x3F}, U"line 1: '300' does not fit unsigned char (8 bits)"}}},
    {"a table of 16-bit codes is no table of bytes",
     U"const uint16_t alpha[] = { 0x0C3F, 0x0006 };\nconst uint8_t seg[] = { 0x3F };\n",
     {{U"seg", 2, {0x3F}, U""}}},
    {"decimal pin lists give way to a table of codes",
     U"const int pins[] = {2, 3, 4};\nconst uint8_t seg[] = {0x3F, 0x06};\n",
     {{U"seg", 2, {0x3F, 0x06}, U""}}},
    {"a table in decimals alone is still read",
     U"const uint8_t seg[] = {63, 6, 91};\n",
     {{U"seg", 1, {63, 6, 91}, U""}}},
    {"a bad value in a table of codes",
     U"const uint8_t seg[] = {0x3F, 0x3G};\n",
     {{U"seg", 1, {0x3F}, U"line 1: '0x3G' is not \"0x\" and one or two hexadecimal digits"}}},
    {"no declaration: the pasted table", U"{ 0x3F, 0x06 }", {{U"", 1, {0x3F, 0x06}, U""}}},
    {"no declaration: names the paste defines",
     U"#define SEG_A 0x01\n#define SEG_B 0x02\n{ SEG_A | SEG_B, 0x01 }",
     {{U"", 1, {0x03, 0x01}, U""}}},
    {"no declaration, no braces: every line", U"0x3F\n0x06\n", {{U"", 1, {0x3F, 0x06}, U""}}},
    {"braces and commas in comments and strings count for nothing",
     U"/* t[] = { 1 }; */ const char *s = \"{\";\nconst uint8_t seg[] = { // {\n 0x3F };\n",
     {{U"seg", 2, {0x3F}, U""}}},
    {"two declarators, each its own table",
     U"const uint8_t a[] = {0x3F}, b[2] = {0x06, 0x5B};\n",
     {{U"a", 1, {0x3F}, U""}, {U"b", 1, {0x06, 0x5B}, U""}}},
    {"C++ brace initialisers without \"=\"",
     U"namespace seg {\nconstexpr std::uint8_t digits[] {0x3F, 0x06};\n}\n[[nodiscard]] int f() { "
     U"return 1; }\n",
     {{U"digits", 2, {0x3F, 0x06}, U""}}},
    {"nothing", U"", {}},
};

class Files : public testing::TestWithParam<Case> {};

TEST_P(Files, FindEveryTable) {
    EXPECT_EQ(seen(GetParam().text), GetParam().expected);
}

// Test names come from each case's description, with every character that is not a letter or digit
// turned into "_".
INSTANTIATE_TEST_SUITE_P(TableFile, Files, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A label is the name with its first line. A run matches its starred name, its prefix and each
// member's name. A declared table matches only its exact name, so "t*" does not match it.
TEST(TableFile, TablesAreNamedByNameLineAndRunStart) {
    const std::vector<FoundTable> tables =
        findTables(U"#define SEG_0 0x3F\n#define SEG_1 0x06\nconst uint8_t t[] = {0x3F};\n");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tableLabel(tables[0]), U"SEG_* (line 1)");
    EXPECT_EQ(tableLabel(tables[1]), U"t (line 3)");
    EXPECT_EQ(tables[0].labels, (std::vector<std::u32string>{U"SEG_0", U"SEG_1"}));
    for (std::u32string_view name : {U"SEG_*", U"SEG_", U"SEG_1"})
        EXPECT_TRUE(tableNamed(tables[0], name));
    EXPECT_FALSE(tableNamed(tables[0], U"t"));
    EXPECT_TRUE(tableNamed(tables[1], U"t"));
    EXPECT_FALSE(tableNamed(tables[1], U"t*"));
}

// The table records the defines of the block it uses, in file order, each with the span of its
// value in the text. Its first value is marked as named and spans the whole "SEG_B | SEG_A"
// expression.
TEST(TableFile, NamesTablesKnowTheDefinesTheyUse) {
    // In the file's order, with the unused SEG_C of their block (it holds the wiring), not LED
    // of another start or SEG_D of another block.
    const std::u32string text = U"#define SEG_A 0x01\n#define SEG_B 0x02\n#define SEG_C 0x04\n"
                                U"#define LED 0x08\n\n#define SEG_D 0x08\n"
                                U"const uint8_t t[] = { [1] = SEG_B | SEG_A };\n";
    const std::vector<FoundTable> tables = findTables(text);
    ASSERT_EQ(tables.size(), 1u);
    std::vector<std::u32string> names;
    for (const DefinedName& n : tables[0].names)
        names.push_back(n.name);
    EXPECT_EQ(names, (std::vector<std::u32string>{U"SEG_A", U"SEG_B", U"SEG_C"}));
    // The value span is an offset and length into the text, here covering "0x01".
    EXPECT_EQ(text.substr(tables[0].names[0].value.begin, tables[0].names[0].value.length),
              U"0x01");
    const TableValue& v = tables[0].scan.values.at(0);
    EXPECT_TRUE(v.named);
    EXPECT_EQ(text.substr(v.begin, v.length), U"SEG_B | SEG_A");
}

} // namespace
