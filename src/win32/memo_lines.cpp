#include "memo_lines.h"

#include "line_spans.h"
#include "wide_text.h"

namespace win32 {

namespace {

using tamrik::LineSpan;

std::wstring_view view(const std::wstring& text) {
    return text;
}

} // namespace

bool MemoLines::span(const std::wstring& text, int i, std::size_t& begin, std::size_t& end) const {
    LineSpan found;
    if (i < 0 || !tamrik::findLine(view(text), i, found))
        return false;
    begin = found.begin;
    end = found.end;
    return true;
}

void MemoLines::replace(std::size_t begin, std::size_t end, const std::wstring& with) {
    // EM_REPLACESEL edits in place and keeps the undo history, like typing would.
    SendMessageW(memo_.hwnd(), EM_SETSEL, begin, end);
    SendMessageW(memo_.hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(with.c_str()));
}

int MemoLines::count() const {
    // The picker asks every tick; an empty box answers without its text being copied.
    if (GetWindowTextLengthW(memo_.hwnd()) == 0)
        return 0;
    return tamrik::lineCount(view(memo_.wideText()));
}

std::u32string MemoLines::line(int i) const {
    const std::wstring text = memo_.wideText();
    std::size_t begin = 0, end = 0;
    if (!span(text, i, begin, end))
        return {};
    return fromWide(std::wstring_view(text).substr(begin, end - begin));
}

void MemoLines::add(const std::u32string& text) {
    const std::wstring current = memo_.wideText();
    std::wstring inserted = toWide(tamrik::asOneLine(text));
    // After a final line break the new line starts right there; else it needs its own.
    const bool endsOnBreak =
        !current.empty() && tamrik::isLineBreak(static_cast<char32_t>(current.back()));
    if (!current.empty() && !endsOnBreak)
        inserted.insert(0, L"\r\n");
    // An empty last line exists only with a line break that ends it.
    if (text.empty())
        inserted += L"\r\n";
    replace(current.size(), current.size(), inserted);
}

void MemoLines::remove(int i) {
    const std::wstring text = memo_.wideText();
    LineSpan found;
    if (i < 0 || !tamrik::findLine(view(text), i, found))
        return;
    // The line and its line break. A last line has none: the break before it then ends the
    // text and begins no line, so the lines before it stay as they were (an empty one too).
    replace(found.begin, found.next, L"");
}

void MemoLines::replaceLast(const std::u32string& text) {
    const int n = count();
    if (n == 0) {
        add(text);
        return;
    }
    const std::wstring current = memo_.wideText();
    std::size_t begin = 0, end = 0;
    span(current, n - 1, begin, end);
    replace(begin, end, toWide(tamrik::asOneLine(text)));
}

void MemoLines::clear() {
    SetWindowTextW(memo_.hwnd(), L"");
}

} // namespace win32
