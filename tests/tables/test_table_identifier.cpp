#include "reference_font.h"
#include "table_identifier.h"
#include "text_basics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace tamrik;

namespace {

Wiring wiring(std::u32string_view text) {
    return *parseWiring(text).value;
}

// A table of the given characters' codes on a reading, in hexadecimal.
std::u32string table(std::u32string_view chars, const Reading& r) {
    std::u32string text = U"const uint8_t t[] = {\n";
    for (char32_t c : chars) {
        const int code = withPolarity(encode(r.wiring, *glyph(c)), r.anode);
        const char32_t* digits = U"0123456789ABCDEF";
        text += U"0x" + std::u32string{digits[code >> 4], digits[code & 15]} + U",\n";
    }
    return text + U"};";
}

Identification identify(const std::u32string& text, const Font& font = {}) {
    const TableScan scan = scanTable(text);
    EXPECT_FALSE(scan.error);
    return identifyTable(text, scan.values, font);
}

// Every preset and 50 random wirings, in both polarities, from a table of the digits 0-9.
TEST(IdentifyTable, FindsTheReadingOfADigitTable) {
    std::vector<Wiring> wirings;
    for (std::u32string_view preset : kWiringPresets)
        wirings.push_back(wiring(preset));
    std::mt19937 random(14);
    for (int i = 0; i < 50; ++i) {
        Wiring w = wiring(U"a7");
        std::shuffle(w.onBit.begin(), w.onBit.begin() + kSegmentCount, random);
        wirings.push_back(w);
    }
    for (const Wiring& w : wirings) {
        for (bool anode : {false, true}) {
            const Reading r{w, anode};
            const Identification id = identify(table(U"0123456789", r));
            ASSERT_EQ(id.best, std::vector<Reading>{r}) << encode(w, 1) << anode;
            EXPECT_TRUE(id.fromDigits);
            EXPECT_EQ(id.glyphCount, 10u);
            EXPECT_TRUE(id.unexplained.empty());
            EXPECT_FALSE(id.decimalPointShown);
        }
    }
}

TEST(IdentifyTable, ReportsTheReadingAndNamesHOnlyWhenAValueLightsIt) {
    const Reading tm1637{wiring(U"tm1637"), false};
    EXPECT_EQ(identificationReport(identify(table(U"0123456789", tm1637))),
              (std::vector<std::u32string>{
                  U"bits 7-0: HGFEDCBA (a0, tm1637), common cathode",
                  U"decimal point: no value lights it (bit 7 is the one left for H)",
                  U"glyphs: 10 of 10 values"}));
    // The same digits beside a value with the point lit.
    const Reading max7219{wiring(U"max7219"), true};
    EXPECT_EQ(identificationReport(identify(table(U"0123456789", max7219) + U"{0x00}")),
              identificationReport(identify(table(U"0123456789", max7219))));
    std::u32string withPoint = table(U"0123456789", max7219);
    withPoint.insert(withPoint.size() - 2, U"0x7F,"); // anode: only bit 7 (H) lit
    const Identification id = identify(withPoint);
    EXPECT_TRUE(id.decimalPointShown);
    EXPECT_EQ(identificationReport(id),
              (std::vector<std::u32string>{U"bits 7-0: HABCDEFG (max7219), common anode",
                                           U"decimal point: bit 7", U"glyphs: 11 of 11 values"}));
}

// Real tables are often ASCII tables in any notation: the digits decide, wherever they stand.
TEST(IdentifyTable, FindsTheDigitsInsideAsciiTables) {
    const Reading a7{wiring(U"a7"), false};
    std::u32string from0x20;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        from0x20 += glyph(c) ? c : U' ';
    EXPECT_EQ(identify(table(from0x20, a7)).best, std::vector<Reading>{a7});

    // Hexadecimal digits at 0-15, the digits again at 48, in Arduino's notation.
    const Reading custom{wiring(U"GFEDCBAH"), true};
    std::u32string arduino = U"{";
    for (char32_t c :
         std::u32string(U"0123456789AbCdEF") + std::u32string(32, U' ') + U"0123456789")
        for (int bit = 7, code = withPolarity(encode(custom.wiring, *glyph(c)), true); bit >= 0;
             --bit)
            arduino += (bit == 7 ? U" B" : U"") + std::u32string(1, code >> bit & 1 ? U'1' : U'0') +
                       (bit == 0 ? U"," : U"");
    const Identification id = identify(arduino + U"}");
    EXPECT_EQ(id.best, std::vector<Reading>{custom});
    EXPECT_EQ(id.glyphCount, id.valueCount);
}

TEST(IdentifyTable, PointsAtAPlantedTypoWithTheSegmentThatDiffers) {
    const Identification id =
        identify(U"{0x3F, 0x06, 0x5B, 0x4F,\n 0x64, 0x6D, 0x7D, 0x07, 0x7F, 0x6F}");
    EXPECT_EQ(id.best, (std::vector<Reading>{{wiring(U"a0"), false}}));
    EXPECT_EQ(id.glyphCount, 9u);
    EXPECT_EQ(identificationReport(id).back(),
              U"line 2: 0x64 is no glyph; nearest '4' (0x66), differs in B");

    // The nearest glyph is written as the value is.
    const Identification binary =
        identify(U"{0b00111111, 0b00000110, 0b01011011, 0b01001111, 0b01100110,\n"
                 U" 0b01101101, 0b01111101, 0b00000111, 0b01111111, 0b01111011}");
    EXPECT_EQ(identificationReport(binary),
              (std::vector<std::u32string>{
                  U"bits 7-0: HGFEDCBA (a0, tm1637), common cathode",
                  U"decimal point: no value lights it (bit 7 is the one left for H)",
                  U"glyphs: 9 of 10 values",
                  U"line 2: 0b01111011 is no glyph; nearest '2' (0b01011011), differs in F"}));

    // A typo in the 7, the only digit that tells A from D, leaves both readings standing; the
    // preset comes first, and the count and list are its own.
    const Identification seven =
        identify(U"{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x0F, 0x7F, 0x6F}");
    EXPECT_EQ(seven.best,
              (std::vector<Reading>{{wiring(U"a0"), false}, {wiring(U"HGFEACBD"), false}}));
    EXPECT_EQ(seven.glyphCount, 9u);
    EXPECT_EQ(identificationReport(seven).back(),
              U"line 1: 0x0F is no glyph; nearest '3' (0x4F), differs in G");
}

// Several readings explain some tables equally well: all are listed.
TEST(IdentifyTable, ListsReadingsThatExplainTheTableEquallyWell) {
    // Own 3, 5 and 9 without D make D lit in exactly the digits that light E: the digits cannot
    // tell those two bits apart.
    Font font;
    font.draw(U'3', *parseSegments(U"ABCG").value);
    font.draw(U'5', *parseSegments(U"ACFG").value);
    font.draw(U'9', *parseSegments(U"ABCFG").value);
    const Reading a7{wiring(U"a7"), false};
    std::u32string digits = U"{";
    for (char32_t c : std::u32string(U"0123456789"))
        digits += decimalText(encode(a7.wiring, *font.glyph(c))) + U",";
    const Identification id = identify(digits + U"}", font);
    EXPECT_EQ(id.best, (std::vector<Reading>{a7, {wiring(U"ABCEDFGH"), false}}));
    EXPECT_EQ(identificationReport(id)[0], U"2 readings explain the table equally well:");

    // Without digits, every reading is tried; a table of eights fits them all.
    const Identification eights = identify(U"{0xFF, 0xFF}");
    EXPECT_FALSE(eights.fromDigits);
    EXPECT_EQ(eights.tiedReadings, 2u * 40320u);
    EXPECT_EQ(eights.best.size(), kMaxListedReadings);
    EXPECT_EQ(identificationReport(eights)[kMaxListedReadings + 1], U"  and 80632 more");
    // A table of letters under an odd wiring: the search tells the polarity apart too.
    for (const bool anode : {false, true}) {
        const Reading odd{wiring(U"DHAGCBFE"), anode};
        const Identification letters = identify(table(U"AbCdEFHJLPU", odd));
        EXPECT_FALSE(letters.fromDigits);
        EXPECT_NE(std::find(letters.best.begin(), letters.best.end(), odd), letters.best.end());
        EXPECT_TRUE(std::all_of(letters.best.begin(), letters.best.end(),
                                [&](const Reading& r) { return r.anode == anode; }));
        EXPECT_EQ(letters.glyphCount, 11u);
    }

    // The presets tie too, and come first though the search meets them late.
    EXPECT_EQ(std::vector<Reading>(eights.best.begin(), eights.best.begin() + 6),
              (std::vector<Reading>{{wiring(U"a7"), false},
                                    {wiring(U"a7"), true},
                                    {wiring(U"a0"), false},
                                    {wiring(U"a0"), true},
                                    {wiring(U"max7219"), false},
                                    {wiring(U"max7219"), true}}));
}

} // namespace
