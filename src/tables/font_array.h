#pragma once

#include "code_format.h"
#include "display_kind.h"
#include "font_text.h"
#include "orientation.h"
#include "parsed.h"
#include "wiring.h"

#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// The compiler syntax of an array's header line.
enum class Dialect { Flash, Progmem, AvrFlash, Keil, Sdcc, Plain };

// "flash", "progmem", "avr-flash", "keil", "sdcc" or "plain".
Parsed<Dialect> parseDialect(std::u32string_view text);

// A C identifier for the array: ASCII letters, digits and "_", not starting with a digit.
Parsed<std::u32string> parseArrayName(std::u32string_view text);

// The header line of an array called name: for Flash and the name "buf" exactly the array
// builder's "flash char buf[ ] = {". Its element type is as wide as the display's code: uint8_t,
// uint16_t or uint32_t, and where the compiler has no stdint.h (CodeVisionAVR's flash, Keil C51)
// char, unsigned int or unsigned long, which are 16 and 32 bits on both.
std::u32string headerLine(Dialect dialect, std::u32string_view name, Display display = {});

struct FontArrayOptions {
    Wiring wiring{};
    Orientation orientation{};
    bool anode = false;
    CodeFormat format = CodeFormat::Bin;
    Dialect dialect = Dialect::Flash;
    std::u32string name = U"buf";
    bool glyphs = true;
};

// The element text of one code: the window's code texts for binary and hexadecimal; decimal
// right-aligned in four characters, so that the builder's comma (always at position 11) still
// lands in the spaces before the comment. Wider codes: formatCode's text, decimal right-aligned
// to the width of the display's largest code.
std::u32string elementText(int code, CodeFormat format, Display display = {});

// The lines of an array with one element each (at least one). Seven segments: made by the same
// append steps as the window's array builder. Wider codes do not fit before the builder's comma
// column, so their lines put the comma right after the code, then the builder's comment:
// "0x003F,      // 0 '0'", as the builder's binary lines look; the last element a space for the
// comma. With glyphs, each element line
// ends in a space and the element's label. The display is the wiring's.
std::vector<std::u32string> fontArrayLines(const std::vector<FontElement>& elements,
                                           const FontArrayOptions& options);

} // namespace tamrik
