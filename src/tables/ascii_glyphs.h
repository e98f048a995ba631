#pragma once

#include "display_kind.h"

#include <array>
#include <span>
#include <string_view>

namespace tamrik {

// A glyph written as the names of its lit segments, separated by spaces.
struct NamedGlyph {
    char32_t character;
    std::string_view segments;
};

inline constexpr char32_t kFirstPrintable = U' ';
inline constexpr char32_t kLastPrintable = U'~';
inline constexpr std::size_t kPrintableCount = kLastPrintable - kFirstPrintable + 1;

// The lit segments of every printable ASCII character, from a table that names each of them
// once. A table that misses a character or a name the display does not have is a fault of the
// program, reported by throwing std::logic_error.
std::array<Lit, kPrintableCount> asciiGlyphs(Display display, std::span<const NamedGlyph> table);

// The glyph of c in such a font, if c is printable ASCII.
std::optional<Lit> printableGlyph(const std::array<Lit, kPrintableCount>& glyphs, char32_t c);

// The fonts of the alphanumeric displays with their points: every printable ASCII character.
std::optional<Lit> glyph14(char32_t c);
std::optional<Lit> glyph16(char32_t c);

} // namespace tamrik
