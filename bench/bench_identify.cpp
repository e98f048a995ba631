// identify against convert on the same 256-value table, both from the pasted text: identify
// must stay well below 50 ms. Two tables: a 256-entry character table with the digits at 48
// (decided by the digits), and the bytes 0-255 in order (no digits: every reading is tried).

#include "reference_font.h"
#include "table_converter.h"
#include "table_identifier.h"
#include "table_scanner.h"
#include "wiring.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
