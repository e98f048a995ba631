/*
 * Keeps a font's own glyphs as pairs of a character and its segments, searched ahead of the
 * display's built-in font. Also parses the "C=SEGMENTS" text that defines one glyph.
 */
#include "font.h"

#include "message_text.h"
#include "reference_font.h"
#include "segment_list.h"

#include <algorithm>

namespace tamrik {

void Font::draw(char32_t c, SegmentSet lit) {
    const auto same = [c](const auto& g) { return g.first == c; };
    // Drawing a character again removes its earlier glyph, so each character appears once and the
    // newest goes last.
    own_.erase(std::remove_if(own_.begin(), own_.end(), same), own_.end());
    own_.emplace_back(c, lit);
}

std::optional<SegmentSet> Font::glyph(char32_t c) const {
    // Own glyphs are searched first, so they hide the built-in ones.
    for (const auto& [character, lit] : own_)
        if (character == c)
            return lit;
    if (display_.kind == DisplayKind::Seven)
        return tamrik::glyph(c);
    return builtInGlyph(display_, c);
}

std::u32string Font::characters() const {
    std::u32string all =
        display_.kind == DisplayKind::Seven ? fontCharacters() : builtInCharacters(display_);
    for (const auto& g : own_)
        if (all.find(g.first) == std::u32string::npos)
            all += g.first;
    return all;
}

Parsed<std::pair<char32_t, SegmentSet>> parseGlyph(std::u32string_view glyphText, Display display) {
    using Result = Parsed<std::pair<char32_t, SegmentSet>>;
    // The names of the wider displays' segments make a longer message: a shorter quote.
    const std::u32string named =
        U"glyph " + inQuotes(glyphText, display.kind == DisplayKind::Seven ? 40 : 20);
    // Needs at least the character and "="; "A=" leaves an empty segment list for parseSegments to
    // judge.
    if (glyphText.size() < 2 || glyphText[1] != U'=')
        return Result::fail(named + (display.kind == DisplayKind::Seven
                                         ? U" is not a character, \"=\" and segment letters A-H"
                                         : U" is not a character, \"=\" and segment names"));
    // Only a display with a point reserves "." and ":"; on a display without one they may be
    // drawn.
    if (display.point && (glyphText[0] == U'.' || glyphText[0] == U':'))
        return Result::fail(named + U": \".\" and \":\" light the decimal point of the "
                                    U"character before them and take no glyph");
    const Parsed<SegmentSet> lit = parseSegments(glyphText.substr(2), display);
    if (!lit)
        return Result::fail(named + U": " + lit.error);
    // The glyph's character is the single unit before "=".
    return Result::ok({glyphText[0], *lit.value});
}

} // namespace tamrik
