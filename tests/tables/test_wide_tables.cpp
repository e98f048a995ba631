// Tables of the 14- and 16-segment displays: reading them, converting them, and finding the wiring
// and polarity an ASCII font was written for.
#include "font.h"
#include "font_array.h"
#include "font_text.h"
#include "table_converter.h"
#include "table_display.h"
#include "table_file.h"
#include "table_identifier.h"
#include "text_basics.h"
#include "wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace tamrik;

namespace {

const Display kWide[] = {
    {DisplayKind::Fourteen, true}, {DisplayKind::Sixteen, true}, {DisplayKind::Sixteen, false}};

std::string narrow(std::u32string_view text) {
    return std::string(text.begin(), text.end());
}

std::string nameOf(Display d) {
    return std::to_string(segmentCount(d)) + " segments";
}

Wiring sequential(Display display) {
    return *parseWiring(U"a0", display).value;
}

// The ASCII font of a display as the font command writes it, in hexadecimal, on a reading.
std::u32string asciiTable(const Reading& r) {
    FontArrayOptions options;
    options.wiring = r.wiring;
    options.anode = r.anode;
    options.format = CodeFormat::Hex;
    options.dialect = Dialect::Plain;
    std::u32string text;
    for (const std::u32string& line :
         fontArrayLines(asciiElements(Font(r.wiring.display)), options))
        text += line + U"\n";
    return text;
}

Identification identify(const std::u32string& text, Display display) {
    const std::vector<FoundTable> tables = findTables(text, codeWidth(display));
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_FALSE(tables.front().scan.error);
    return identifyTable(text, tables.front().scan.values, Font(display), std::nullopt, {});
}

// The sequential preset and 50 random wirings, in both polarities, from the ASCII font.
TEST(WideIdentify, FindsTheReadingOfAnAsciiFont) {
    for (Display display : kWide) {
        SCOPED_TRACE(nameOf(display));
        std::vector<Wiring> wirings = {sequential(display)};
        std::mt19937 random(1422);
        for (int i = 0; i < 50; ++i) {
            Wiring w = sequential(display);
            std::shuffle(w.onBit.begin(), w.onBit.begin() + segmentCount(display), random);
            wirings.push_back(w);
        }
        for (const Wiring& w : wirings)
            for (bool anode : {false, true}) {
                const Reading r{w, anode};
                const Identification id = identify(asciiTable(r), display);
                ASSERT_EQ(id.best, std::vector<Reading>{r})
                    << narrow(wiringLetters(w)) << (anode ? " anode" : "");
                EXPECT_TRUE(id.fromShapes);
                EXPECT_EQ(id.glyphCount, 95u);
                EXPECT_TRUE(id.unexplained.empty());
            }
    }
}

// One wrong bit in a letter is found and named by the segments that differ.
TEST(WideIdentify, APlantedTypoIsReportedWithTheSegmentsThatDiffer) {
    const Display display = kWide[0];
    const Reading r{*parseWiring(U"ht16k33", display).value, false};
    std::u32string text = asciiTable(r);
    // 'A' lights A B C E F G1 G2 (0x00F7); without G2 it is 0x0077.
    const std::size_t at = text.find(U"0x00F7");
    ASSERT_NE(at, std::u32string::npos);
    text.replace(at, 6, U"0x0077");
    const Identification id = identify(text, display);
    ASSERT_EQ(id.best, std::vector<Reading>{r});
    const std::vector<std::u32string> report = identificationReport(id);
    EXPECT_EQ(narrow(report.front()),
              "bits 14-0: DP N M L K J H G2 G1 F E D C B A (a0, ht16k33), common cathode");
    ASSERT_EQ(id.unexplained.size(), 1u);
    EXPECT_EQ(narrow(report.back()),
              "line 35: 0x0077 is no glyph, expected 'A' here; differs in G2");
}

// Typos in one bit's column over more than half of the characters that tell G1 from G2 bring that
// bit nearer to G2, which the G2 bit takes already: the pairing of all bits still gives each its
// own segment, and the mistyped values are reported.
TEST(WideIdentify, TyposThatMoveABitTowardsATakenSegmentMoveNothing) {
    const Display display = kWide[0];
    const Font font(display);
    const Reading r{sequential(display), false};
    const int g1 = *segmentOfName(display, U"G1"), g2 = *segmentOfName(display, U"G2");
    std::vector<TableValue> values;
    std::vector<std::size_t> telling; // the characters that light one of G1 and G2 only
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const SegmentSet lit = font.glyph(c).value_or(0);
        TableValue v;
        v.value = encode(r.wiring, lit);
        v.line = static_cast<int>(values.size()) + 1;
        if ((lit >> g1 & 1) != (lit >> g2 & 1) && c != U'.' && c != U':')
            telling.push_back(values.size());
        values.push_back(v);
    }
    ASSERT_GE(telling.size(), 3u);
    const std::size_t typos = telling.size() / 2 + 1;
    for (std::size_t k = 0; k < typos; ++k)
        values[telling[k]].value ^= 1 << g1; // bit g1 of the sequential wiring drives G1
    const Identification id = identifyTable(U"", values, font, std::nullopt, {});
    ASSERT_EQ(id.best, std::vector<Reading>{r});
    EXPECT_EQ(id.unexplained.size(), typos);
    for (const UnexplainedValue& u : id.unexplained)
        EXPECT_EQ(u.differs, SegmentSet{1} << g1);
}

TEST(WideIdentify, ValuesWithoutKnownCharactersGiveNoReadingAndSaySo) {
    std::mt19937 random(256);
    std::u32string text = U"{";
    for (int i = 0; i < 256; ++i)
        text += decimalText(static_cast<long long>(random() % 0x8000)) + U",";
    text += U"}";
    const Identification id = identify(text, kWide[0]);
    EXPECT_TRUE(id.best.empty());
    EXPECT_EQ(identificationReport(id).size(), 1u);
    // Random values in an ASCII table's place are no such characters either.
    std::u32string ascii = U"{";
    for (int i = 0; i < 95; ++i)
        ascii += decimalText(static_cast<long long>(random() % 0x8000)) + U",";
    EXPECT_TRUE(identify(ascii + U"}", kWide[0]).best.empty());
}

// Turning or mirroring twice gives every code back, on any wiring of every display.
TEST(WideConvert, FlipAndMirrorTwiceGiveEveryCodeBack) {
    std::mt19937 random(2);
    for (Display display : kWide) {
        Wiring shuffled = sequential(display);
        std::shuffle(shuffled.onBit.begin(), shuffled.onBit.begin() + segmentCount(display),
                     random);
        for (Orientation o :
             {Orientation{true, false}, Orientation{false, true}, Orientation{true, true}}) {
            const ConversionSettings there{sequential(display), shuffled, false, true, o};
            const ConversionSettings back{shuffled, sequential(display), true, false, o};
            bool moved = false;
            for (int code = 0; code <= segmentBits(display); ++code) {
                const int turned = convertValue(code, there);
                moved = moved || turned != withPolarity(code, true, display);
                ASSERT_EQ(convertValue(turned, back), code) << nameOf(display) << " " << code;
            }
            EXPECT_TRUE(moved);
        }
    }
}

TEST(WideConvert, ValuesKeepTheirNotationAndDigits) {
    const Display display = kWide[0];
    ConversionSettings settings{sequential(display),
                                *parseWiring(U"A B C D E F G1 G2 H J K L M N DP", display).value,
                                false,
                                false,
                                {}};
    const ConvertedTable out = convertTable(U"{0x0006, 0b0100000000000000, 16384, 0x1}", settings);
    ASSERT_FALSE(out.error);
    EXPECT_EQ(narrow(out.text), "{0x3000, 0b0000000000000001, 1, 0x4000}");
    // Arduino's B00000110 holds a byte; the code it becomes does not, and is written in binary.
    const ConvertedTable arduino = convertTable(U"{B00000110, B00000001}", settings);
    ASSERT_FALSE(arduino.error);
    EXPECT_EQ(narrow(arduino.text), "{0b011000000000000, 0b100000000000000}");
}

struct ReadCase {
    const char* name;
    const char32_t* text;
    Display display;
    const char* error; // "" when the table reads
};

TEST(WideReader, ReadsTheDisplaysCodesAndRefusesWiderOnes) {
    const ReadCase rows[] = {
        {"16-bit hex", U"const uint16_t f[] = {0x0006, 0x7FFF};", kWide[0], ""},
        {"uint32_t hex with zeros", U"const uint32_t f[] = {0x0000003Fu, 0x1FFFF};", kWide[1], ""},
        {"binary of 16 digits", U"{0b0100000000000110}", kWide[0], ""},
        {"over the 14-segment codes", U"{0x8000}", kWide[0],
         "line 1: '0x8000' is over 0x7FFF, the highest code of the 14-segment display"},
        {"over the point-less 16", U"{0x10000}", kWide[2],
         "line 1: '0x10000' is over 0xFFFF, the highest code of the 16-segment display without "
         "its point"},
        {"decimal over", U"{131072}", kWide[1],
         "line 1: '131072' is over 0x1FFFF, the highest code of the 16-segment display"},
        {"nine hex digits", U"{0x00000003F}", kWide[1],
         "line 1: '0x00000003F' is not \"0x\" and one to 8 hexadecimal digits"},
        {"a 14-segment font cut to bytes", U"const uint8_t f[] = {\n0x00F7,\n0x128F};", kWide[0],
         "line 3: '0x128F' does not fit uint8_t (8 bits): declare the array 16 or 32 bits wide"},
    };
    for (const ReadCase& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<FoundTable> tables = findTables(r.text, codeWidth(r.display));
        ASSERT_EQ(tables.size(), 1u);
        const auto& error = tables.front().scan.error;
        EXPECT_EQ(error ? narrow(describe(*error)) : "", r.error);
    }
}

TEST(WideReader, AutoFindsTheDisplayFromValuesAndType) {
    struct Row {
        const char32_t* text;
        Display display;
    };
    const Row rows[] = {
        {U"{0x3F, 0x06}", Display{}},
        {U"const int f[] = {0x3F, 0x06};", Display{}},
        {U"const uint16_t f[] = {0x3F, 0x06};", kWide[0]},
        {U"{0x3F, 0x4006}", kWide[0]},
        {U"{0x3F, 0x8000}", kWide[2]},
        {U"{0x3F, 0x10000}", kWide[1]},
        {U"const unsigned long f[] = {0x3F};", kWide[1]},
    };
    for (const Row& r : rows) {
        const std::vector<FoundTable> tables = findTables(r.text, anyDisplayWidth());
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tableDisplay(tables.front()), r.display) << narrow(r.text);
    }
}

} // namespace
