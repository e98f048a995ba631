// The whole-file table reader and converter on any source text: every table it finds holds
// values where it says, a conversion of the readable tables changes those values and nothing
// else, and converting back gives the values again.

#include "file_converter.h"
#include "fuzz_input.h"
#include "fuzz_wiring.h"
#include "table_file.h"
#include "table_scanner.h"
#include "text_outside_values.h"
#include "wiring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tables come in non-decreasing line order; within one table values are in order, apart and inside
// the text, and each fits a byte. A value marked named is not a code in the text itself, so only
// unnamed ones are read back on their own.
void checkTables(std::u32string_view text, const std::vector<tamrik::FoundTable>& tables) {
    int line = 1;
    for (const tamrik::FoundTable& t : tables) {
        FUZZ_CHECK(t.line >= line);
        line = t.line;
        // Labels are either absent or one per value.
        FUZZ_CHECK(t.labels.empty() || t.labels.size() == t.scan.values.size());
        std::size_t end = 0;
        for (const tamrik::TableValue& v : t.scan.values) {
            FUZZ_CHECK(v.begin >= end && v.length > 0 && v.begin + v.length <= text.size());
            FUZZ_CHECK(v.value >= 0 && v.value <= 255);
            if (!v.named) {
                const auto alone = tamrik::parseCode(text.substr(v.begin, v.length));
                FUZZ_CHECK(alone.value && *alone.value == v.value);
            }
            end = v.begin + v.length;
        }
        // A defined name's value span must also lie inside the text.
        for (const tamrik::DefinedName& n : t.names)
            FUZZ_CHECK(n.value.begin + n.value.length <= text.size());
    }
}

// Tables whose scan failed get no conversion. Each conversion keeps a pointer into tables, so the
// vector passed in must outlive the result; here it is used at once by convertFile.
std::vector<tamrik::TableConversion> readable(const std::vector<tamrik::FoundTable>& tables,
                                              const tamrik::ConversionSettings& settings) {
    std::vector<tamrik::TableConversion> conversions;
    for (const tamrik::FoundTable& t : tables)
        if (!t.scan.error)
            conversions.push_back({&t, settings});
    return conversions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    tamrik::ConversionSettings there;
    there.from = fuzz::randomWiring(input);
    there.to = fuzz::randomWiring(input);
    // Both sides share one polarity, so the conversion only rewires; back swaps from and to.
    there.fromAnode = there.toAnode = input.ConsumeBool();
    const tamrik::ConversionSettings back{there.to, there.from, there.toAnode, there.fromAnode};
    const std::vector<std::uint8_t> rest = input.ConsumeRemainingBytes<std::uint8_t>();
    // Settings are drawn first, and every byte left over becomes the source text.
    const std::u32string text = fuzz::decodeUtf8(rest.data(), rest.size());

    const std::vector<tamrik::FoundTable> tables = tamrik::findTables(text);
    checkTables(text, tables);
    const tamrik::ConvertedFile converted = tamrik::convertFile(text, readable(tables, there));
    // A failed conversion gives no text, and nothing more is checked.
    if (!converted.error.empty()) {
        FUZZ_CHECK(converted.text.empty());
        return 0;
    }
    const std::vector<tamrik::FoundTable> after = tamrik::findTables(converted.text);
    checkTables(converted.text, after);
    // Conversion must not make or lose a table, and the text outside the value spans stays the
    // same.
    FUZZ_CHECK(after.size() == tables.size());
    FUZZ_CHECK(tamrik::textOutside(converted.text, tamrik::valueSpans(after)) ==
               tamrik::textOutside(text, tamrik::valueSpans(tables)));

    const tamrik::ConvertedFile restored =
        tamrik::convertFile(converted.text, readable(after, back));
    // Converting the converted file back must not fail.
    FUZZ_CHECK(restored.error.empty());
    const std::vector<tamrik::FoundTable> again = tamrik::findTables(restored.text);
    FUZZ_CHECK(again.size() == tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Tables that failed their scan were never converted, so only readable ones are compared;
        // index i lines up because the table count is unchanged.
        if (tables[i].scan.error)
            continue;
        FUZZ_CHECK(again[i].scan.values.size() == tables[i].scan.values.size());
        for (std::size_t k = 0; k < tables[i].scan.values.size(); ++k)
            FUZZ_CHECK(again[i].scan.values[k].value == tables[i].scan.values[k].value);
    }
    return 0;
}
