// The font command's own words on any text: glyph specifications (--glyph C=SEGMENTS) and
// position lists (--positions). Either an error of one safe line, or a value that means what
// the text says.

#include "font.h"
#include "font_text.h"
#include "fuzz_input.h"
#include "fuzz_outcome.h"
#include "segment_list.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Passes only when parseGlyph gives a value, then checks that the value is the text's own first
// character followed by "=", that the rest after "=" reads as exactly the same segments, and that
// drawing it into a fresh font of the display keeps it.
void checkGlyph(const std::u32string& glyphText, tamrik::Display display) {
    const auto glyph = tamrik::parseGlyph(glyphText, display);
    fuzz::checkOutcome(glyph);
    if (!glyph)
        return;
    const auto [c, lit] = *glyph.value;
    FUZZ_CHECK(glyphText.size() >= 2 && glyphText[0] == c && glyphText[1] == U'=');
    // On a display with a point, "." and ":" are the decimal point, so an accepted glyph is never
    // one of them.
    FUZZ_CHECK(!display.point || (c != U'.' && c != U':'));
    FUZZ_CHECK(tamrik::parseSegments(glyphText.substr(2), display).value == lit);
    tamrik::Font font(display);
    font.draw(c, lit);
    FUZZ_CHECK(font.glyph(c) == lit);
    // Whether or not c already had a glyph in the display's font, after drawing it c appears
    // exactly once among the font's characters.
    const std::u32string characters = font.characters();
    FUZZ_CHECK(std::count(characters.begin(), characters.end(), c) == 1);
}

// Count is the number of elements the list must order; only a successful parse is checked further.
void checkPositions(const std::u32string& list, std::size_t count) {
    const auto positions = tamrik::parsePositions(list, count);
    fuzz::checkOutcome(positions);
    if (!positions)
        return;
    // A permutation of 0 ... count-1, in the order written.
    std::vector<std::size_t> sorted = *positions.value;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    FUZZ_CHECK(sorted == all);
    // Each position is one comma-separated entry, so a list for count 3 such as "2,0,1" holds
    // exactly two commas.
    FUZZ_CHECK(std::count(list.begin(), list.end(), U',') + 1 == static_cast<long>(count));

    // Labels cycle through a to z, so with count above 26 labels repeat; the check below compares
    // labels only.
    std::vector<tamrik::FontElement> elements(count);
    for (std::size_t i = 0; i < count; ++i)
        elements[i].label = std::u32string(1, static_cast<char32_t>(U'a' + i % 26));
    const auto out = tamrik::reordered(elements, *positions.value);
    // Output slot k takes the element the list names at k: positions {2,0,1} give c, a, b.
    for (std::size_t k = 0; k < count; ++k)
        FUZZ_CHECK(out[k].label == elements[(*positions.value)[k]].label);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::u32string text = fuzz::decodeUtf8(data + 1, size - 1);
    using tamrik::DisplayKind;
    constexpr tamrik::Display kDisplays[] = {{DisplayKind::Seven, true},
                                             {DisplayKind::Fourteen, true},
                                             {DisplayKind::Sixteen, true},
                                             {DisplayKind::Sixteen, false}};
    // The low bit of the first byte picks the check; bits 1 and 2 pick the display for a glyph,
    // and bits 1 to 6 plus one give a count from 1 to 64 for a position list.
    if (data[0] & 1)
        checkGlyph(text, kDisplays[data[0] / 2 % 4]);
    else
        checkPositions(text, 1 + data[0] / 2 % 64);
    return 0;
}
