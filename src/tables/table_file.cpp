#include "table_file.h"

#include "table_lexer.h"
#include "text_basics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace tamrik {

namespace {

using Token = TableLexer::Token;

struct Source {
    std::u32string_view text;
    std::vector<Token> tokens;        // every token but line breaks and preprocessor lines
    std::vector<std::size_t> ordinal; // per token: how many statements and directives precede it
    std::vector<std::size_t> closing; // per "{": where its "}" stands (tokens.size() for none)

    std::u32string_view of(const Token& t) const { return text.substr(t.begin, t.length); }
    bool is(std::size_t i, char32_t c) const {
        return i < tokens.size() && tokens[i].kind != TableLexer::Word &&
               tokens[i].kind != TableLexer::Literal && tokens[i].length == 1 &&
               text[tokens[i].begin] == c;
    }
    // A "=" of its own, not part of "==", "<=", "+=" ...
    bool isAssignment(std::size_t i) const {
        if (!is(i, U'='))
            return false;
        const std::size_t at = tokens[i].begin;
        const auto operatorAt = [&](std::size_t p) {
            return std::u32string_view(U"=<>!+-*/%&|^").find(text[p]) != std::u32string_view::npos;
        };
        return !(at > 0 && operatorAt(at - 1)) && !(at + 1 < text.size() && text[at + 1] == U'=');
    }
};

// A #define or const line that may belong to a run.
struct RunLine {
    std::u32string name;
    TableValue value;
    std::size_t ordinal = 0;
    int line = 1;
    std::u32string type;
    std::size_t block = 0; // #define lines one right after another share a block
};

// The #define lines of the file, and where each name is defined (twice under #if / #else).
struct Defines {
    std::vector<RunLine> lines;
    std::unordered_map<std::u32string, std::vector<std::size_t>> byName;
    NameValues values;
    std::vector<std::size_t> blockStart; // per block, its first line
};

// One number word and nothing else, read as a table element.
std::optional<TableValue> numberAt(std::u32string_view text, const Token& t,
                                   const CodeWidth& width) {
    const TableScan scan =
        scanElements(text, t.begin, t.begin + t.length, t.line, true, nullptr, width);
    if (scan.error || scan.values.size() != 1)
        return std::nullopt;
    return scan.values.front();
}

bool looksLikeNumber(std::u32string_view word) {
    if (word.empty())
        return false;
    if (word[0] >= U'0' && word[0] <= U'9')
        return true;
    return word.size() == 9 && word[0] == U'B' &&
           std::all_of(word.begin() + 1, word.end(),
                       [](char32_t c) { return c == U'0' || c == U'1'; });
}

constexpr std::array<std::u32string_view, 12> kByteTypes = {
    U"uint8_t", U"int8_t", U"char",  U"byte",  U"BYTE",  U"u8",
    U"s8",      U"uchar",  U"uint8", U"UINT8", U"UCHAR", U"u_char"};
constexpr std::array<std::u32string_view, 16> kWideTypes = {
    U"uint16_t", U"int16_t", U"uint32_t", U"int32_t", U"uint64_t", U"int64_t",  U"int",    U"short",
    U"long",     U"word",    U"WORD",     U"u16",     U"u32",      U"unsigned", U"size_t", U"uint"};
constexpr std::array<std::u32string_view, 8> kOtherData = {U"struct", U"union", U"enum",  U"float",
                                                           U"double", U"bool",  U"class", U"auto"};

template <std::size_t N>
bool among(const std::array<std::u32string_view, N>& list, std::u32string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// What the declared element type says of a table: an 8-bit type (its name), a wider integer,
// no data for segment codes, or nothing known.
struct Declared {
    enum Kind { Unknown, Byte, Wide, Other } kind = Unknown;
    std::u32string type;
};

Declared declared(const Source& s, std::size_t from, std::size_t to) {
    Declared d;
    for (std::size_t i = from; i < to; ++i) {
        const std::u32string_view w = s.of(s.tokens[i]);
        if (s.is(i, U'*') || among(kOtherData, w))
            return {Declared::Other, {}};
        if (among(kWideTypes, w) &&
            !(w == U"unsigned" && i + 1 < to && s.of(s.tokens[i + 1]) == U"char"))
            d = {Declared::Wide, std::u32string(w)};
        else if (among(kByteTypes, w) && d.kind != Declared::Wide) {
            d = {Declared::Byte, std::u32string(w)};
            if (w == U"char" && i > from &&
                (s.of(s.tokens[i - 1]) == U"unsigned" || s.of(s.tokens[i - 1]) == U"signed"))
                d.type = std::u32string(s.of(s.tokens[i - 1])) + U" char";
        }
    }
    return d;
}

// A body that holds no segment codes: strings, floats, negative numbers, addresses, members.
bool otherData(const Source& s, std::size_t open, std::size_t close, const NameValues& names) {
    bool number = false;
    for (std::size_t i = open + 1; i < close; ++i) {
        const Token& t = s.tokens[i];
        if (t.kind == TableLexer::Literal && s.text[t.begin] == U'"')
            return true;
        if (s.is(i, U'.') || s.is(i, U'-') || s.is(i, U'&'))
            return true;
        // Names joined by "|" are segment names, defined here or not.
        number = number || s.is(i, U'|') ||
                 (t.kind == TableLexer::Word &&
                  (looksLikeNumber(s.of(t)) || names.count(std::u32string(s.of(t)))));
    }
    return !number;
}

// The names a value joins with "|", each with every line that #defines it.
void addNames(const Source& s, const TableValue& v, const Defines& defines,
              std::unordered_set<std::u32string>& seen, std::vector<DefinedName>& out) {
    TableLexer lexer(s.text, v.begin, v.begin + v.length, v.line);
    for (Token t = lexer.next(); t.kind != TableLexer::End; t = lexer.next()) {
        if (t.kind != TableLexer::Word)
            continue;
        const std::u32string word(s.of(t));
        const auto found = defines.byName.find(word);
        if (found == defines.byName.end() || !seen.insert(word).second)
            continue;
        for (std::size_t i : found->second)
            out.push_back({word, defines.lines[i].value});
    }
}

// Where each "{" closes, in one pass.
std::vector<std::size_t> closingBraces(const std::vector<Token>& tokens) {
    std::vector<std::size_t> closing(tokens.size(), tokens.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TableLexer::OpenBrace) {
            open.push_back(i);
        } else if (tokens[i].kind == TableLexer::CloseBrace && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
}

// A hexadecimal value refused for its digits, "0x0C3F": a code of more than eight bits (not
// "0x003F", which fits and is refused for its form alone).
bool longHexOverAByte(const TableError& e) {
    const std::u32string_view token = e.token;
    if (e.reason.find(U"hexadecimal digits") == std::u32string::npos || token.size() < 3 ||
        !(token.starts_with(U"0x") || token.starts_with(U"0X")))
        return false;
    const std::u32string_view digits = token.substr(2);
    const std::u32string_view hex = U"0123456789abcdef0123456789ABCDEF";
    int value = 0;
    for (char32_t c : digits) {
        const auto at = hex.find(c);
        if (at == std::u32string_view::npos)
            return false;
        value = std::min(value * 16 + static_cast<int>(at % 16), 256);
    }
    return value > 255;
}

// Whether the error's number is over the codes of every display (powers of ten, delays, clock
// rates): in a wide array it says the array holds other numbers than segment codes.
bool overEveryDisplay(const TableError& e) {
    const CodeWidth every = anyDisplayWidth();
    const Parsed<int> code = parseCode(e.token, every);
    return !code && code.error.ends_with(every.over);
}

// The table of the initialiser s.tokens[open .. close], or nothing when it holds other data.
std::optional<FoundTable> arrayTable(const Source& s, std::size_t statement, std::size_t bracket,
                                     std::size_t open, const Defines& defines,
                                     const CodeWidth& width) {
    if (bracket == statement || s.tokens[bracket - 1].kind != TableLexer::Word)
        return std::nullopt;
    const Declared type = declared(s, statement, bracket - 1);
    const std::size_t close = s.closing[open];
    if (type.kind == Declared::Other || otherData(s, open, close, defines.values))
        return std::nullopt;
    FoundTable table;
    table.shape = TableShape::Array;
    table.name = std::u32string(s.of(s.tokens[bracket - 1]));
    table.line = s.tokens[statement].line;
    table.elementType = type.type;
    const std::size_t to = close < s.tokens.size() ? s.tokens[close].begin : s.text.size();
    table.scan = scanElements(s.text, s.tokens[open].begin + 1, to, s.tokens[open].line, true,
                              &defines.values, width);
    const bool bytes = width.most == 255;
    if (!bytes && type.kind == Declared::Byte && !table.scan.error) {
        // A wider display's codes in an 8-bit array: the compiler cuts every one to its low byte.
        for (const TableValue& v : table.scan.values)
            if (v.value > 255) {
                table.scan.error =
                    TableError{v.line, std::u32string(s.text.substr(v.begin, v.length)),
                               U"does not fit " + type.type +
                                   U" (8 bits): declare the array 16 or 32 bits wide"};
                break;
            }
    }
    if (table.scan.error && !bytes && type.kind == Declared::Wide &&
        overEveryDisplay(*table.scan.error))
        return std::nullopt; // wider numbers than any display's codes: no table of segments
    if (table.scan.error && bytes) {
        TableError& e = table.scan.error.value();
        const bool tooWide = e.reason == U"is over 255" || longHexOverAByte(e);
        if (tooWide && type.kind == Declared::Wide)
            return std::nullopt; // wider codes than a byte: no table of seven segments
        if (tooWide && type.kind == Declared::Byte)
            e.reason = U"does not fit " + type.type + U" (8 bits)";
    }
    std::unordered_set<std::u32string> seen;
    for (const TableValue& v : table.scan.values)
        if (v.named)
            addNames(s, v, defines, seen, table.names);
    return table;
}

// "const T NAME = number" as the statement s.tokens[from, to).
std::optional<RunLine> constLine(const Source& s, std::size_t from, std::size_t to,
                                 const CodeWidth& width) {
    if (to < from + 4 || s.tokens[to - 1].kind != TableLexer::Word || !s.isAssignment(to - 2) ||
        s.tokens[to - 3].kind != TableLexer::Word)
        return std::nullopt;
    bool isConst = false;
    for (std::size_t i = from; i < to - 3; ++i) {
        if (s.tokens[i].kind != TableLexer::Word)
            return std::nullopt;
        isConst = isConst || s.of(s.tokens[i]) == U"const" || s.of(s.tokens[i]) == U"constexpr";
    }
    const Declared type = declared(s, from, to - 3);
    const auto value = numberAt(s.text, s.tokens[to - 1], width);
    if (!isConst || !value || type.kind == Declared::Other)
        return std::nullopt;
    return RunLine{std::u32string(s.of(s.tokens[to - 3])), *value, s.ordinal[from],
                   s.tokens[from].line, type.type};
}

// "#define NAME number" or "#define NAME (number)" as the directive tokens d.
std::optional<RunLine> defineLine(const Source& s, const std::vector<Token>& d, std::size_t ordinal,
                                  const CodeWidth& width) {
    const auto word = [&](std::size_t i) { return d[i].kind == TableLexer::Word; };
    const auto punct = [&](std::size_t i, char32_t c) {
        return d[i].kind == TableLexer::Punctuation && s.text[d[i].begin] == c;
    };
    if (d.size() < 4 || !word(1) || s.of(d[1]) != U"define" || !word(2))
        return std::nullopt;
    const bool bare = d.size() == 4 && word(3);
    const bool parenthesised = d.size() == 6 && punct(3, U'(') && word(4) && punct(5, U')');
    if (!bare && !parenthesised)
        return std::nullopt;
    const auto value = numberAt(s.text, d[bare ? 3 : 4], width);
    if (!value)
        return std::nullopt;
    return RunLine{std::u32string(s.of(d[2])), *value, ordinal, d[0].line, {}};
}

// A run of lines is a table when its names differ in one last character at least twice and
// its values are written as codes are (binary, hexadecimal), not as pins or counts.
void addRuns(const std::vector<RunLine>& lines, TableShape shape,
             const std::unordered_set<std::u32string>& usedNames, std::vector<FoundTable>& tables) {
    std::vector<const RunLine*> run;
    const auto flush = [&] {
        if (run.size() >= 2) {
            std::u32string prefix = run.front()->name;
            for (const RunLine* l : run) {
                const auto mismatch =
                    std::mismatch(prefix.begin(), prefix.end(), l->name.begin(), l->name.end());
                prefix.erase(mismatch.first, prefix.end());
            }
            const auto oneMore = std::count_if(run.begin(), run.end(), [&](const RunLine* l) {
                return l->name.size() == prefix.size() + 1;
            });
            const bool codes = std::all_of(run.begin(), run.end(), [](const RunLine* l) {
                return l->value.notation != Notation::Decimal;
            });
            // SEG_A 0x01, SEG_B 0x02 ...: the bits of the segments, no glyphs.
            const bool segmentBits = std::all_of(run.begin(), run.end(), [](const RunLine* l) {
                return std::popcount(static_cast<unsigned>(l->value.value)) == 1;
            });
            if (!prefix.empty() && oneMore >= 2 && codes && !segmentBits) {
                FoundTable t;
                t.shape = shape;
                t.name = prefix + U"*";
                t.line = run.front()->line;
                t.elementType = run.front()->type;
                for (const RunLine* l : run) {
                    t.scan.values.push_back(l->value);
                    t.labels.push_back(l->name);
                }
                tables.push_back(std::move(t));
            }
        }
        run.clear();
    };
    for (const RunLine& l : lines) {
        const bool used = usedNames.count(l.name) > 0;
        const bool sharesStart = !run.empty() && l.name[0] == run.front()->name[0];
        if (!run.empty() && (used || l.ordinal != run.back()->ordinal + 1 || !sharesStart))
            flush();
        if (!used)
            run.push_back(&l);
    }
    flush();
}

// Preprocessor lines (with their "\" continuations) set apart from the code, whose tokens go to
// s; the #define lines of numbers kept.
Defines splitDirectives(Source& s, const CodeWidth& width) {
    Defines defines;
    const auto directiveEnds = [&](const std::vector<Token>& directive, std::size_t ordinal) {
        if (auto d = defineLine(s, directive, ordinal, width)) {
            defines.values.emplace(d->name, d->value.value);
            defines.byName[d->name].push_back(defines.lines.size());
            defines.lines.push_back(std::move(*d));
        }
    };
    TableLexer lexer(s.text, 0, s.text.size(), 1);
    std::size_t ordinal = 0;
    bool lineStart = true;
    std::vector<Token> directive;
    for (Token t = lexer.next(); t.kind != TableLexer::End; t = lexer.next()) {
        const bool hash = t.kind == TableLexer::Punctuation && s.text[t.begin] == U'#';
        if (directive.empty() && lineStart && hash) {
            directive.push_back(t);
        } else if (!directive.empty()) {
            const bool continued = s.text[directive.back().begin] == U'\\' &&
                                   directive.back().kind == TableLexer::Punctuation;
            if (t.kind == TableLexer::LineBreak && !continued) {
                directiveEnds(directive, ++ordinal);
                directive.clear();
            } else if (t.kind != TableLexer::LineBreak) {
                if (continued)
                    directive.pop_back();
                directive.push_back(t);
            }
        } else if (t.kind == TableLexer::LineBreak && lineStart) {
            ++ordinal; // an empty line ends a run of #define or const lines
        } else if (t.kind != TableLexer::LineBreak) {
            s.tokens.push_back(t);
            s.ordinal.push_back(ordinal);
            if (t.kind == TableLexer::OpenBrace || t.kind == TableLexer::CloseBrace ||
                (t.kind == TableLexer::Punctuation && s.text[t.begin] == U';'))
                ++ordinal;
        }
        lineStart = t.kind == TableLexer::LineBreak;
    }
    if (!directive.empty())
        directiveEnds(directive, ++ordinal);
    for (std::size_t i = 1; i < defines.lines.size(); ++i)
        defines.lines[i].block = defines.lines[i].ordinal == defines.lines[i - 1].ordinal + 1
                                     ? defines.lines[i - 1].block
                                     : defines.lines[i - 1].block + 1;
    for (std::size_t i = 0; i < defines.lines.size(); ++i)
        if (i == 0 || defines.lines[i].block != defines.lines[i - 1].block)
            defines.blockStart.push_back(i);
    s.closing = closingBraces(s.tokens);
    return defines;
}

// The array tables of the code, statement by statement, and its const lines; those in function
// bodies too when asked.
void findArrays(const Source& s, const Defines& defines, bool inBodies, const CodeWidth& width,
                std::vector<FoundTable>& tables, std::vector<RunLine>& consts) {
    std::size_t statement = 0;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        if (s.is(i, U';')) {
            if (auto c = constLine(s, statement, i, width))
                consts.push_back(std::move(*c));
            statement = i + 1;
        } else if (t.kind == TableLexer::CloseBrace) {
            statement = i + 1;
        } else if (t.kind == TableLexer::OpenBrace) {
            std::size_t assignment = i, bracket = i, paren = i;
            for (std::size_t k = statement; k < i; ++k) {
                if (assignment == i && s.isAssignment(k))
                    assignment = k;
                if (bracket == i && s.is(k, U'['))
                    bracket = k;
                if (paren == i && s.is(k, U'('))
                    paren = k;
            }
            // "T name[...] = {" or C++'s "T name[...] {".
            const bool array = bracket < assignment && paren > bracket;
            if (assignment == i && !array) {
                // extern "C" and namespace blocks hold declarations; a function's body, a
                // struct's or an enum's holds no table.
                bool skipped = paren < i && !inBodies;
                for (std::size_t k = statement; k < i && !skipped; ++k)
                    skipped = among(kOtherData, s.of(s.tokens[k]));
                if (skipped)
                    i = s.closing[i];
                statement = i + 1;
                continue;
            }
            if (array)
                if (auto table = arrayTable(s, statement, bracket, i, defines, width))
                    tables.push_back(std::move(*table));
            // The statement goes on to its ";", perhaps with another declarator: "b[] = {...}".
            i = s.closing[i];
            statement = i + 1;
        }
    }
}

// A table of names needs every name of their block of #define lines (SEG_F too, when no element
// lights F) that shares their start: they hold the wiring, and a conversion rewrites them all.
void completeNames(FoundTable& table, const Defines& defines) {
    if (table.names.empty())
        return;
    std::u32string_view start = table.names.front().name;
    std::unordered_set<std::size_t> blocks;
    std::unordered_set<std::u32string> named;
    for (const DefinedName& n : table.names) {
        const auto at = std::mismatch(start.begin(), start.end(), n.name.begin(), n.name.end());
        start = start.substr(0, static_cast<std::size_t>(at.first - start.begin()));
        for (std::size_t i : defines.byName.at(n.name))
            blocks.insert(defines.lines[i].block);
        named.insert(n.name);
    }
    for (const DefinedName& n : table.names)
        start = start.substr(0, std::min(start.size(), n.name.size() - 1));
    const std::u32string prefix(start);
    for (std::size_t block : blocks)
        for (std::size_t i = defines.blockStart[block];
             i < defines.lines.size() && defines.lines[i].block == block; ++i) {
            const RunLine& d = defines.lines[i];
            if (d.name.starts_with(prefix) && !named.count(d.name))
                table.names.push_back({d.name, d.value});
        }
    // In the file's order, as a conversion meets them.
    std::sort(
        table.names.begin(), table.names.end(),
        [](const DefinedName& a, const DefinedName& b) { return a.value.begin < b.value.begin; });
}

} // namespace

std::vector<FoundTable> findTables(std::u32string_view text, const CodeWidth& width) {
    Source s{text, {}, {}, {}};
    const Defines defines = splitDirectives(s, width);
    std::vector<FoundTable> tables;
    std::vector<RunLine> consts;
    findArrays(s, defines, false, width, tables, consts);
    if (tables.empty()) { // a program whose only table is local to a function: main.c of a course
        consts.clear();
        findArrays(s, defines, true, width, tables, consts);
    }

    // Pin numbers and counts are written in decimal; a table in decimal only is taken when the
    // file has no table written as codes are.
    const auto decimalOnly = [](const FoundTable& t) {
        return std::all_of(t.scan.values.begin(), t.scan.values.end(),
                           [](const TableValue& v) { return v.notation == Notation::Decimal; });
    };
    if (!std::all_of(tables.begin(), tables.end(), decimalOnly))
        std::erase_if(tables, [&](const FoundTable& t) { return !t.scan.error && decimalOnly(t); });

    std::unordered_set<std::u32string> used;
    for (FoundTable& table : tables) {
        completeNames(table, defines);
        for (const DefinedName& n : table.names)
            used.insert(n.name);
    }
    addRuns(defines.lines, TableShape::DefineRun, used, tables);
    addRuns(consts, TableShape::ConstRun, {}, tables);
    std::stable_sort(tables.begin(), tables.end(),
                     [](const FoundTable& a, const FoundTable& b) { return a.line < b.line; });

    if (tables.empty()) {
        FoundTable pasted;
        // A pasted table may use the names the paste #defines.
        pasted.scan = scanTable(text, defines.values.empty() ? nullptr : &defines.values, width);
        if (pasted.scan.error || !pasted.scan.values.empty())
            tables.push_back(std::move(pasted));
    }
    return tables;
}

std::u32string tableLabel(const FoundTable& table) {
    const std::u32string line = U"line " + decimalText(table.line);
    return table.name.empty() ? line : table.name + U" (" + line + U")";
}

bool tableNamed(const FoundTable& table, std::u32string_view name) {
    if (name == table.name)
        return true;
    if (table.shape != TableShape::DefineRun && table.shape != TableShape::ConstRun)
        return false;
    return name == std::u32string_view(table.name).substr(0, table.name.size() - 1) ||
           std::find(table.labels.begin(), table.labels.end(), name) != table.labels.end();
}

} // namespace tamrik
