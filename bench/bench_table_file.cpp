// tamrik-cli identify and convert --from auto of a 1 MB source file holding 200 tables, against
// copying the file: each must stay below 200 ms. The file is a driver source as people paste
// it: functions, structs, strings, decimal #defines and comments between the tables; 180
// arrays of the sixteen hexadecimal digits (each its own wiring and polarity) and 20 runs of
// "#define NAME_k code" lines. And identify on one pasted table of a million values that repeats
// the ten digits' codes, whose every tenth run of values is read as the digits.

#include "cli.h"
#include "reference_font.h"
#include "table_file.h"
#include "utf8.h"
#include "wiring.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string hex(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", v);
    return text;
}

const char* const kWirings[] = {"a7", "a0", "max7219", "GFEDCBAH", "HBACDEGF", "ABCDEFGH"};

std::string sourceFile() {
    const std::string filler =
        "struct channel { int pin; const char *name; };\n"
        "static const struct channel channels[] = { {2, \"clk {\"}, {3, \"dio }\"} };\n"
        "#define DELAY_MS 250\n"
        "/* Shifts one byte out, lowest bit first; { and } in comments count for nothing. */\n"
        "static void shiftOut(uint8_t value) {\n"
        "    uint8_t bits[8] = {0, 0, 0, 0, 0, 0, 0, 0};\n"
        "    for (int i = 0; i < 8; ++i) { bits[i] = (value >> i) & 1; write(bits[i]); }\n"
        "}\n";
    std::string text = "// Display driver: 200 tables\n#include <stdint.h>\n";
    std::size_t table = 0;
    const std::u32string chars = U"0123456789AbCdEF";
    while (table < 200) {
        while (text.size() < (table + 1) * 5000)
            text += filler;
        const auto wiring = *tamrik::parseWiring(tamrik::decodeUtf8(kWirings[table % 6])).value;
        const bool anode = table % 4 == 3;
        const std::string name = "digits" + std::to_string(table);
        if (table % 10 == 9) {
            for (std::size_t k = 0; k < chars.size(); ++k) {
                const int code = tamrik::encode(wiring, *tamrik::glyph(chars[k]));
                text += "#define SEG" + std::to_string(table) + "_" + static_cast<char>(chars[k]) +
                        " " + hex(anode ? 255 - code : code) + "\n";
            }
        } else {
            text += "const uint8_t " + name + "[16] PROGMEM = {\n";
            for (std::size_t k = 0; k < chars.size(); ++k) {
                const int code = tamrik::encode(wiring, *tamrik::glyph(chars[k]));
                text += "    " + hex(anode ? 255 - code : code) + ", // " +
                        static_cast<char>(chars[k]) + "\n";
            }
            text += "};\n";
        }
        ++table;
    }
    return text;
}

const std::string kFile = sourceFile();

std::string repeatedDigits() {
    std::string line;
    for (char32_t c = U'0'; c <= U'9'; ++c)
        line += hex(tamrik::encode(*tamrik::parseWiring(U"a0").value, *tamrik::glyph(c))) + ", ";
    line += "\n";
    std::string text;
    for (int i = 0; i < 100'000; ++i)
        text += line;
    return text;
}
const std::string kRepeatedDigits = repeatedDigits();

void run(benchmark::State& state, std::vector<std::string> arguments,
         const std::string& file = kFile) {
    arguments.insert(arguments.begin(), "tamrik-cli");
    for (auto _ : state) {
        std::istringstream in(file);
        std::ostringstream out, err;
        const int code = tamrik::cli::runCli(arguments, in, out, err);
        if (code != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}

void copy(benchmark::State& state) {
    for (auto _ : state) {
        std::string copied = kFile;
        benchmark::DoNotOptimize(copied.data());
    }
    state.counters["MB"] = static_cast<double>(kFile.size()) / 1e6;
}

BENCHMARK(copy)->Name("copy/file_1MB_200_tables")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, identify, std::vector<std::string>{"identify"})
    ->Name("identify/file_1MB_200_tables")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, convert,
                  std::vector<std::string>{"convert", "--from", "auto", "--to", "max7219"})
    ->Name("convert_auto/file_1MB_200_tables")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, identifyRepeated, std::vector<std::string>{"identify"}, kRepeatedDigits)
    ->Name("identify/repeated_digits_1M_values")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const auto tables = tamrik::findTables(tamrik::decodeUtf8(kFile));
    std::printf("file: %zu bytes, %zu tables\n", kFile.size(), tables.size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
