/*
 * Converts between UTF-8 bytes and UTF-32 characters. Decoding reads a lead byte to learn how many
 * continuation bytes follow and which range the first of them must fall in, and writes U+FFFD for
 * anything ill-formed. Encoding first turns surrogates and values past U+10FFFF into U+FFFD, then
 * writes one to four bytes.
 */
#include "utf8.h"

namespace tamrik {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string out;
    // Each step consumes at least one byte and appends one character, so the output never holds
    // more characters than the input has bytes.
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        int more = 0;
        char32_t cp = 0;
        // The range of the first continuation byte rules out overlong forms, surrogates and
        // values past U+10FFFF; later continuation bytes are always 0x80..0xBF.
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fall through, with stray
        // continuation bytes and 0xF5..0xFF, to a lone U+FFFD.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            cp = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 0; k < more; ++k, ++j) {
            if (j >= n) {
                complete = false;
                break;
            }
            const unsigned char b = static_cast<unsigned char>(bytes[j]);
            // On a byte out of range, j stays on it, so the loop resumes there and reads it as a
            // new lead: E2 82 41 gives U+FFFD and then 'A'.
            if (b < low || b > high) {
                complete = false;
                break;
            }
            // Six payload bits per continuation byte: for C3 A9, cp starts at 3 and becomes (3 <<
            // 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (b & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        out += complete ? cp : kReplacement;
        i = j;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // This check comes before the length branches, so the four-byte branch only sees values up
        // to U+10FFFF and its lead byte never passes 0xF4.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace tamrik
