/*
 * Describes each display kind by its segment names, segment count, code width and built-in font,
 * and looks segments up by name. The name tables fix each segment's index, which is its bit in a
 * Lit, so segmentCount, segmentNames and segmentOfName all follow one order. A sixteen-segment
 * display without its point uses the same table with its last entry, DP, dropped.
 */
#include "display_kind.h"

#include "ascii_glyphs.h"
#include "message_text.h"
#include "reference_font.h"
#include "segment_places.h"
#include "text_basics.h"

#include <array>

namespace tamrik {

namespace {

// In the order of segment_places.h.
constexpr std::array<std::u32string_view, 8> kNames7 = {U"A", U"B", U"C", U"D",
                                                        U"E", U"F", U"G", U"H"};
// Fifteen names: the figure-eight segments, the split middle bar, the six inner segments, and the
// point last.
constexpr std::array<std::u32string_view, 15> kNames14 = {
    U"A", U"B", U"C", U"D", U"E", U"F", U"G1", U"G2", U"H", U"J", U"K", U"L", U"M", U"N", U"DP"};
// The point comes last, so cutting this table to sixteen names leaves a display without it.
constexpr std::array<std::u32string_view, 17> kNames16 = {U"A1", U"A2", U"B", U"C",  U"D2", U"D1",
                                                          U"E",  U"F",  U"H", U"J",  U"K",  U"G2",
                                                          U"N",  U"M",  U"L", U"G1", U"DP"};

} // namespace

Parsed<DisplayKind> parseDisplayKind(std::u32string_view text) {
    if (text == U"7")
        return Parsed<DisplayKind>::ok(DisplayKind::Seven);
    if (text == U"14")
        return Parsed<DisplayKind>::ok(DisplayKind::Fourteen);
    if (text == U"16")
        return Parsed<DisplayKind>::ok(DisplayKind::Sixteen);
    return Parsed<DisplayKind>::fail(U"unknown display " + inQuotes(text) + U" (use 7, 14 or 16)");
}

int segmentCount(Display display) {
    switch (display.kind) {
    case DisplayKind::Seven:
        return 8;
    case DisplayKind::Fourteen:
        return 15;
    case DisplayKind::Sixteen:
        break;
    }
    // Only sixteen segments depend on the point: 17 with it, 16 without.
    return display.point ? 17 : 16;
}

int codeBits(Display display) {
    switch (display.kind) {
    case DisplayKind::Seven:
        return 8;
    case DisplayKind::Fourteen:
        return 16;
    case DisplayKind::Sixteen:
        break;
    }
    // Seventeen segments need the 32-bit code type, while sixteen fit in 16 bits.
    return display.point ? 32 : 16;
}

std::vector<std::u32string_view> segmentNames(Display display) {
    switch (display.kind) {
    case DisplayKind::Seven:
        return {kNames7.begin(), kNames7.end()};
    case DisplayKind::Fourteen:
        return {kNames14.begin(), kNames14.end()};
    case DisplayKind::Sixteen:
        break;
    }
    // Without the point, segmentCount gives 16, which drops DP from the end.
    return {kNames16.begin(), kNames16.begin() + segmentCount(display)};
}

// Compares ignoring ASCII case and returns the first match, so "g1" and "G1" both give 6 on
// fourteen segments.
std::optional<int> segmentOfName(Display display, std::u32string_view name) {
    const std::vector<std::u32string_view> names = segmentNames(display);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringAsciiCase(names[i], name))
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<Lit> builtInGlyph(Display display, char32_t c) {
    switch (display.kind) {
    case DisplayKind::Seven: {
        // The seven-segment font's own result is rewrapped as a Lit.
        const auto lit = glyph(c);
        return lit ? std::optional<Lit>(*lit) : std::nullopt;
    }
    case DisplayKind::Fourteen:
        return glyph14(c);
    case DisplayKind::Sixteen:
        break;
    }
    // Without the point, "." falls back to the lower-right diagonal before the sixteen-segment
    // table is consulted.
    if (c == U'.' && !display.point)
        return Lit{1} << static_cast<int>(Segment16::N);
    return glyph16(c);
}

std::u32string builtInCharacters(Display display) {
    if (display.kind == DisplayKind::Seven)
        return fontCharacters();
    // Every printable character in ASCII order, from the space to '~'.
    std::u32string all;
    for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        all += c;
    return all;
}

} // namespace tamrik
