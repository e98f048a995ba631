#pragma once

#include "font.h"
#include "table_scanner.h"
#include "wiring.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// A way to read a table's bytes: which segment each bit drives, and the display's polarity.
struct Reading {
    Wiring wiring{};
    bool anode = false;

    bool operator==(const Reading&) const = default;
};

// A value that is no glyph under a reading, and the glyph nearest to it.
struct UnexplainedValue {
    int line = 1;
    std::u32string text;        // as written in the table
    char32_t nearest = U' ';    // the font's first glyph with the fewest differing segments
    std::u32string nearestText; // that glyph's code, written as the value is
    SegmentSet differs = 0;     // the segments A-G in which they differ
};

struct Identification {
    // The readings under which the most values are glyphs, in a fixed order. Decided by a run of
    // the digits 0-9 in order where the table has one; otherwise by trying every reading (the
    // list then stops after kMaxListedReadings, and tiedReadings says how many tie).
    std::vector<Reading> best;
    std::size_t tiedReadings = 0;
    bool fromDigits = false;
    bool fromNames = false; // the reading the table's segment names give (namesReading)
    std::size_t valueCount = 0;
    std::size_t glyphCount = 0;                // under best[0]
    bool decimalPointShown = false;            // some value lights H under best[0]
    std::vector<UnexplainedValue> unexplained; // under best[0], in table order
};

inline constexpr std::size_t kMaxListedReadings = 8;

// Which wiring and polarity the values of a table (as scanTable finds them in text) were
// written for, glyphs judged by font. A glyph with its decimal point lit is a glyph too. A
// reading already known (from a table's segment names) is taken as it is.
Identification identifyTable(std::u32string_view text, const std::vector<TableValue>& values,
                             const Font& font, const std::optional<Reading>& known = std::nullopt);

// "HGFEDCBA (a0, tm1637), common cathode".
std::u32string describeReading(const Reading& reading);

// The report that identify prints, one line each.
std::vector<std::u32string> identificationReport(const Identification& identification);

} // namespace tamrik
