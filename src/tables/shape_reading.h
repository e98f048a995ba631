#pragma once

#include "font.h"
#include "table_identifier.h"

#include <optional>
#include <vector>

namespace tamrik {

// The character each value of a fourteen- or sixteen-segment table must be: by its ASCII code in
// a table of 95 or 96 values from 0x20 or of 128 from 0x00, and where named (namedCharacters)
// by what the text says; 0 where nothing says.
std::vector<char32_t> positionCharacters(std::size_t count, const std::vector<char32_t>& named);

// The wiring and polarity of a table of a wider display, decided bit by bit: over the values whose
// character is known and drawn by the font (expected, "." and ":" left out where they are the
// point), each bit's column of set and clear names the segment whose column over those glyphs it
// matches; bits and segments are paired so that the fewest places differ in all (an exact
// assignment over at most 17 of each, so a typo or two, or a font that draws a character
// otherwise, moves nothing). Nothing when fewer than eight values are known, or when under the
// best pairing fewer than half of them are their glyphs: the values are no such characters.
std::optional<Reading> shapeReading(const std::vector<int>& codes,
                                    const std::vector<char32_t>& expected, const Font& font);

} // namespace tamrik
