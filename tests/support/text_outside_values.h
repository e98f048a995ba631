#pragma once

// The text of a file outside its tables' values: what converting a file must leave as it was.
// Shared by the property test over the seeds and the whole-file fuzz target.

#include "table_file.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamrik {

// Where the readable tables' values stand (a table of names: its #define values), in order.
inline std::vector<std::pair<std::size_t, std::size_t>>
valueSpans(const std::vector<FoundTable>& tables) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const FoundTable& t : tables) {
        if (t.scan.error)
            continue;
        for (const TableValue& v : t.scan.values)
            if (!v.named)
                spans.emplace_back(v.begin, v.length);
        for (const DefinedName& n : t.names)
            spans.emplace_back(n.value.begin, n.value.length);
    }
    std::sort(spans.begin(), spans.end());
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    return spans;
}

// The pieces of text before, between and after those spans.
inline std::vector<std::u32string>
textOutside(std::u32string_view text,
            const std::vector<std::pair<std::size_t, std::size_t>>& spans) {
    std::vector<std::u32string> pieces;
    std::size_t copied = 0;
    for (const auto& [begin, length] : spans) {
        pieces.emplace_back(text.substr(copied, begin - copied));
        copied = begin + length;
    }
    pieces.emplace_back(text.substr(copied));
    return pieces;
}

} // namespace tamrik
