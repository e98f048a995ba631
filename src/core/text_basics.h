#pragma once

#include <string>
#include <string_view>

namespace tamrik {

// Decimal digits of a number, with "-" before a negative one and no leading zeros.
std::u32string decimalText(long long value);

// Letter case of the ASCII letters only: segment names, presets and keywords are ASCII, and any
// other character stays as it is.
constexpr char32_t asciiUpper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}
constexpr bool equalsIgnoringAsciiCase(std::u32string_view a, std::u32string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    return true;
}

// The characters a Qt text box and a Windows EDIT both turn into a new line: "\n", "\r" (alone
// or before "\n"), U+2028 and U+2029. Every reader of lines splits at exactly these.
constexpr bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

// How many characters the line break at text[i] takes: 2 for "\r\n", 1 for the others. For
// UTF-32 and UTF-16 text alike (every line break is one unit in both).
template <typename Char>
std::size_t lineBreakLength(std::basic_string_view<Char> text, std::size_t i) {
    return text[i] == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n') ? 2 : 1;
}

} // namespace tamrik
