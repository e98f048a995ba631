#include "font_header.h"

#include "text_basics.h"

namespace tamrik {

namespace {

std::u32string capitals(std::u32string_view name) {
    std::u32string text(name);
    for (char32_t& c : text)
        c = asciiUpper(c);
    return text;
}

// The array's declaration as data private to each file that includes it. Most dialects' lines
// are const already and CodeVisionAVR's flash is read-only by itself; Keil's code line is
// neither, so it gets const too, and a write to the table is a compile error there as well.
std::u32string staticLine(const std::u32string& line, Dialect dialect) {
    if (dialect == Dialect::Keil)
        return U"static const " + line;
    return U"static " + line;
}

std::vector<std::u32string> includes(Dialect dialect) {
    switch (dialect) {
    case Dialect::Progmem:
        return {U"#include <avr/pgmspace.h>", U"#include <stdint.h>"};
    case Dialect::AvrFlash:
    case Dialect::Sdcc:
    case Dialect::Plain:
        return {U"#include <stdint.h>"};
    case Dialect::Flash:
    case Dialect::Keil:
        break;
    }
    return {}; // their element types are the compiler's own
}

} // namespace

std::u32string headerGuard(std::u32string_view name) {
    return U"TAMRIK_" + capitals(name) + U"_H";
}

std::u32string countMacro(std::u32string_view name) {
    return capitals(name) + U"_COUNT";
}

std::vector<std::u32string> fontHeaderLines(const std::vector<std::u32string>& arrayLines,
                                            const FontArrayOptions& options, std::size_t count) {
    const std::u32string guard = headerGuard(options.name);
    std::vector<std::u32string> lines = {U"#ifndef " + guard, U"#define " + guard, U""};
    for (const std::u32string& include : includes(options.dialect))
        lines.push_back(include);
    if (lines.back() != U"")
        lines.push_back(U"");
    lines.push_back(U"#define " + countMacro(options.name) + U" " +
                    decimalText(static_cast<long long>(count)));
    lines.push_back(U"");
    const std::u32string declaration =
        headerLine(options.dialect, options.name, options.wiring.display);
    for (const std::u32string& line : arrayLines)
        lines.push_back(line == declaration ? staticLine(line, options.dialect) : line);
    lines.push_back(U"");
    lines.push_back(U"#endif");
    return lines;
}

} // namespace tamrik
