/*
 * Renders SegmentSets as text. drawDigit puts each segment in a fixed cell of a three-line
 * picture, and drawDigits passes those pictures to layOutGlyphs with the cell width and row length
 * below.
 */
#include "segment_drawing.h"

#include "glyph_layout.h"

namespace tamrik {

namespace {

constexpr std::size_t kCellWidth = 5;
constexpr std::size_t kPerRow = 8;

char32_t mark(SegmentSet lit, Segment s, char32_t shape) {
    return isLit(lit, s) ? shape : U' ';
}

} // namespace

std::array<std::u32string, 3> drawDigit(SegmentSet lit) {
    using S = Segment;
    std::array<std::u32string, 3> lines = {
        std::u32string{U' ', mark(lit, S::A, U'_')},
        std::u32string{mark(lit, S::F, U'|'), mark(lit, S::G, U'_'), mark(lit, S::B, U'|')},
        std::u32string{mark(lit, S::E, U'|'), mark(lit, S::D, U'_'), mark(lit, S::C, U'|'),
                       mark(lit, S::H, U'.')},
    };
    for (auto& line : lines)
        trimRight(line);
    return lines;
}

std::u32string drawDigits(const std::vector<SegmentSet>& digits) {
    std::vector<Picture> pictures;
    pictures.reserve(digits.size());
    for (SegmentSet lit : digits) {
        const auto lines = drawDigit(lit);
        pictures.emplace_back(lines.begin(), lines.end());
    }
    return layOutGlyphs(pictures, kCellWidth, kPerRow);
}

} // namespace tamrik
