#pragma once

#include "text_basics.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tamrik {

// Where the lines of a text box's text lie, by the one rule of lines (an empty text has no
// lines; a line break at the very end begins no further line), for a front-end whose box
// hands out its text as one string. Works on UTF-16 as well as UTF-32 text: every line break
// is a single unit in both.
struct LineSpan {
    std::size_t begin = 0; // first character of the line
    std::size_t end = 0;   // just past its last character, before its line break
    std::size_t next = 0;  // first character of the following line, or the text's length
};

// Calls visit(span) for each line in order until it returns false.
template <typename Char, typename Visit>
void forEachLine(std::basic_string_view<Char> text, Visit visit) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && !isLineBreak(static_cast<char32_t>(text[end])))
            ++end;
        const std::size_t next = end < text.size() ? end + lineBreakLength(text, end) : end;
        if (!visit(LineSpan{begin, end, next}))
            return;
        begin = next;
    }
}

template <typename Char> int lineCount(std::basic_string_view<Char> text) {
    int n = 0;
    forEachLine(text, [&](const LineSpan&) { return ++n > 0; });
    return n;
}

// Line i, or false when there is none.
template <typename Char> bool findLine(std::basic_string_view<Char> text, int i, LineSpan& found) {
    bool hit = false;
    int n = 0;
    forEachLine(text, [&](const LineSpan& span) {
        if (n++ == i) {
            found = span;
            hit = true;
        }
        return !hit;
    });
    return hit;
}

// A line holds no line break: one that came with an element (pasted into the editable code
// box) would split it, and the array steps would then count and edit the wrong lines. It
// stands as a space instead.
inline std::u32string asOneLine(std::u32string text) {
    for (char32_t& c : text)
        if (isLineBreak(c))
            c = U' ';
    return text;
}

} // namespace tamrik
