#pragma once

#include "orientation.h"
#include "parsed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// The displays a table can be made for. Seven segments are the figure eight and its point;
// fourteen add the two halves of the middle bar, four diagonals and the two vertical middles;
// sixteen split the top and bottom bars as well.
enum class DisplayKind { Seven, Fourteen, Sixteen };

struct Display {
    DisplayKind kind = DisplayKind::Seven;
    bool point = true; // only a sixteen-segment display may go without its decimal point

    bool operator==(const Display&) const = default;
};

// "7", "14" or "16".
Parsed<DisplayKind> parseDisplayKind(std::u32string_view text);

// The segments a code lights, independent of any wiring: bit i stands for segment i of the
// display's own order (segmentNames). For seven segments this is the SegmentSet of the
// seven-segment rules (A in bit 0 ... H, the point, in bit 7).
using Lit = std::uint32_t;

// 8, 15, 17, or 16 for sixteen segments without the point.
int segmentCount(Display display);
// The width of the display's code type: 8, 16, 32, or 16 without the point.
int codeBits(Display display);

// The segments' names in the display's own order, which is also its sequential wiring (segment i
// on bit i), the decimal point last. Seven segments keep their letters A-H (H the point); the
// others are named and placed in segment_places.h.
std::vector<std::u32string_view> segmentNames(Display display);
// The place of a segment in that order, its name in either case; nothing for a name the display
// does not have.
std::optional<int> segmentOfName(Display display, std::u32string_view name);

// The built-in font of the display: the seven-segment font, or all 95 printable ASCII
// characters for fourteen and sixteen segments. The point is dark in every glyph but "." itself,
// which lights the point alone (a sixteen-segment display without the point draws "." in the
// lower-right diagonal N, as the published fonts without the point do).
std::optional<Lit> builtInGlyph(Display display, char32_t c);
// Every character it draws, in a stable order.
std::u32string builtInCharacters(Display display);

// The segments to light so that a reader of a display mounted this way sees lit: turned by 180
// degrees and/or seen in a mirror, the diagonals and split bars swapping with the rest. Each
// step is its own inverse.
Lit oriented(Display display, Lit lit, Orientation orientation);

// One glyph drawn in lines of text, trailing spaces trimmed, a dark segment a space; every
// glyph of a display has the same number of lines.
std::vector<std::u32string> drawGlyph(Display display, Lit lit);

// Glyphs side by side, each in a cell under its element number (from 0), as many to a row as
// fit in 80 columns (eight for seven segments); rows parted by an empty line, lines joined by
// "\n", trailing spaces trimmed, no line break at the end. No glyphs give an empty text.
std::u32string drawGlyphs(Display display, const std::vector<Lit>& glyphs);

// The display drawn large enough to write every segment's name in its place.
std::vector<std::u32string> drawLegend(Display display);

} // namespace tamrik
