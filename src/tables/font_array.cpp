#include "font_array.h"

#include "array_text.h"
#include "line_list.h"
#include "message_text.h"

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
    for (const Named& n : kNames)
        if (n.name == text)
            return Parsed<Dialect>::ok(n.dialect);
    return Parsed<Dialect>::fail(U"unknown dialect " + inQuotes(text) +
                                 U" (use flash, progmem, avr-flash, keil, sdcc or plain)");
}

Parsed<std::u32string> parseArrayName(std::u32string_view text) {
    bool valid = !text.empty() && !(text[0] >= U'0' && text[0] <= U'9');
    for (char32_t c : text)
        valid = valid && (isAsciiLetter(c) || (c >= U'0' && c <= U'9') || c == U'_');
    if (!valid)
        return Parsed<std::u32string>::fail(U"array name " + inQuotes(text) +
                                            U" is not a C identifier");
    return Parsed<std::u32string>::ok(std::u32string(text));
}

std::u32string headerLine(Dialect dialect, std::u32string_view name) {
    const std::u32string n(name);
    switch (dialect) {
    case Dialect::Flash:
        break;
    case Dialect::Progmem:
        return U"const uint8_t " + n + U"[] PROGMEM = {";
    case Dialect::AvrFlash:
        return U"const __flash uint8_t " + n + U"[] = {";
    case Dialect::Keil:
        return U"unsigned char code " + n + U"[] = {";
    case Dialect::Sdcc:
        return U"__code const uint8_t " + n + U"[] = {";
    case Dialect::Plain:
        return U"const uint8_t " + n + U"[] = {";
    }
    return U"flash char " + n + U"[ ] = {";
}

std::u32string elementText(int byte, CodeFormat format) {
    std::u32string text = formatCode(byte, format);
    if (format == CodeFormat::Dec && text.size() < 4)
        text.insert(0, 4 - text.size(), U' ');
    return text;
}

std::vector<std::u32string> fontArrayLines(const std::vector<FontElement>& elements,
                                           const FontArrayOptions& options) {
    VectorLines lines;
    ArrayState state;
    state.precedingLine = headerLine(options.dialect, options.name);
    for (const FontElement& e : elements) {
        const int code = encode(options.wiring, oriented(e.lit, options.orientation));
        appendElement(state, lines, elementText(withPolarity(code, options.anode), options.format));
    }
    if (options.glyphs) {
        // Element lines sit between the header (line 0) and the closing line; the commas the
        // builder put in stay where they are, the label goes at the very end.
        for (std::size_t i = 0; i < elements.size(); ++i)
            lines.lines[i + 1] += U" " + elements[i].label;
    }
    return std::move(lines.lines);
}

} // namespace tamrik
