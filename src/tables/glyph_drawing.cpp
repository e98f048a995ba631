#include "display_kind.h"
#include "glyph_layout.h"
#include "segment_drawing.h"
#include "segment_places.h"

#include <array>

namespace tamrik {

namespace {

// An alphanumeric glyph is seven lines of eight columns, each bar and stroke where it sits on
// the display, the point right of the bottom bar:
//    -----
//   |\ | /|
//   | \|/ |
//   |--+--|
//   | /|\ |
//   |/ | \|
//    -----  .
// The middle line has no segment of its own at the sides and in the middle column: there it
// shows what meets across it, so that a side or stroke lit above and below reads as one.
constexpr std::size_t kLines = 7;
constexpr std::size_t kColumns = 8;
constexpr std::size_t kAlphanumericCell = 10;
constexpr std::size_t kAlphanumericPerRow = 8; // eight cells of ten fill 80 columns

struct Stroke {
    int segment;
    std::size_t line;
    std::size_t column;
    char32_t shape;
};

template <class S> constexpr Stroke at(S s, std::size_t line, std::size_t column, char32_t shape) {
    return {static_cast<int>(s), line, column, shape};
}

// The strokes both kinds draw alike, the names being the same places.
template <class S> constexpr std::array<Stroke, 24> commonStrokes() {
    return {
        at(S::F, 1, 0, U'|'),  at(S::F, 2, 0, U'|'),  at(S::H, 1, 1, U'\\'), at(S::H, 2, 2, U'\\'),
        at(S::J, 1, 3, U'|'),  at(S::J, 2, 3, U'|'),  at(S::K, 1, 5, U'/'),  at(S::K, 2, 4, U'/'),
        at(S::B, 1, 6, U'|'),  at(S::B, 2, 6, U'|'),  at(S::G1, 3, 1, U'-'), at(S::G1, 3, 2, U'-'),
        at(S::G2, 3, 4, U'-'), at(S::G2, 3, 5, U'-'), at(S::E, 4, 0, U'|'),  at(S::E, 5, 0, U'|'),
        at(S::L, 4, 2, U'/'),  at(S::L, 5, 1, U'/'),  at(S::M, 4, 3, U'|'),  at(S::M, 5, 3, U'|'),
        at(S::N, 4, 4, U'\\'), at(S::N, 5, 5, U'\\'), at(S::C, 4, 6, U'|'),  at(S::C, 5, 6, U'|'),
    };
}

using Grid = std::array<std::array<char32_t, kColumns>, kLines>;

bool isLit(Lit lit, int segment) {
    return (lit >> segment & 1) != 0;
}

template <class S> void drawStrokes(Grid& grid, Lit lit) {
    for (const Stroke& s : commonStrokes<S>())
        if (isLit(lit, s.segment))
            grid[s.line][s.column] = s.shape;
    if (isLit(lit, static_cast<int>(S::DP)))
        grid[6][7] = U'.';
    // The middle line joins what meets across it: the sides where both halves are lit, and in
    // the middle column a cross of bars and uprights, else whichever runs straight through.
    const auto both = [lit](S a, S b) {
        return isLit(lit, static_cast<int>(a)) && isLit(lit, static_cast<int>(b));
    };
    if (both(S::F, S::E))
        grid[3][0] = U'|';
    if (both(S::B, S::C))
        grid[3][6] = U'|';
    const bool bar = isLit(lit, static_cast<int>(S::G1)) || isLit(lit, static_cast<int>(S::G2));
    const bool upright = isLit(lit, static_cast<int>(S::J)) || isLit(lit, static_cast<int>(S::M));
    if (bar && upright)
        grid[3][3] = U'+';
    else if (bar)
        grid[3][3] = U'-';
    else if (both(S::J, S::M))
        grid[3][3] = U'|';
    else if (both(S::H, S::N) && both(S::K, S::L))
        grid[3][3] = U'X';
    else if (both(S::H, S::N))
        grid[3][3] = U'\\';
    else if (both(S::K, S::L))
        grid[3][3] = U'/';
}

void drawBar(Grid& grid, std::size_t line, std::size_t from, std::size_t to) {
    for (std::size_t c = from; c <= to; ++c)
        grid[line][c] = U'-';
}

Picture alphanumeric(Display display, Lit lit) {
    Grid grid;
    for (auto& line : grid)
        line.fill(U' ');
    if (display.kind == DisplayKind::Fourteen) {
        drawStrokes<Segment14>(grid, lit);
        if (isLit(lit, static_cast<int>(Segment14::A)))
            drawBar(grid, 0, 1, 5);
        if (isLit(lit, static_cast<int>(Segment14::D)))
            drawBar(grid, 6, 1, 5);
    } else {
        drawStrokes<Segment16>(grid, lit);
        // A half bar reaches the middle column, so either half alone shows which it is.
        using S = Segment16;
        const struct {
            S segment;
            std::size_t line, from, to;
        } halves[] = {{S::A1, 0, 1, 3}, {S::A2, 0, 3, 5}, {S::D1, 6, 1, 3}, {S::D2, 6, 3, 5}};
        for (const auto& h : halves)
            if (isLit(lit, static_cast<int>(h.segment)))
                drawBar(grid, h.line, h.from, h.to);
    }
    Picture lines;
    for (const auto& row : grid) {
        lines.emplace_back(row.begin(), row.end());
        trimRight(lines.back());
    }
    return lines;
}

} // namespace

std::vector<std::u32string> drawGlyph(Display display, Lit lit) {
    if (display.kind == DisplayKind::Seven) {
        const auto lines = drawDigit(static_cast<SegmentSet>(lit));
        return {lines.begin(), lines.end()};
    }
    return alphanumeric(display, lit);
}

std::u32string drawGlyphs(Display display, const std::vector<Lit>& glyphs) {
    if (display.kind == DisplayKind::Seven) {
        std::vector<SegmentSet> digits(glyphs.begin(), glyphs.end());
        return drawDigits(digits);
    }
    std::vector<Picture> pictures;
    pictures.reserve(glyphs.size());
    for (Lit lit : glyphs)
        pictures.push_back(alphanumeric(display, lit));
    return layOutGlyphs(pictures, kAlphanumericCell, kAlphanumericPerRow);
}

} // namespace tamrik
