// Tables published in driver libraries, kept whole under tests/tables/fixtures with their
// licence notices, where they show what reading a whole file must get right.

#include "segment_names.h"
#include "table_converter.h"
#include "table_file.h"
#include "table_identifier.h"
#include "table_positions.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tamrik;

namespace {

std::u32string fixture(const std::string& name) {
    std::ifstream file(std::string(TAMRIK_TABLE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_TRUE(file.good()) << name;
    return decodeUtf8(bytes.str());
}

struct Identified {
    std::vector<std::u32string> names;
    std::vector<std::u32string> reports;
};

Identified identifyAll(const std::u32string& text, const CodeWidth& width = {}) {
    Identified out;
    for (const FoundTable& t : findTables(text, width)) {
        EXPECT_FALSE(t.scan.error);
        out.names.push_back(tableLabel(t));
        for (const std::u32string& line : identificationReport(identifyTable(
                 text, t.scan.values, Font{}, namesReading(t.names), namedCharacters(text, t))))
            out.reports.push_back(line);
    }
    return out;
}

// A library header: a class, decimal #defines and a table of longs around the digit table,
// whose comments promise b, c, d, E and F where the values are dark. The longs (powers of ten up
// to 10^9) are no table, also when the codes looked for are those of any display.
TEST(PublishedTables, SevSegHeaderNamesTheLettersItLeavesDark) {
    for (const CodeWidth& width : {CodeWidth{}, anyDisplayWidth()}) {
        const Identified id = identifyAll(fixture("sevseg.h"), width);
        EXPECT_EQ(id.names, std::vector<std::u32string>{U"digitCodeMap (line 58)"});
        EXPECT_EQ(id.reports,
                  (std::vector<std::u32string>{
                      U"bits 7-0: HGFEDCBA (a0, tm1637), common cathode",
                      U"decimal point: no value lights it (bit 7 is the one left for H)",
                      U"glyphs: 18 of 18 values",
                      U"line 71: B00000000 is ' ', expected 'b' here; differs in C, D, E, F, G",
                      U"line 72: B00000000 is ' ', expected 'c' here; differs in A, D, E, F",
                      U"line 73: B00000000 is ' ', expected 'd' here; differs in B, C, D, E, G",
                      U"line 74: B00000000 is ' ', expected 'E' here; differs in A, D, E, F, G",
                      U"line 75: B00000000 is ' ', expected 'F' here; differs in A, E, F, G"}));
    }
}

// A correct ASCII table: its symbols and its own small letters are no errors.
TEST(PublishedTables, AnAsciiTableIsReadWithoutError) {
    const std::u32string text = fixture("led_segment_ascii_hex.h");
    const std::vector<FoundTable> tables = findTables(text);
    ASSERT_EQ(tables.size(), 1u);
    const Identification id = identifyTable(text, tables[0].scan.values, Font{}, std::nullopt,
                                            namedCharacters(text, tables[0]));
    EXPECT_TRUE(id.unexplained.empty());
    EXPECT_EQ(id.glyphCount, 43u);
    EXPECT_EQ(id.undrawn.size(), 96u - 43u);
    const std::vector<std::u32string> undrawn = undrawnReport(id);
    EXPECT_EQ(undrawn.front(), U"line 29: 0x86 stands for '!', which the font does not draw");
    EXPECT_NE(std::find(undrawn.begin(), undrawn.end(),
                        U"line 95: 0x58 stands for 'c', which the font draws otherwise"),
              undrawn.end());
}

// The published 14- and 16-segment ASCII fonts (96 values from 0x20) are read with the
// sequential wiring they use, and again on another wiring and polarity after a conversion;
// only the characters that font draws otherwise than ours stay unexplained.
TEST(PublishedTables, AlphanumericFontsAreReadWithTheirWiring) {
    struct Row {
        const char* file;
        Display display;
        std::size_t otherwise; // the characters the published font draws otherwise
    };
    const Row rows[] = {
        {"led_segment_ascii_14_hex.h", {DisplayKind::Fourteen, true}, 2},
        {"led_segment_ascii_16_hex.h", {DisplayKind::Sixteen, true}, 1},
        {"led_segment_ascii_16_hex_ndp.h", {DisplayKind::Sixteen, false}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const Wiring sequential = *parseWiring(U"a0", r.display).value;
        Wiring reversed = sequential;
        std::reverse(reversed.onBit.begin(), reversed.onBit.begin() + segmentCount(r.display));
        const std::u32string text = fixture(r.file);
        const ConvertedTable converted =
            convertTable(text, {sequential, reversed, false, true, {}});
        ASSERT_FALSE(converted.error);
        for (const auto& [table, reading] : {std::pair{text, Reading{sequential, false}},
                                             std::pair{converted.text, Reading{reversed, true}}}) {
            const std::vector<FoundTable> found = findTables(table, codeWidth(r.display));
            ASSERT_EQ(found.size(), 1u);
            ASSERT_FALSE(found.front().scan.error);
            EXPECT_EQ(found.front().scan.values.size(), 96u);
            const Identification id =
                identifyTable(table, found.front().scan.values, Font(r.display), std::nullopt,
                              namedCharacters(table, found.front()));
            EXPECT_EQ(id.best, std::vector<Reading>{reading});
            EXPECT_EQ(id.unexplained.size(), r.otherwise);
        }
    }
}

} // namespace
