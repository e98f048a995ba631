// identify against convert on the same 256-value table, both from the pasted text: identify
// must stay well below 50 ms. Two tables: a 256-entry character table with the digits at 48
// (decided by the digits), and the bytes 0-255 in order (no digits: every reading is tried).
// Two 16-segment tables as well: the 96-entry ASCII font from 0x20 on a shuffled wiring (each bit
// decided from the characters' shapes), and 256 random codes (no known characters).

#include "font.h"
#include "font_array.h"
#include "font_text.h"
#include "reference_font.h"
#include "table_converter.h"
#include "table_identifier.h"
#include "table_scanner.h"
#include "wiring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

std::u32string hexTable(int (*valueAt)(int)) {
    const char32_t* digits = U"0123456789ABCDEF";
    std::u32string text = U"const uint8_t table[256] = {\n";
    for (int i = 0; i < 256; ++i) {
        const int v = valueAt(i);
        text += U"0x" + std::u32string{digits[v >> 4], digits[v & 15]} + U",";
        text += i % 16 == 15 ? U"\n" : U" ";
    }
    return text + U"};\n";
}

// A character table indexed by the byte: the font's glyph (TM1637 wiring), dark elsewhere.
const std::u32string kCharacterTable = hexTable([](int i) {
    const auto lit = tamrik::glyph(static_cast<char32_t>(i));
    return lit ? tamrik::encode(*tamrik::parseWiring(U"tm1637").value, *lit) : 0;
});
const std::u32string kEveryByte = hexTable([](int i) { return i; });

const tamrik::Display kSixteen{tamrik::DisplayKind::Sixteen, true};

// The ASCII font of 16 segments as the font command writes it, on a shuffled wiring, with the
// element for 0x7F after it: 96 values.
std::u32string sixteenSegmentFont() {
    tamrik::FontArrayOptions options;
    options.wiring = *tamrik::parseWiring(U"a0", kSixteen).value;
    std::mt19937 random(16);
    std::shuffle(options.wiring.onBit.begin(), options.wiring.onBit.begin() + 17, random);
    options.format = tamrik::CodeFormat::Hex;
    options.dialect = tamrik::Dialect::Plain;
    std::vector<tamrik::FontElement> elements = tamrik::asciiElements(tamrik::Font(kSixteen));
    elements.push_back({0, U"DEL"});
    std::u32string text;
    for (const std::u32string& line : tamrik::fontArrayLines(elements, options))
        text += line + U"\n";
    return text;
}

std::u32string randomCodes() {
    std::mt19937 random(256);
    std::u32string text = U"const uint32_t codes[256] = {\n";
    for (int i = 0; i < 256; ++i)
        text += tamrik::formatCode(static_cast<int>(random() % 0x20000), tamrik::CodeFormat::Hex,
                                   kSixteen) +
                U",\n";
    return text + U"};\n";
}

// The tables are made when a benchmark runs: the array builder's texts they use are globals of
// another file, not yet made while this file's globals are.
using Table = std::u32string (*)();

void identifySixteen(benchmark::State& state, Table table) {
    const std::u32string text = table();
    const tamrik::Font font(kSixteen);
    for (auto _ : state) {
        const tamrik::TableScan scan =
            tamrik::scanTable(text, nullptr, tamrik::codeWidth(kSixteen));
        const tamrik::Identification id = tamrik::identifyTable(text, scan.values, font);
        benchmark::DoNotOptimize(id.glyphCount);
    }
}

void convertSixteen(benchmark::State& state, Table table) {
    const std::u32string text = table();
    const auto wiring = *tamrik::parseWiring(U"a0", kSixteen).value;
    const tamrik::ConversionSettings settings{wiring, wiring, false, true};
    for (auto _ : state) {
        const tamrik::ConvertedTable converted = tamrik::convertTable(text, settings);
        benchmark::DoNotOptimize(converted.text.data());
    }
}

void identify(benchmark::State& state, const std::u32string& text) {
    for (auto _ : state) {
        const tamrik::TableScan scan = tamrik::scanTable(text);
        const tamrik::Identification id = tamrik::identifyTable(text, scan.values, {});
        benchmark::DoNotOptimize(id.glyphCount);
    }
}

void convert(benchmark::State& state, const std::u32string& text) {
    const tamrik::ConversionSettings settings{*tamrik::parseWiring(U"tm1637").value,
                                              *tamrik::parseWiring(U"max7219").value, false, true};
    for (auto _ : state) {
        const tamrik::ConvertedTable converted = tamrik::convertTable(text, settings);
        benchmark::DoNotOptimize(converted.text.data());
    }
}

BENCHMARK_CAPTURE(identify, character_table_256, kCharacterTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert, character_table_256, kCharacterTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(identify, every_byte_256_no_digits, kEveryByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert, every_byte_256_no_digits, kEveryByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(identifySixteen, ascii_16_segments_96, &sixteenSegmentFont)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSixteen, ascii_16_segments_96, &sixteenSegmentFont)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(identifySixteen, random_16_segments_256, &randomCodes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSixteen, random_16_segments_256, &randomCodes)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
