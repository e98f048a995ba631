#pragma once

#include "display_kind.h"
#include "parsed.h"
#include "segment_set.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamrik {

// The built-in font of a display with the user's own glyphs: a glyph drawn here replaces the
// built-in shape of its character or adds a character the font lacks.
class Font {
public:
    Font() = default;
    explicit Font(Display display) : display_(display) {}
    Display display() const { return display_; }

    void draw(char32_t c, SegmentSet lit);
    std::optional<SegmentSet> glyph(char32_t c) const;
    // Every character it draws: the built-in ones in their order, then the added ones.
    std::u32string characters() const;

private:
    Display display_{};
    std::vector<std::pair<char32_t, SegmentSet>> own_;
};

// "C=SEGMENTS": one character, "=", and segment letters A-H (or "none"), for fourteen and
// sixteen segments their names. "." and ":" are the decimal point in font text, so they take no
// glyph, unless the display has no point.
Parsed<std::pair<char32_t, SegmentSet>> parseGlyph(std::u32string_view glyphText,
                                                   Display display = {});

} // namespace tamrik
