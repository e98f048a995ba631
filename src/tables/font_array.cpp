/*
 * Turns the user's array options into C source lines for a segment font. parseDialect and
 * parseArrayName check the option texts, headerLine picks the declaration for a dialect and code
 * width, and elementText formats one code. fontArrayLines ties them together. It orients each
 * element's segments, encodes them through the wiring, applies the anode polarity and formats the
 * code. It then either feeds the text to the seven-segment array builder's appendElement or writes
 * its own line with comma and index comment, adding labels at the end.
 */
#include "font_array.h"

#include "array_text.h"
#include "display_kind.h"
#include "line_list.h"
#include "message_text.h"
#include "text_basics.h"

namespace tamrik {

namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

Parsed<Dialect> parseDialect(std::u32string_view text) {
    struct Named {
        std::u32string_view name;
        Dialect dialect;
    };
    static constexpr Named kNames[] = {
        {U"flash", Dialect::Flash},        {U"progmem", Dialect::Progmem},
        {U"avr-flash", Dialect::AvrFlash}, {U"keil", Dialect::Keil},
        {U"sdcc", Dialect::Sdcc},          {U"plain", Dialect::Plain}};
    // The match is exact and case-sensitive, so "Flash" or " flash" fall through to the failure.
    for (const Named& n : kNames)
        if (n.name == text)
            return Parsed<Dialect>::ok(n.dialect);
    return Parsed<Dialect>::fail(U"unknown dialect " + inQuotes(text) +
                                 U" (use flash, progmem, avr-flash, keil, sdcc or plain)");
}

Parsed<std::u32string> parseArrayName(std::u32string_view text) {
    // An empty name and one starting with a digit fail before the loop. The loop then keeps valid
    // false once any character other than an ASCII letter, digit or "_" is seen. For example,
    // "2seg" and "seg-1" fail, while "_seg9" passes.
    bool valid = !text.empty() && !(text[0] >= U'0' && text[0] <= U'9');
    for (char32_t c : text)
        valid = valid && (isAsciiLetter(c) || (c >= U'0' && c <= U'9') || c == U'_');
    if (!valid)
        return Parsed<std::u32string>::fail(U"array name " + inQuotes(text) +
                                            U" is not a C identifier");
    return Parsed<std::u32string>::ok(std::u32string(text));
}

std::u32string headerLine(Dialect dialect, std::u32string_view name, Display display) {
    const std::u32string n(name);
    const int bits = codeBits(display);
    const std::u32string fixed = bits == 8 ? U"uint8_t" : bits == 16 ? U"uint16_t" : U"uint32_t";
    const std::u32string native = bits == 8    ? U"unsigned char"
                                  : bits == 16 ? U"unsigned int"
                                               : U"unsigned long";
    switch (dialect) {
    case Dialect::Flash:
        break;
    case Dialect::Progmem:
        return U"const " + fixed + U" " + n + U"[] PROGMEM = {";
    case Dialect::AvrFlash:
        return U"const __flash " + fixed + U" " + n + U"[] = {";
    case Dialect::Keil:
        return native + U" code " + n + U"[] = {";
    case Dialect::Sdcc:
        return U"__code const " + fixed + U" " + n + U"[] = {";
    case Dialect::Plain:
        return U"const " + fixed + U" " + n + U"[] = {";
    }
    // Dialect::Flash breaks out of the switch to here. 8-bit codes use char and wider ones the
    // native type, e.g. 16 bits and the name buf give "flash unsigned int buf[ ] = {".
    return U"flash " + (bits == 8 ? U"char" : native) + U" " + n + U"[ ] = {";
}

std::u32string elementText(int code, CodeFormat format, Display display) {
    std::u32string text = formatCode(code, format, display);
    // Decimal codes are padded to a fixed width so the columns line up: four for seven segments,
    // otherwise as many characters as the decimal text of segmentBits(display). Binary and hex
    // texts stay as formatCode made them.
    const std::size_t width =
        display.kind == DisplayKind::Seven ? 4 : decimalText(segmentBits(display)).size();
    if (format == CodeFormat::Dec && text.size() < width)
        text.insert(0, width - text.size(), U' ');
    return text;
}

std::vector<std::u32string> fontArrayLines(const std::vector<FontElement>& elements,
                                           const FontArrayOptions& options) {
    const Display display = options.wiring.display;
    VectorLines lines;
    ArrayState state;
    state.precedingLine = headerLine(options.dialect, options.name, display);
    if (display.kind != DisplayKind::Seven)
        lines.lines.push_back(state.precedingLine);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Orientation is applied to the segment set first, then encode maps it through the wiring
        // to a code, and the anode polarity is applied to that code last.
        const int code =
            encode(options.wiring, oriented(display, elements[i].lit, options.orientation));
        const std::u32string text =
            elementText(withPolarity(code, options.anode, display), options.format, display);
        if (display.kind == DisplayKind::Seven)
            appendElement(state, lines, text);
        else
            lines.lines.push_back(text + (i + 1 < elements.size() ? U"," : U" ") +
                                  kCommentLead.substr(1) + decimalText(static_cast<long long>(i)));
    }
    if (display.kind != DisplayKind::Seven)
        lines.lines.push_back(kClosingLine);
    if (options.glyphs) {
        // Element lines sit between the header (line 0) and the closing line; the commas the
        // builder put in stay where they are, the label goes at the very end.
        for (std::size_t i = 0; i < elements.size(); ++i)
            lines.lines[i + 1] += U" " + elements[i].label;
    }
    return std::move(lines.lines);
}

} // namespace tamrik
