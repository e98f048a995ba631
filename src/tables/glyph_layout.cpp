/*
 * Places drawn glyphs side by side in text. layOutGlyphs splits the pictures into rows of perRow,
 * writes each picture's index above it, and pads every line to the column where that picture
 * starts. trimRight then removes the padding left at line ends.
 */
#include "glyph_layout.h"

#include "code_format.h"

namespace tamrik {

namespace {

void padTo(std::u32string& text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), U' ');
}

} // namespace

void trimRight(std::u32string& line) {
    const auto end = line.find_last_not_of(U' ');
    line.erase(end == std::u32string::npos ? 0 : end + 1);
}

std::u32string layOutGlyphs(const std::vector<Picture>& pictures, std::size_t cellWidth,
                            std::size_t perRow) {
    std::u32string out;
    // Every picture gets as many lines as the first one: a longer picture is cut, and a shorter
    // one leaves its remaining lines empty.
    const std::size_t height = pictures.empty() ? 0 : pictures.front().size();
    for (std::size_t first = 0; first < pictures.size(); first += perRow) {
        std::vector<std::u32string> rows(height + 1); // the numbers, then the glyphs' lines
        for (std::size_t i = first; i < pictures.size() && i < first + perRow; ++i) {
            const std::u32string number = decimalText(static_cast<long long>(i));
            // A number at least as wide as the cell gets its width plus one. For example, with
            // cellWidth 3, index 100 takes 4 columns, so a space still parts it from the next
            // number.
            const std::size_t width = number.size() < cellWidth ? cellWidth : number.size() + 1;
            const std::size_t column = rows[0].size();
            rows[0] += number;
            for (std::size_t k = 0; k < height && k < pictures[i].size(); ++k) {
                padTo(rows[k + 1], column);
                rows[k + 1] += pictures[i][k];
            }
            padTo(rows[0], column + width);
        }
        if (first > 0)
            out += U"\n\n";
        for (std::size_t k = 0; k < rows.size(); ++k) {
            trimRight(rows[k]);
            out += rows[k];
            if (k + 1 < rows.size())
                out += U'\n';
        }
    }
    return out;
}

} // namespace tamrik
