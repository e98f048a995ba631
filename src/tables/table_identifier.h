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
    // Where the value's position names the character it must be and it is another glyph:
    // the glyph's character and the one expected (nearest is then unused).
    char32_t is = 0;
    char32_t expected = 0;
};

// A value whose position names a character the font does not draw (most symbols of an ASCII
// table), or a letter drawn in a shape that is no glyph of the font (a small "c" where the font
// draws C): nothing to check it against, so no error.
struct UndrawnValue {
    int line = 1;
    std::u32string text;
    char32_t character = 0;
    bool drawnOtherwise = false; // the font draws the letter, in another shape
};

struct Identification {
    Display display{}; // the font's
    // The readings under which the most values are glyphs, in a fixed order. Decided by a run of
    // the digits 0-9 in order where the table has one; otherwise by trying every reading (the
    // list then stops after kMaxListedReadings, and tiedReadings says how many tie).
    std::vector<Reading> best;
    std::size_t tiedReadings = 0;
    bool fromDigits = false;
    bool fromNames = false;  // the reading the table's segment names give (namesReading)
    bool fromShapes = false; // a wider display's, decided bit by bit (shapeReading)
    std::size_t valueCount = 0;
    std::size_t glyphCount = 0;                // under best[0]
    bool decimalPointShown = false;            // some value lights H under best[0]
    std::vector<UnexplainedValue> unexplained; // under best[0], in table order
    std::vector<UndrawnValue> undrawn;         // left out of glyphCount and unexplained
    std::optional<std::size_t> digitsAt;       // where the run of the digits 0-9 begins
};

inline constexpr std::size_t kMaxListedReadings = 8;

// Which wiring and polarity the values of a table (as scanTable finds them in text) were
// written for, glyphs judged by font, for the font's display. Fourteen and sixteen segments are
// read by shapeReading from the characters the positions name (no reading when none do), and a
// letter there in no glyph's shape is unexplained (expected set, is 0). A glyph with its decimal
// point lit is a glyph too. A reading already known (from a table's segment names) is taken as it
// is.
//
// Where a value's position says which character it must be, a glyph of another character is
// unexplained too, and a character the font does not draw leaves the value unjudged (undrawn).
// Positions come from named (per value, 0 for none: what the text around the table says, see
// namedCharacters) and else from the table's shape: the run of the digits 0-9; A-F after the
// digits of a 16-value table; the ASCII code of a 95- or 96-value table from 0x20 or a 128-value
// one from 0x00 whose digits stand at their codes.
Identification identifyTable(std::u32string_view text, const std::vector<TableValue>& values,
                             const Font& font, const std::optional<Reading>& known = std::nullopt,
                             const std::vector<char32_t>& named = {});

// The report's lines of the undrawn values, one each, for identify --undrawn.
std::vector<std::u32string> undrawnReport(const Identification& identification);

// "HGFEDCBA (a0, tm1637), common cathode"; the wider displays' names joined by spaces.
std::u32string describeReading(const Reading& reading);

// The report that identify prints, one line each; a line that says so when no reading was found.
std::vector<std::u32string> identificationReport(const Identification& identification);

} // namespace tamrik
