#pragma once

#include "font.h"
#include "parsed.h"
#include "segment_set.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// One element of a font array: the segments it lights and what its comment shows.
struct FontElement {
    SegmentSet lit = 0;
    std::u32string label; // "'2.'", or "'Q' (not in the font)"
};

// The elements of a text drawn by a font. A "." or ":" after a character lights that
// character's H instead of taking an element of its own ("12.34" is four elements, clock
// modules wire the colon to a decimal-point bit); one at the start or after another one is an
// element with H alone. The point is H of seven segments and DP of the others; on a sixteen-segment
// display without it a dot is a character of the font. A character the font lacks is an error
// that names it.
Parsed<std::vector<FontElement>> textElements(std::u32string_view text, const Font& font);

// The 95 printable ASCII characters 0x20-0x7E in code order; a character the font lacks is
// dark and its label says so. "." and ":" light the point alone, as in font text.
std::vector<FontElement> asciiElements(const Font& font);

// A comma-separated permutation of 0 ... count-1: element k of the array is the one at text
// position list[k], for modules whose digit order is not the text's.
Parsed<std::vector<std::size_t>> parsePositions(std::u32string_view list, std::size_t count);

std::vector<FontElement> reordered(const std::vector<FontElement>& elements,
                                   const std::vector<std::size_t>& positions);

} // namespace tamrik
