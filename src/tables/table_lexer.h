#pragma once

#include <cstddef>
#include <string_view>

namespace tamrik {

// Splits C source into the tokens a table reader needs, passing over comments and counting
// lines. Words are runs of ASCII letters, digits and "_"; character and string literals are one
// token each, so that their commas and braces count for nothing; other ASCII punctuation is a
// token of its own. Spaces, control characters and every non-ASCII character only part tokens.
// Lines count from the given one; "\n", "\r\n", a lone "\r", U+2028 and U+2029 each end one.
class TableLexer {
public:
    enum Kind { End, Word, Literal, OpenBrace, CloseBrace, Comma, LineBreak, Punctuation };
    struct Token {
        Kind kind = End;
        std::size_t begin = 0;
        std::size_t length = 0;
        int line = 1;
    };

    // The tokens of text[from, to).
    TableLexer(std::u32string_view text, std::size_t from, std::size_t to, int line)
        : text_(text.substr(0, to)), pos_(from), line_(line) {}

    Token next();

private:
    void skipLineBreak();

    std::u32string_view text_;
    std::size_t pos_;
    int line_;
};

bool isWordCharacter(char32_t c);

} // namespace tamrik
