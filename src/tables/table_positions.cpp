#include "table_positions.h"

#include "text_basics.h"

#include <algorithm>
#include <map>

namespace tamrik {

namespace {

std::u32string_view trimmed(std::u32string_view s) {
    while (!s.empty() && (s.front() == U' ' || s.front() == U'\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t'))
        s.remove_suffix(1);
    return s;
}

// What a comment says of its line's value: a quoted character, or a lone one that is no digit.
char32_t characterIn(std::u32string_view comment) {
    for (std::size_t i = 0; i + 2 < comment.size(); ++i)
        if (comment[i] == U'\'' && comment[i + 2] == U'\'' && comment[i + 1] != U'\'')
            return comment[i + 1];
    const std::u32string_view word = trimmed(comment);
    if (word.size() == 1 && !(word[0] >= U'0' && word[0] <= U'9') && word[0] > U' ')
        return word[0];
    return 0;
}

// The comment on the line around text[at], "//" to the end of the line or the first "/* */".
std::u32string_view commentOnLine(std::u32string_view text, std::size_t at) {
    std::size_t begin = at, end = at;
    while (begin > 0 && !isLineBreak(text[begin - 1]))
        --begin;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    const std::u32string_view line = text.substr(begin, end - begin);
    if (const auto slash = line.find(U"//"); slash != std::u32string_view::npos)
        return line.substr(slash + 2);
    const auto open = line.find(U"/*");
    const auto close = open == std::u32string_view::npos ? open : line.find(U"*/", open + 2);
    if (close == std::u32string_view::npos)
        return {};
    return line.substr(open + 2, close - open - 2);
}

} // namespace

std::vector<char32_t> namedCharacters(std::u32string_view text, const FoundTable& table) {
    const std::vector<TableValue>& values = table.scan.values;
    std::vector<char32_t> named(values.size(), 0);
    std::map<int, int> perLine;
    for (const TableValue& v : values)
        ++perLine[v.line];
    const std::size_t start = table.name.empty() ? 0 : table.name.size() - 1; // without "*"
    // Numbers index by character code only in a table that starts at a printable one: [1] = is
    // the element after [0] =, [0x41] = the "A" of a table from [0x20] =.
    const bool byCode = std::all_of(values.begin(), values.end(), [](const TableValue& v) {
        return v.designatedIndex == -1 || v.designatedIndex >= 0x20;
    });
    for (std::size_t i = 0; i < values.size(); ++i) {
        const TableValue& v = values[i];
        if (v.designated != 0)
            named[i] = v.designated;
        else if (byCode && v.designatedIndex >= 0x20 && v.designatedIndex < 0x7F)
            named[i] = static_cast<char32_t>(v.designatedIndex);
        else if (i < table.labels.size() && table.labels[i].size() == start + 1)
            named[i] = table.labels[i].back();
        else if (perLine[v.line] == 1)
            named[i] = characterIn(commentOnLine(text, v.begin));
    }
    return named;
}

} // namespace tamrik
