#pragma once

#include "display_kind.h"
#include "parsed.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tamrik {

// The ways a byte value may be written in a table.
enum class Notation {
    Binary,  // "0b" or "0B" and one to eight binary digits
    Arduino, // "B" and exactly eight binary digits
    Hex,     // "0x" or "0X" and one or two hexadecimal digits
    Decimal, // decimal digits, no leading zero (C would read it as octal)
};

enum class LetterCase { None, Upper, Lower };

// One value found in a text: where its characters stand, its line, and how it was written.
struct TableValue {
    std::size_t begin = 0;
    std::size_t length = 0;
    int line = 1;
    int value = 0;
    Notation notation = Notation::Decimal;
    bool capitalPrefix = false;               // "0B" / "0X"
    LetterCase hexLetters = LetterCase::None; // case of the letters among hex digits, if any
    bool named = false;       // names the file defines, joined by "|": begin/length span them all
    char32_t designated = 0;  // the character a designator's literal names: ['0'] =
    int designatedIndex = -1; // a designator's number: [0x30] =

    bool operator==(const TableValue&) const = default;
};

// A value in the table that cannot be a byte.
struct TableError {
    int line = 1;
    std::u32string token;
    std::u32string reason; // completes "'token' ...", e.g. "is over 255"

    bool operator==(const TableError&) const = default;
};

// "line 3: '0x100' is over 255": the token's first line only, at most 60 characters.
std::u32string describe(const TableError& error);

struct TableScan {
    std::vector<TableValue> values;
    std::optional<TableError> error; // the first bad value; values is then incomplete
};

// The values a table's codes may take: a seven-segment byte (up to 255, "0b" and up to eight
// binary digits, "0x" and up to two hexadecimal ones), or a wider display's code (up to its
// highest, binary up to 32 digits and hexadecimal up to eight, so that a uint32_t table's
// "0x0000003F" reads). over completes the message of a value above most.
struct CodeWidth {
    int most = 255;
    std::size_t binaryDigits = 8;
    std::size_t hexDigits = 2;
    std::u32string over = U"is over 255";
};

CodeWidth codeWidth(Display display);
// The codes of every display (up to 0x1FFFF), for a table whose display is found from its values.
CodeWidth anyDisplayWidth();

// Names that a file #defines as numbers, and their values.
using NameValues = std::unordered_map<std::u32string, int>;

// The byte values of a pasted table, in text order. The table's body runs from the first "{"
// to the "}" that closes it (to the end when none does), or is the whole text when there is no
// "{". Comments ("//" to the end of the line, "/* ... */") are no part of it, and braces and
// commas inside them or inside character and string literals count for nothing. The body's
// elements lie between commas and braces, at any depth (the rows of a two-dimensional table
// are elements too); without a "{" a line break ends an element as well. An element is one
// number in one of the notations, optionally with C's unsigned suffix "u", "U", "ul" or "UL"
// (no part of the value's text), optionally after a designator "[index] =" (the index is no
// value). Any other element (a name, a macro, an expression, a character literal, two numbers
// without a comma) is an error that names it, as is a number that is no byte value: a table is
// read whole or not at all. Spaces, control and non-ASCII characters only part tokens. Lines
// count from 1; "\n", "\r\n", a lone "\r", U+2028 and U+2029 each end one. A pure function of
// the text, for any text. With names, an element may also be names joined by "|", as
// scanElements reads them.
// A wider display's width reads its codes instead of bytes.
TableScan scanTable(std::u32string_view text, const NameValues* names = nullptr,
                    const CodeWidth& width = {});

// The elements of text[from, to) as scanTable reads a body: braced (commas and braces part
// elements) or not (line breaks part them too), lines counted from line. With names, an element
// may also be names joined by "|" (SEG_A | SEG_B), each defined there.
TableScan scanElements(std::u32string_view text, std::size_t from, std::size_t to, int line,
                       bool braced, const NameValues* names, const CodeWidth& width = {});

// A single code written in one of the notations, nothing around it.
Parsed<int> parseCode(std::u32string_view text, const CodeWidth& width = {});

} // namespace tamrik
