/*
 * Parses and writes the code formats. Binary and hexadecimal text is sized from the display's code
 * width and segment count.
 */
#include "code_format.h"

#include "message_text.h"
#include "segment_codes.h"

namespace tamrik {

Parsed<CodeFormat> parseCodeFormat(std::u32string_view text) {
    if (text == U"bin")
        return Parsed<CodeFormat>::ok(CodeFormat::Bin);
    if (text == U"hex")
        return Parsed<CodeFormat>::ok(CodeFormat::Hex);
    if (text == U"dec")
        return Parsed<CodeFormat>::ok(CodeFormat::Dec);
    return Parsed<CodeFormat>::fail(U"unknown format " + inQuotes(text) +
                                    U" (use bin, hex or dec)");
}

int binaryDigits(Display display) {
    return codeBits(display);
}

int hexDigits(Display display) {
    // Rounds the segment count up to whole hex digits: 8 gives 2, 15 and 16 give 4, 17 gives 5.
    return (segmentCount(display) + 3) / 4;
}

std::u32string formatCode(int code, CodeFormat format, Display display) {
    const bool seven = display.kind == DisplayKind::Seven;
    switch (format) {
    case CodeFormat::Bin: {
        if (seven)
            return binaryText(code);
        std::u32string text = U"0b";
        for (int bit = binaryDigits(display) - 1; bit >= 0; --bit)
            text += bit < 31 && (code >> bit & 1) ? U'1' : U'0';
        return text;
    }
    case CodeFormat::Hex: {
        if (seven)
            return hexText(code);
        std::u32string text = U"0x";
        for (int digit = hexDigits(display) - 1; digit >= 0; --digit)
            text += U"0123456789ABCDEF"[code >> (4 * digit) & 0xF];
        return text;
    }
    case CodeFormat::Dec:
        break;
    }
    // Decimal text is the same for every display, and a format outside the enum also ends here.
    return decimalText(code);
}

} // namespace tamrik
