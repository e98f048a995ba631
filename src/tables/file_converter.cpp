/*
 * Turns each table's conversion settings into text edits, then splices them into the file in one
 * pass. Each value becomes an edit of its place and length, written in its table's letter case.
 * Values written as names stay as they are, and the #define values behind them are edited instead.
 * Edits at the same place from two tables are merged when they agree, and every error returns
 * before any text is built.
 */
#include "file_converter.h"

#include <algorithm>

namespace tamrik {

namespace {

// Replaces length characters starting at begin with text.
struct Edit {
    std::size_t begin = 0;
    std::size_t length = 0;
    std::u32string text;
};

// The first hex value that has letters decides the case used for hex values without letters, such
// as 0x10.
LetterCase tableLetterCase(const std::vector<TableValue>& values) {
    for (const TableValue& v : values)
        if (v.notation == Notation::Hex && v.hexLetters != LetterCase::None)
            return v.hexLetters;
    return LetterCase::None;
}

Edit edit(const TableValue& v, const ConversionSettings& settings, LetterCase tableCase) {
    // A value's own letter case wins over the table's.
    const LetterCase letters = v.hexLetters != LetterCase::None ? v.hexLetters : tableCase;
    return {v.begin, v.length,
            writeValue(convertValue(v.value, settings), v, letters, settings.to.display)};
}

} // namespace

ConvertedFile convertFile(std::u32string_view text, const std::vector<TableConversion>& tables) {
    std::vector<Edit> edits;
    for (const TableConversion& c : tables) {
        const FoundTable& table = *c.table;
        const LetterCase tableCase = tableLetterCase(table.scan.values);
        for (const TableValue& v : table.scan.values)
            if (!v.named)
                edits.push_back(edit(v, c.settings, tableCase));
        if (table.names.empty())
            continue;
        if (c.settings.fromAnode != c.settings.toAnode)
            return {{},
                    tableLabel(table) + U": its elements join segment names with \"|\", which "
                                        U"cannot change the polarity; convert it to the same one"};
        // The #define values are collected so that their letter case is judged apart from the
        // table's literal values.
        std::vector<TableValue> defined;
        for (const DefinedName& n : table.names)
            defined.push_back(n.value);
        const LetterCase namesCase = tableLetterCase(defined);
        for (const DefinedName& n : table.names)
            edits.push_back(edit(n.value, c.settings, namesCase));
    }
    // Sorting by position lets the splice copy the text once, front to back.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::vector<Edit> unique;
    for (Edit& e : edits) {
        // Two tables that use the same #define give edits at the same begin; identical texts keep
        // only one.
        if (!unique.empty() && unique.back().begin == e.begin) {
            if (unique.back().text != e.text)
                return {{},
                        U"two tables need the #define at this name written differently: " +
                            std::u32string(text.substr(e.begin, e.length))};
            continue;
        }
        unique.push_back(std::move(e));
    }
    ConvertedFile out;
    out.text.reserve(text.size() + text.size() / 4);
    std::size_t copied = 0;
    // Each edit copies the text up to its start and then its replacement, which relies on the
    // edits not overlapping.
    for (const Edit& e : unique) {
        out.text.append(text.substr(copied, e.begin - copied));
        out.text += e.text;
        copied = e.begin + e.length;
    }
    // Whatever follows the last edit is copied unchanged; with no edits, the file is copied whole.
    out.text.append(text.substr(copied));
    return out;
}

} // namespace tamrik
