#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tamrik {

// One drawn glyph: its lines, all glyphs of a display with as many.
using Picture = std::vector<std::u32string>;

// Pictures side by side, perRow to a row, each in a cell of cellWidth columns under its element
// number (from 0; a cell widens for a number as wide as itself, so numbers never run
// together); rows parted by an empty line, lines joined by "\n", trailing spaces trimmed, no
// line break at the end. No pictures give an empty text.
std::u32string layOutGlyphs(const std::vector<Picture>& pictures, std::size_t cellWidth,
                            std::size_t perRow);

// Drops the spaces at the end of a line.
void trimRight(std::u32string& line);

} // namespace tamrik
