/*
 * Builds a printable-ASCII font from a table of segment names and checks the table as a whole.
 * Characters are looked up by their offset from the space.
 */
#include "ascii_glyphs.h"

#include <stdexcept>

namespace tamrik {

std::array<Lit, kPrintableCount> asciiGlyphs(Display display, std::span<const NamedGlyph> table) {
    std::array<Lit, kPrintableCount> glyphs{};
    std::array<bool, kPrintableCount> seen{};
    for (const NamedGlyph& g : table) {
        // Index 0 is the space, so '~' lands at 94; the seen flags catch a character that the
        // table names twice.
        if (g.character < kFirstPrintable || g.character > kLastPrintable ||
            seen[g.character - kFirstPrintable])
            throw std::logic_error("font: a character out of range or written twice");
        Lit lit = 0;
        std::size_t start = 0;
        while (start < g.segments.size()) {
            // Names are split at single spaces. An empty entry lights nothing, but two spaces in a
            // row give an empty name, which no display has, so it throws.
            std::size_t end = g.segments.find(' ', start);
            if (end == std::string_view::npos)
                end = g.segments.size();
            const std::string_view name = g.segments.substr(start, end - start);
            const auto place = segmentOfName(display, std::u32string(name.begin(), name.end()));
            if (!place)
                throw std::logic_error("font: a segment name the display does not have");
            // A segment's place in the display's order is its bit, so "G1" on fourteen segments
            // sets bit 6.
            lit |= Lit{1} << *place;
            start = end + 1;
        }
        glyphs[g.character - kFirstPrintable] = lit;
        seen[g.character - kFirstPrintable] = true;
    }
    // A missing character only shows once the whole table has been read.
    for (bool s : seen)
        if (!s)
            throw std::logic_error("font: a printable character without a glyph");
    return glyphs;
}

std::optional<Lit> printableGlyph(const std::array<Lit, kPrintableCount>& glyphs, char32_t c) {
    if (c < kFirstPrintable || c > kLastPrintable)
        return std::nullopt;
    return glyphs[c - kFirstPrintable];
}

} // namespace tamrik
