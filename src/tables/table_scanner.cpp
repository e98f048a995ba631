#include "table_scanner.h"

#include "code_format.h"
#include "message_text.h"
#include "segment_list.h"
#include "table_lexer.h"
#include "text_basics.h"

#include <algorithm>
#include <array>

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

int digitValue(char32_t c) {
    if (isDigit(c))
        return static_cast<int>(c - U'0');
    if (isUpperHexLetter(c))
        return static_cast<int>(c - U'A') + 10;
    return static_cast<int>(c - U'a') + 10;
}

// The value of a run of digits in the given base, or most + 1 for anything above most
// (however long the run is).
int boundedValue(std::u32string_view digits, int base, int most = 255) {
    int value = 0;
    for (char32_t c : digits) {
        value = value * base + digitValue(c);
        if (value > most)
            return most + 1;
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

// How many digits a prefixed value may have: a byte's in words, a wider code's as a number.
std::u32string digitCount(const CodeWidth& width, std::size_t most, std::u32string_view byteWords) {
    if (width.binaryDigits == 8)
        return std::u32string(byteWords);
    return U"one to " + decimalText(static_cast<long long>(most));
}

Reading readPrefixed(std::u32string_view word, Notation notation, int base, std::size_t maxDigits,
                     std::u32string malformed, const CodeWidth& width) {
    const std::u32string_view digits = word.substr(2);
    const bool digitsOk =
        !digits.empty() && (base == 2 ? all(digits, isBinaryDigit) : all(digits, isHexDigit));
    if (!digitsOk)
        return bad(std::move(malformed));
    const int value = boundedValue(digits, base, width.most);
    if (value > width.most)
        return bad(width.over);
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

Reading readWord(std::u32string_view word, const CodeWidth& width) {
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
        return readPrefixed(word, Notation::Binary, 2, width.binaryDigits,
                            U"is not \"0b\" and " +
                                digitCount(width, width.binaryDigits, U"one to eight") +
                                U" binary digits",
                            width);
    if (word.size() >= 2 && word[0] == U'0' && (word[1] == U'x' || word[1] == U'X'))
        return readPrefixed(word, Notation::Hex, 16, width.hexDigits,
                            U"is not \"0x\" and " +
                                digitCount(width, width.hexDigits, U"one or two") +
                                U" hexadecimal digits",
                            width);
    if (!all(word, isDigit))
        return bad(U"is not a number in binary, hexadecimal or decimal");
    if (word.size() > 1 && word[0] == U'0')
        return bad(U"has a leading zero, which C reads as octal");
    const int value = boundedValue(word, 10, width.most);
    if (value > width.most)
        return bad(width.over);
    Reading r{Reading::Value, {}, {}};
    r.value.value = value;
    r.value.notation = Notation::Decimal;
    return r;
}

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
Reading readNumber(std::u32string_view word, const CodeWidth& width = {}) {
    const std::size_t suffix =
        isDigit(word.empty() ? U'x' : word[0]) || word.starts_with(U"B") ? suffixLength(word) : 0;
    Reading r = readWord(word.substr(0, word.size() - suffix), width);
    if (r.kind == Reading::NotAValue && suffix > 0)
        r = readWord(word, width); // a name such as "menu" is no number with a suffix
    if (r.kind == Reading::Value)
        r.value.length = word.size() - suffix;
    return r;
}

// What a designator's index says: a character literal ['0'] or a number [0x30].
void readDesignator(std::u32string_view index, TableValue& value) {
    if (index.size() == 3 && index.front() == U'\'' && index.back() == U'\'') {
        value.designated = index[1];
        return;
    }
    const Reading r = readNumber(index);
    if (r.kind == Reading::Value)
        value.designatedIndex = r.value.value;
}

// One element of the table, between two commas or braces, read token by token: whatever its
// length, it keeps only where it begins and ends and the few tokens that may be its value.
class Element {
public:
    bool empty() const { return count_ == 0; }
    void clear() { *this = Element{}; }

    void add(const TableLexer::Token& t, std::u32string_view text) {
        if (count_++ == 0)
            first_ = t;
        last_ = t;
        const auto is = [&](char32_t c) {
            return t.kind == TableLexer::Punctuation && text[t.begin] == c;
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
            else if (indexTokens_++ == 0)
                index_ = t;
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

    // The value the element holds: one number, or names the file defines as numbers joined by
    // "|", after a designator "[index] =" when there is one. Anything else is an error that
    // names the element's text.
    Reading read(std::u32string_view text, const NameValues* names, const CodeWidth& width) const {
        Reading r = state_ == Body && bodyTokens_ == 1 && body_[0].kind == TableLexer::Word
                        ? readNumber(text.substr(body_[0].begin, body_[0].length), width)
                        : Reading{};
        if (r.kind == Reading::NotAValue && state_ == Body && names)
            r = readNames(text, *names, width);
        if (r.kind == Reading::Value) {
            r.value.begin = body_[0].begin;
            r.value.line = body_[0].line;
            if (indexTokens_ == 1)
                readDesignator(text.substr(index_.begin, index_.length), r.value);
            return r;
        }
        if (r.kind == Reading::Bad)
            return r;
        return bad(U"is not a number in binary, hexadecimal or decimal");
    }

    // Where the element stands, for its error message; the message quotes only its start.
    int line() const { return first_.line; }
    std::u32string_view source(std::u32string_view text) const {
        const std::size_t length = last_.begin + last_.length - first_.begin;
        return text.substr(first_.begin, std::min<std::size_t>(length, 100));
    }

private:
    static constexpr std::size_t kMaxNames = 17; // eight names and the "|" between them, and more

    void addToBody(const TableLexer::Token& t) {
        if (bodyTokens_ < kMaxNames)
            body_[bodyTokens_] = t;
        ++bodyTokens_;
    }

    // NAME | NAME | ...: every name defined as a number, the value their bits together.
    Reading readNames(std::u32string_view text, const NameValues& names,
                      const CodeWidth& width) const {
        if (bodyTokens_ % 2 == 0 || bodyTokens_ > kMaxNames)
            return {};
        int value = 0;
        bool undefined = false;
        for (std::size_t i = 0; i < bodyTokens_; ++i) {
            const TableLexer::Token& t = body_[i];
            const std::u32string_view word = text.substr(t.begin, t.length);
            if (i % 2 == 1 ? word != U"|" : t.kind != TableLexer::Word)
                return {};
            if (i % 2 == 1)
                continue;
            const auto found = names.find(std::u32string(word));
            undefined = undefined || found == names.end();
            value |= found == names.end() ? 0 : found->second;
        }
        if (undefined) // the segment names of a library the file includes: its values unknown
            return bodyTokens_ > 1 ? bad(U"joins names that this file does not #define as numbers")
                                   : Reading{};
        if (value > width.most)
            return bad(width.over);
        Reading r{Reading::Value, {}, {}};
        r.value.value = value;
        r.value.named = true;
        r.value.length = last_.begin + last_.length - body_[0].begin;
        return r;
    }

    enum State { Start, Index, AfterIndex, Body, Invalid } state_ = Start;
    std::size_t count_ = 0;
    std::size_t bodyTokens_ = 0;
    std::size_t indexTokens_ = 0;
    TableLexer::Token first_, last_, index_;
    std::array<TableLexer::Token, kMaxNames> body_{};
};

std::u32string hexadecimal(int value) {
    std::u32string digits;
    do {
        digits.insert(digits.begin(), U"0123456789ABCDEF"[value & 0xF]);
        value >>= 4;
    } while (value > 0);
    return U"0x" + digits;
}

} // namespace

std::u32string describe(const TableError& error) {
    constexpr std::size_t kQuoted = 60;
    std::u32string_view token = error.token;
    for (std::size_t i = 0; i < token.size(); ++i)
        if (isLineBreak(token[i]))
            token = token.substr(0, i);
    const bool cut = token.size() < error.token.size() || token.size() > kQuoted;
    std::u32string quoted =
        visibleText(token.substr(0, std::min(token.size(), cut ? kQuoted - 1 : kQuoted)), kQuoted);
    if (cut)
        quoted += U'\u2026';
    return U"line " + decimalText(error.line) + U": '" + quoted + U"' " + error.reason;
}

TableScan scanTable(std::u32string_view text, const NameValues* names, const CodeWidth& width) {
    // Find the body first: from just after the first "{" to the "}" that closes it.
    std::size_t from = 0, to = text.size();
    int line = 1;
    bool braced = false;
    {
        TableLexer lexer(text, 0, text.size(), 1);
        int depth = 0;
        for (auto t = lexer.next(); t.kind != TableLexer::End; t = lexer.next()) {
            if (t.kind == TableLexer::OpenBrace && depth++ == 0 && !braced) {
                braced = true;
                from = t.begin + 1;
                line = t.line;
            } else if (t.kind == TableLexer::CloseBrace && braced && --depth == 0) {
                to = t.begin;
                break;
            }
        }
    }
    return scanElements(text, from, to, line, braced, names, width);
}

TableScan scanElements(std::u32string_view text, std::size_t from, std::size_t to, int line,
                       bool braced, const NameValues* names, const CodeWidth& width) {
    // Elements end at commas and braces; without braces every line is a row of them.
    TableScan scan;
    TableLexer lexer(text, from, to, line);
    Element element;
    for (auto t = lexer.next();; t = lexer.next()) {
        const bool ends = t.kind == TableLexer::End || t.kind == TableLexer::Comma ||
                          t.kind == TableLexer::OpenBrace || t.kind == TableLexer::CloseBrace ||
                          (t.kind == TableLexer::LineBreak && !braced);
        if (!ends) {
            if (t.kind != TableLexer::LineBreak)
                element.add(t, text);
            continue;
        }
        if (!element.empty()) {
            Reading r = element.read(text, names, width);
            if (r.kind != Reading::Value) {
                scan.error = TableError{element.line(), std::u32string(element.source(text)),
                                        std::move(r.reason)};
                return scan;
            }
            scan.values.push_back(r.value);
            element.clear();
        }
        if (t.kind == TableLexer::End)
            return scan;
    }
}

CodeWidth codeWidth(Display display) {
    if (display.kind == DisplayKind::Seven)
        return {};
    const int most = static_cast<int>((1u << segmentCount(display)) - 1);
    return {most, 32, 8,
            U"is over " + hexadecimal(most) + U", the highest code of " + displayName(display)};
}

CodeWidth anyDisplayWidth() {
    CodeWidth width = codeWidth({DisplayKind::Sixteen, true});
    width.over = U"is over " + hexadecimal(width.most) + U", the highest code of any display";
    return width;
}

Parsed<int> parseCode(std::u32string_view text, const CodeWidth& width) {
    const Reading r = all(text, isWordCharacter) ? readNumber(text, width) : Reading{};
    if (r.kind == Reading::Value)
        return Parsed<int>::ok(r.value.value);
    const std::u32string why =
        r.kind == Reading::Bad ? r.reason : U"is not a code in binary, hexadecimal or decimal";
    return Parsed<int>::fail(U"code " + inQuotes(text) + U" " + why);
}

} // namespace tamrik
