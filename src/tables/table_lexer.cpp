/*
 * Hands out one token per call to next, walking text_ from pos_ and counting line_; next skips
 * comments, spaces and non-ASCII characters but returns each line end as a LineBreak token, and
 * skipLineBreak advances past a break of any length while counting it.
 */
#include "table_lexer.h"

#include "text_basics.h"

namespace tamrik {

bool isWordCharacter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           c == U'_';
}

TableLexer::Token TableLexer::next() {
    const std::size_t n = text_.size();
    while (pos_ < n) {
        const char32_t c = text_[pos_];
        const char32_t following = pos_ + 1 < n ? text_[pos_ + 1] : U'\0';
        const std::size_t begin = pos_;
        if (isLineBreak(c)) {
            // Taken before skipLineBreak raises line_, so the LineBreak token carries the number
            // of the line it ends.
            const int line = line_;
            skipLineBreak();
            return {LineBreak, begin, pos_ - begin, line};
        } else if (c == U'/' && following == U'/') {
            while (pos_ < n && !isLineBreak(text_[pos_]))
                ++pos_;
        } else if (c == U'/' && following == U'*') {
            pos_ += 2;
            while (pos_ < n && !(text_[pos_] == U'*' && pos_ + 1 < n && text_[pos_ + 1] == U'/')) {
                // Breaks inside a block comment still count lines but give no LineBreak token.
                if (isLineBreak(text_[pos_]))
                    skipLineBreak();
                else
                    ++pos_;
            }
            pos_ = pos_ < n ? pos_ + 2 : n; // past "*/"; an open comment runs to the end
        } else if (c == U'\'' || c == U'"') {
            // A literal ends at its closing quote, or unclosed at the end of its line.
            ++pos_;
            // A backslash skips the next character, so in 'it\'s' the escaped quote does not close
            // the literal; a backslash before a line break does not cross it.
            while (pos_ < n && text_[pos_] != c && !isLineBreak(text_[pos_]))
                pos_ +=
                    text_[pos_] == U'\\' && pos_ + 1 < n && !isLineBreak(text_[pos_ + 1]) ? 2 : 1;
            if (pos_ < n && text_[pos_] == c)
                ++pos_;
            return {Literal, begin, pos_ - begin, line_};
        } else if (isWordCharacter(c)) {
            while (pos_ < n && isWordCharacter(text_[pos_]))
                ++pos_;
            return {Word, begin, pos_ - begin, line_};
        } else if (c > U' ' && c < 0x7F) {
            ++pos_;
            const Kind kind = c == U'{'   ? OpenBrace
                              : c == U'}' ? CloseBrace
                              : c == U',' ? Comma
                                          : Punctuation;
            return {kind, begin, 1, line_};
        } else {
            // Control characters, spaces and non-ASCII characters are dropped here without a
            // token.
            ++pos_;
        }
    }
    // At the end every further call returns End again, at n with length 0.
    return {End, n, 0, line_};
}

void TableLexer::skipLineBreak() {
    pos_ += lineBreakLength(text_, pos_);
    ++line_;
}

} // namespace tamrik
