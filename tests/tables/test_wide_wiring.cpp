// Wirings, polarity and code texts of the 14- and 16-segment displays.
#include "code_format.h"
#include "font_array.h"
#include "segment_list.h"
#include "wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace tamrik;

namespace {

// The second field is true on displays with a point; the polarity rows below give their highest
// codes as 0x7FFF for 14 segments, 0x1FFFF for 16, and 0xFFFF for 16 without the point.
const Display k14{DisplayKind::Fourteen, true};
const Display k16{DisplayKind::Sixteen, true};
const Display k16NoPoint{DisplayKind::Sixteen, false};

// Keeps only the low byte of each character, which is the character itself for the ASCII texts
// compared here.
std::string narrow(std::u32string_view text) {
    return std::string(text.begin(), text.end());
}

// On a parse failure the test is marked failed with the parser's message, and a default Wiring is
// returned so the remaining checks still run and report.
Wiring wiring(std::u32string_view text, Display display) {
    const auto parsed = parseWiring(text, display);
    EXPECT_TRUE(parsed) << narrow(text) << ": " << narrow(parsed.error);
    return parsed ? *parsed.value : Wiring{};
}

// Same pattern as wiring(): a failed parse is reported, and 0, the empty set, lets the test go on.
SegmentSet lit(std::u32string_view names, Display display) {
    const auto parsed = parseSegments(names, display);
    EXPECT_TRUE(parsed) << narrow(names) << ": " << narrow(parsed.error);
    return parsed ? *parsed.value : 0;
}

struct WideCode {
    Display display;
    const char32_t* wiring;
    const char32_t* segments;
    int code;
};

// The sequential order puts segment i on bit i: the backpack's 14-segment "1" (B, C) is 0x0006,
// its decimal point 0x4000; a reversed wiring mirrors the bits.
const WideCode kWideCodes[] = {
    {k14, U"a0", U"B C", 0x0006},
    {k14, U"HT16K33", U"dp", 0x4000},
    {k14, U"a0", U"G1G2", 0x00C0},
    {k14, U"DP N M L K J H G2 G1 F E D C B A", U"A,N", 0x2001},
    {k14, U"dp,n,m,l,k,j,h,g2,g1,f,e,d,c,b,a", U"A", 0x0001},
    {k14, U"DPNMLKJHG2G1FEDCBA", U"G2", 0x0080},
    {k14, U"A B C D E F G1 G2 H J K L M N DP", U"A", 0x4000},
    {k14, U"A B C D E F G1 G2 H J K L M N DP", U"DP", 0x0001},
    {k16, U"a0", U"DP", 0x10000},
    {k16, U"a0", U"A1 A2", 0x0003},
    {k16NoPoint, U"a0", U"G1", 0x8000},
    {k14, U"a0", U"none", 0},
};

// Each row is checked in both directions. For example, on the reversed wiring "A B C … DP", A sits
// on bit 14, giving 0x4000, and DP sits on bit 0, giving 0x0001.
TEST(WideWiring, EncodeAndDecodeTheDisplaysCodes) {
    for (const WideCode& k : kWideCodes) {
        SCOPED_TRACE(narrow(k.wiring) + " / " + narrow(k.segments));
        const Wiring w = wiring(k.wiring, k.display);
        EXPECT_EQ(encode(w, lit(k.segments, k.display)), k.code);
        EXPECT_EQ(decode(w, k.code), lit(k.segments, k.display));
    }
}

TEST(WideWiring, PresetsAreNamedAndTheSequentialOneIsTheDefault) {
    // On 14 segments the sequential wiring carries two preset names; the default wiring depends on
    // the display, with a0 for 14 segments and a7 for the default-constructed Display.
    EXPECT_EQ(presetNames(wiring(U"a0", k14)), U"a0, ht16k33");
    EXPECT_EQ(presetNames(wiring(U"a0", k16)), U"a0");
    EXPECT_EQ(wiringLetters(wiring(U"ht16k33", k14)), U"DP N M L K J H G2 G1 F E D C B A");
    EXPECT_EQ(defaultWiring(k14), U"a0");
    EXPECT_EQ(defaultWiring(Display{}), U"a7");
    EXPECT_EQ(presetNames(wiring(U"A B C D E F G1 G2 H J K L M N DP", k14)), U"");
    // The names a wiring is written back in read as the same wiring.
    const Wiring w16 = wiring(U"a0", k16);
    // Writing a wiring out as letters and parsing them back must give an equal Wiring.
    EXPECT_EQ(wiring(wiringLetters(w16), k16), w16);
}

TEST(WideWiring, RandomWiringsRoundTripEveryLitSet) {
    std::mt19937 random(22);
    for (Display display : {k14, k16, k16NoPoint}) {
        const int count = segmentCount(display);
        Wiring w = wiring(U"a0", display);
        for (int round = 0; round < 20; ++round) {
            // Only the first segmentCount entries are permuted, and each round shuffles the
            // previous round's order again, giving 20 different wirings per display.
            std::shuffle(w.onBit.begin(), w.onBit.begin() + count, random);
            ASSERT_EQ(wiring(wiringLetters(w), display), w);
            for (int k = 0; k < 200; ++k) {
                // Masks the random number to the display's segment bits, so every set is valid;
                // the next assertion checks that encoding never sets a bit above them.
                const SegmentSet set = random() & static_cast<unsigned>(segmentBits(display));
                const int code = encode(w, set);
                ASSERT_EQ(code & ~segmentBits(display), 0);
                ASSERT_EQ(decode(w, code), set);
            }
        }
    }
}

struct BadWideWiring {
    Display display;
    const char32_t* text;
    const char32_t* error;
};

// Messages give the segment count with the point included (15, 17, or 16 without it). 'a7' is no
// 14-segment preset, so it is read as segment names and fails on '7'.
TEST(WideWiring, BadWiringsAreRejectedWithTheReason) {
    const BadWideWiring rows[] = {
        {k14, U"a7",
         U"wiring: '7' (in 'a7') is no segment of the 14-segment display (A B C D E F G1 G2 H "
         U"J K L "
         U"M N DP) (a preset: a0, ht16k33; or the 15 segment names, highest bit first)"},
        {k14, U"DP N M L K J H G2 G1 F E D C B",
         U"wiring 'DP N M L K J H G2 G1 F E D C B' names 14 segments, not 15 (a preset: a0, "
         U"ht16k33; or the 15 segment names, highest bit first)"},
        {k14, U"DP N M L K J H G2 G1 F E D C B A A",
         U"wiring 'DP N M L K J H G2 G1 F E D C B A A' names A twice; each segment must appear "
         U"once"},
        {k16NoPoint, U"DP",
         U"wiring: 'DP' is no segment of the 16-segment display without "
         U"its point (A1 A2 B C D2 D1 E F H J K G2 N M L G1) (a preset: a0; or "
         U"the 16 segment names, highest bit first)"},
        {k16, U"",
         U"wiring '' names 0 segments, not 17 (a preset: a0; or the 17 segment names, "
         U"highest bit first)"},
    };
    for (const BadWideWiring& b : rows) {
        const auto parsed = parseWiring(b.text, b.display);
        EXPECT_FALSE(parsed);
        EXPECT_EQ(narrow(parsed.error), narrow(b.error));
    }
}

TEST(WideSegments, NamesInAnyCaseWithOrWithoutSeparators) {
    // Lowercase and uppercase names, with or without spaces, give the same set. DP is bit 14 of a
    // SegmentSet whatever the wiring, and a bare G is rejected on 14 segments, which have only G1
    // and G2.
    EXPECT_EQ(lit(U"a b g1 g2", k14), lit(U"ABG1G2", k14));
    EXPECT_EQ(lit(U"DP", k14), 1u << 14);
    EXPECT_EQ(parseSegments(U"A G", k14).error,
              U"segment 'G' is no segment of the 14-segment display (A B C D E F G1 G2 H J K L M "
              U"N DP)");
    EXPECT_EQ(parseSegments(U"", k14).error,
              U"no segments given (write \"none\" for a dark digit)");
    EXPECT_EQ(lit(U"none", k16), 0u);
}

// Anode codes are every segment bit minus the cathode code; the code type's bits above the
// segments stay 0 either way.
TEST(WidePolarity, AnodeIsEverySegmentBitMinusTheCode) {
    struct Row {
        Display display;
        int cathode;
        int anode;
    };
    // Anode equals the highest code minus the cathode code. For example, 0x7FFF - 0x4006 = 0x3FF9
    // on 14 segments and 0xFF - 0x60 = 0x9F on 8; applying it twice gives the code back, and false
    // leaves the code unchanged.
    const Row rows[] = {
        {Display{}, 0x60, 0x9F},      {k14, 0, 0x7FFF},
        {k14, 0x4006, 0x3FF9},        {k16, 0, 0x1FFFF},
        {k16, 0x10000, 0xFFFF},       {k16NoPoint, 0, 0xFFFF},
        {k16NoPoint, 0x8001, 0x7FFE},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(withPolarity(r.cathode, true, r.display), r.anode);
        EXPECT_EQ(withPolarity(r.anode, true, r.display), r.cathode);
        EXPECT_EQ(withPolarity(r.cathode, false, r.display), r.cathode);
    }
}

TEST(WideFormat, DigitsFollowTheCodeType) {
    struct Row {
        Display display;
        int code;
        CodeFormat format;
        const char32_t* text;
    };
    // Hex and binary are padded to the width of the code type: 4 hex digits for 14 segments
    // (0x0006), 5 hex and 32 binary digits for 16 with the point, 16 binary digits without it.
    // Decimal is not padded.
    const Row rows[] = {
        {Display{}, 0x3F, CodeFormat::Bin, U"0b00111111"},
        {Display{}, 0x3F, CodeFormat::Hex, U"0x3F"},
        {k14, 0x4006, CodeFormat::Bin, U"0b0100000000000110"},
        {k14, 0x4006, CodeFormat::Hex, U"0x4006"},
        {k14, 0x7FFF, CodeFormat::Dec, U"32767"},
        {k14, 6, CodeFormat::Hex, U"0x0006"},
        {k16, 0x1FFFF, CodeFormat::Hex, U"0x1FFFF"},
        {k16, 3, CodeFormat::Hex, U"0x00003"},
        {k16, 0x10003, CodeFormat::Bin, U"0b00000000000000010000000000000011"},
        {k16NoPoint, 0x8000, CodeFormat::Hex, U"0x8000"},
        {k16NoPoint, 0x8000, CodeFormat::Bin, U"0b1000000000000000"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(narrow(formatCode(r.code, r.format, r.display)), narrow(r.text));
}

TEST(WideFormat, HeadersDeclareTheCodeType) {
    struct Row {
        Dialect dialect;
        Display display;
        const char32_t* header;
    };
    // Codes of 14 segments and of 16 without the point fit 16 bits, so they get uint16_t or
    // unsigned int; 16 segments with the point need 32 bits, so they get uint32_t or unsigned
    // long.
    const Row rows[] = {
        {Dialect::Flash, k14, U"flash unsigned int font[ ] = {"},
        {Dialect::Flash, k16, U"flash unsigned long font[ ] = {"},
        {Dialect::Progmem, k14, U"const uint16_t font[] PROGMEM = {"},
        {Dialect::Progmem, k16, U"const uint32_t font[] PROGMEM = {"},
        {Dialect::Progmem, k16NoPoint, U"const uint16_t font[] PROGMEM = {"},
        {Dialect::AvrFlash, k14, U"const __flash uint16_t font[] = {"},
        {Dialect::Keil, k14, U"unsigned int code font[] = {"},
        {Dialect::Keil, k16, U"unsigned long code font[] = {"},
        {Dialect::Sdcc, k16, U"__code const uint32_t font[] = {"},
        {Dialect::Plain, k14, U"const uint16_t font[] = {"},
        {Dialect::Keil, Display{}, U"unsigned char code font[] = {"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(narrow(headerLine(r.dialect, U"font", r.display)), narrow(r.header));
}

TEST(WideFontArray, LinesPutTheCommaAfterTheCode) {
    FontArrayOptions options;
    options.wiring = wiring(U"a0", k14);
    options.format = CodeFormat::Dec;
    options.dialect = Dialect::Plain;
    const std::vector<FontElement> elements = {{lit(U"B C", k14), U"'1'"},
                                               {lit(U"DP", k14), U"'.'"}};
    // Codes are right-aligned to a fixed width, followed by a comma, or a space on the last line,
    // so the comments line up. With anode set, 6 becomes 0x7FFF - 6 = 0x7FF9, and glyphs = false
    // drops the quoted character but keeps the index.
    EXPECT_EQ(fontArrayLines(elements, options),
              (std::vector<std::u32string>{U"const uint16_t buf[] = {", U"    6,      // 0 '1'",
                                           U"16384       // 1 '.'", U"};"}));
    options.format = CodeFormat::Hex;
    options.anode = true;
    options.glyphs = false;
    EXPECT_EQ(fontArrayLines(elements, options),
              (std::vector<std::u32string>{U"const uint16_t buf[] = {", U"0x7FF9,      // 0",
                                           U"0x3FFF       // 1", U"};"}));
}

} // namespace
