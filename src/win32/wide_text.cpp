/*
 * Converts text between the core's UTF-32 and the UTF-16 the W API takes, turning code points that
 * UTF-16 cannot carry, and lone surrogates, into U+FFFD in both directions. It also gives "\n"
 * line breaks the CRLF that EDIT controls use, and widens ASCII names.
 */
#include "wide_text.h"

namespace win32 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::wstring toWide(std::u32string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // A supplementary code point splits into a pair: U+1F600 less 0x10000 is 0xF600, giving
        // 0xD83D (0xF600 >> 10 is 0x3D) and 0xDE00 (0xF600 & 0x3FF is 0x200).
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
        } else if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(static_cast<wchar_t>(kReplacement));
        } else {
            out.push_back(static_cast<wchar_t>(c));
        }
    }
    return out;
}

std::u32string fromWide(std::wstring_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // A high surrogate joins only a low one right after it; the bound check keeps a trailing
        // high surrogate from reading past the end.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                          (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            out.push_back(kReplacement);
        } else {
            out.push_back(static_cast<char32_t>(c));
        }
    }
    return out;
}

std::wstring withCrLf(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\n" that already follows "\r" is kept alone, so text that already has CRLF comes out
        // unchanged.
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            out.push_back(L'\r');
        out.push_back(text[i]);
    }
    return out;
}

std::wstring asciiToWide(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace win32
