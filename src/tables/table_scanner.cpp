#include "table_scanner.h"

#include "code_format.h"
#include "message_text.h"

#include <algorithm>

namespace tamrik {

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isBinaryDigit(char32_t c) {
    return c == U'0' || c == U'1';
}
bool isUpperHexLetter(char32_t c) {
    return c >= U'A' && c <= U'F';
}
bool isLowerHexLetter(char32_t c) {
    return c >= U'a' && c <= U'f';
}
bool isHexDigit(char32_t c) {
    return isDigit(c) || isUpperHexLetter(c) || isLowerHexLetter(c);
}
bool isWordCharacter(char32_t c) {
    return isDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
}

int digitValue(char32_t c) {
    if (isDigit(c))
        return static_cast<int>(c - U'0');
    if (isUpperHexLetter(c))
        return static_cast<int>(c - U'A') + 10;
    return static_cast<int>(c - U'a') + 10;
}

// The value of a run of digits in the given base, or 256 for anything above 255 (however
// long the run is).
int boundedValue(std::u32string_view digits, int base) {
    int value = 0;
    for (char32_t c : digits) {
        value = value * base + digitValue(c);
        if (value > 255)
            return 256;
    }
    return value;
}

template <class Predicate> bool all(std::u32string_view text, Predicate p) {
    for (char32_t c : text)
        if (!p(c))
            return false;
    return true;
}

// What one word of the body is.
struct Reading {
    enum Kind { NotAValue, Value, Bad } kind = NotAValue;
    TableValue value;
    std::u32string reason;
};

Reading bad(std::u32string reason) {
    return {Reading::Bad, {}, std::move(reason)};
}

Reading readPrefixed(std::u32string_view word, Notation notation, int base, std::size_t maxDigits,
                     std::u32string malformed) {
    const std::u32string_view digits = word.substr(2);
    const bool digitsOk =
        !digits.empty() && (base == 2 ? all(digits, isBinaryDigit) : all(digits, isHexDigit));
    if (!digitsOk)
        return bad(std::move(malformed));
    const int value = boundedValue(digits, base);
    if (value > 255)
        return bad(U"is over 255");
    if (digits.size() > maxDigits)
        return bad(std::move(malformed));
    Reading r{Reading::Value, {}, {}};
    r.value.value = value;
    r.value.notation = notation;
    r.value.capitalPrefix = word[1] == U'B' || word[1] == U'X';
    for (char32_t c : digits) {
        if (isUpperHexLetter(c) || isLowerHexLetter(c)) {
            r.value.hexLetters = isUpperHexLetter(c) ? LetterCase::Upper : LetterCase::Lower;
            break;
        }
    }
    return r;
}

Reading readWord(std::u32string_view word) {
    if (word.empty())
        return {};
    if (!isDigit(word[0])) {
        // Arduino's B00111111; any other name is no value.
        const std::u32string_view digits = word.substr(1);
        if (word[0] != U'B' || digits.empty() || !all(digits, isBinaryDigit))
            return {};
        if (digits.size() != 8)
            return bad(U"is not \"B\" and eight binary digits");
        Reading r{Reading::Value, {}, {}};
        r.value.value = boundedValue(digits, 2);
        r.value.notation = Notation::Arduino;
        return r;
    }
    if (word.size() >= 2 && word[0] == U'0' && (word[1] == U'b' || word[1] == U'B'))
        return readPrefixed(word, Notation::Binary, 2, 8,
                            U"is not \"0b\" and one to eight binary digits");
    if (word.size() >= 2 && word[0] == U'0' && (word[1] == U'x' || word[1] == U'X'))
        return readPrefixed(word, Notation::Hex, 16, 2,
                            U"is not \"0x\" and one or two hexadecimal digits");
    if (!all(word, isDigit))
        return bad(U"is not a number in binary, hexadecimal or decimal");
    if (word.size() > 1 && word[0] == U'0')
        return bad(U"has a leading zero, which C reads as octal");
    const int value = boundedValue(word, 10);
    if (value > 255)
        return bad(U"is over 255");
    Reading r{Reading::Value, {}, {}};
    r.value.value = value;
    r.value.notation = Notation::Decimal;
    return r;
}

// Splits a text into the tokens of a table, passing over comments and counting lines. Words
// are runs of ASCII letters, digits and "_"; character and string literals are one token each,
// so that their commas and braces count for nothing; other ASCII punctuation is a token of its
// own. Spaces, control characters and every non-ASCII character only part tokens.
class Lexer {
public:
    enum Kind { End, Word, Literal, OpenBrace, CloseBrace, Comma, LineBreak, Punctuation };
    struct Token {
        Kind kind = End;
        std::size_t begin = 0;
        std::size_t length = 0;
        int line = 1;
    };

    Lexer(std::u32string_view text, std::size_t from, std::size_t to, int line)
        : text_(text.substr(0, to)), pos_(from), line_(line) {}

    Token next() {
        const std::size_t n = text_.size();
        while (pos_ < n) {
            const char32_t c = text_[pos_];
            const char32_t following = pos_ + 1 < n ? text_[pos_ + 1] : U'\0';
            const std::size_t begin = pos_;
            if (isLineBreak(c)) {
                const int line = line_;
                skipLineBreak();
                return {LineBreak, begin, pos_ - begin, line};
            } else if (c == U'/' && following == U'/') {
                while (pos_ < n && !isLineBreak(text_[pos_]))
                    ++pos_;
            } else if (c == U'/' && following == U'*') {
                pos_ += 2;
                while (pos_ < n &&
                       !(text_[pos_] == U'*' && pos_ + 1 < n && text_[pos_ + 1] == U'/')) {
                    if (isLineBreak(text_[pos_]))
                        skipLineBreak();
                    else
                        ++pos_;
                }
                pos_ = pos_ < n ? pos_ + 2 : n; // past "*/"; an open comment runs to the end
            } else if (c == U'\'' || c == U'"') {
                // A literal ends at its closing quote, or unclosed at the end of its line.
                ++pos_;
                while (pos_ < n && text_[pos_] != c && !isLineBreak(text_[pos_]))
                    pos_ += text_[pos_] == U'\\' && pos_ + 1 < n && !isLineBreak(text_[pos_ + 1])
                                ? 2
                                : 1;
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
                ++pos_;
            }
        }
        return {End, n, 0, line_};
    }

private:
    void skipLineBreak() {
        pos_ += lineBreakLength(text_, pos_);
        ++line_;
    }

    std::u32string_view text_;
    std::size_t pos_;
    int line_;
};

// "u", "U", "ul" or "UL" after a number: C's unsigned constants, which MISRA-style code writes
// on every value. How many characters of the word they take, or 0.
std::size_t suffixLength(std::u32string_view word) {
    if (word.size() > 2 && (word.ends_with(U"ul") || word.ends_with(U"UL")))
        return 2;
    if (word.size() > 1 && (word.back() == U'u' || word.back() == U'U'))
        return 1;
    return 0;
}

// A number with or without an unsigned suffix; the value's length leaves the suffix out, so a
// converted table keeps it as it was written.
Reading readNumber(std::u32string_view word) {
    const std::size_t suffix =
        isDigit(word.empty() ? U'x' : word[0]) || word.starts_with(U"B") ? suffixLength(word) : 0;
    Reading r = readWord(word.substr(0, word.size() - suffix));
    if (r.kind == Reading::NotAValue && suffix > 0)
        r = readWord(word); // a name such as "menu" is no number with a suffix
    if (r.kind == Reading::Value)
        r.value.length = word.size() - suffix;
    return r;
}

// One element of the table, between two commas or braces, read token by token: whatever its
// length, it keeps only where it begins and ends and the one token that may be its value.
class Element {
public:
    bool empty() const { return count_ == 0; }
    void clear() { *this = Element{}; }

    void add(const Lexer::Token& t, std::u32string_view text) {
        if (count_++ == 0)
            first_ = t;
        last_ = t;
        const auto is = [&](char32_t c) {
            return t.kind == Lexer::Punctuation && text[t.begin] == c;
        };
        switch (state_) {
        case Start:
            state_ = is(U'[') ? Index : Body;
            if (state_ == Body)
                addToBody(t);
            break;
        case Index: // a designator's index is never a value
            if (is(U']'))
                state_ = AfterIndex;
            break;
        case AfterIndex:
            state_ = is(U'=') ? Body : Invalid;
            break;
        case Body:
            addToBody(t);
            break;
        case Invalid:
            break;
        }
    }

    // The value the element holds: one number, after a designator "[index] =" when there is one.
    // Anything else is an error that names the element's text.
    Reading read(std::u32string_view text) const {
        if (state_ == Body && bodyTokens_ == 1 && value_.kind == Lexer::Word) {
            Reading r = readNumber(text.substr(value_.begin, value_.length));
            if (r.kind == Reading::Value) {
                r.value.begin = value_.begin;
                r.value.line = value_.line;
                return r;
            }
            if (r.kind == Reading::Bad)
                return r;
        }
        return bad(U"is not a number in binary, hexadecimal or decimal");
    }

    // Where the element stands, for its error message; the message quotes only its start.
    int line() const { return first_.line; }
    std::u32string_view source(std::u32string_view text) const {
        const std::size_t length = last_.begin + last_.length - first_.begin;
        return text.substr(first_.begin, std::min<std::size_t>(length, 100));
    }

private:
    void addToBody(const Lexer::Token& t) {
        if (bodyTokens_++ == 0)
            value_ = t;
    }

    enum State { Start, Index, AfterIndex, Body, Invalid } state_ = Start;
    std::size_t count_ = 0;
    std::size_t bodyTokens_ = 0;
    Lexer::Token first_, last_, value_;
};

} // namespace

std::u32string describe(const TableError& error) {
    return U"line " + decimalText(error.line) + U": " + inQuotes(error.token) + U" " + error.reason;
}

TableScan scanTable(std::u32string_view text) {
    // Find the body first: from just after the first "{" to the "}" that closes it.
    std::size_t from = 0, to = text.size();
    int line = 1;
    bool braced = false;
    {
        Lexer lexer(text, 0, text.size(), 1);
        int depth = 0;
        for (auto t = lexer.next(); t.kind != Lexer::End; t = lexer.next()) {
            if (t.kind == Lexer::OpenBrace && depth++ == 0 && !braced) {
                braced = true;
                from = t.begin + 1;
                line = t.line;
            } else if (t.kind == Lexer::CloseBrace && braced && --depth == 0) {
                to = t.begin;
                break;
            }
        }
    }

    // Elements end at commas and braces; without braces every line is a row of them.
    TableScan scan;
    Lexer lexer(text, from, to, line);
    Element element;
    for (auto t = lexer.next();; t = lexer.next()) {
        const bool ends = t.kind == Lexer::End || t.kind == Lexer::Comma ||
                          t.kind == Lexer::OpenBrace || t.kind == Lexer::CloseBrace ||
                          (t.kind == Lexer::LineBreak && !braced);
        if (!ends) {
            if (t.kind != Lexer::LineBreak)
                element.add(t, text);
            continue;
        }
        if (!element.empty()) {
            Reading r = element.read(text);
            if (r.kind != Reading::Value) {
                scan.error = TableError{element.line(), std::u32string(element.source(text)),
                                        std::move(r.reason)};
                return scan;
            }
            scan.values.push_back(r.value);
            element.clear();
        }
        if (t.kind == Lexer::End)
            return scan;
    }
}

Parsed<int> parseCode(std::u32string_view text) {
    const Reading r = all(text, isWordCharacter) ? readNumber(text) : Reading{};
    if (r.kind == Reading::Value)
        return Parsed<int>::ok(r.value.value);
    const std::u32string why =
        r.kind == Reading::Bad ? r.reason : U"is not a code in binary, hexadecimal or decimal";
    return Parsed<int>::fail(U"code " + inQuotes(text) + U" " + why);
}

} // namespace tamrik
