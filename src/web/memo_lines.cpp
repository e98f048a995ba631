/*
 * Keeps a lazily read copy of the page memo's lines. The first read splits the memo's text, and
 * later reads and edits work on that copy. Each edit writes the whole joined text back, or, while
 * a group is open, once when the outermost group ends.
 */
#include "memo_lines.h"

#include "array_inverter.h"
#include "page_text.h"

namespace web {

// For {"a", ""} the result is "a\n" and then one more "\n", giving "a\n\n".
std::u32string joinLines(const std::vector<std::u32string>& lines) {
    std::u32string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += U'\n';
        text += lines[i];
    }
    if (!lines.empty() && lines.back().empty())
        text += U'\n';
    return text;
}

// lines() is const yet fills the mutable cache. It reads the page only when edited() has dropped
// the copy, or on first use.
std::vector<std::u32string>& MemoLines::lines() const {
    if (!lines_)
        lines_ = tamrik::splitLines(fromPage(memo_.call<emscripten::val>("text")));
    return *lines_;
}

int MemoLines::count() const {
    return static_cast<int>(lines().size());
}

std::u32string MemoLines::line(int i) const {
    const std::vector<std::u32string>& all = lines();
    // An index out of range gives an empty line rather than throwing.
    return i >= 0 && i < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(i)]
                                                      : std::u32string();
}

void MemoLines::add(const std::u32string& text) {
    lines().push_back(text);
    changed();
}

void MemoLines::remove(int i) {
    std::vector<std::u32string>& all = lines();
    if (i < 0 || i >= static_cast<int>(all.size()))
        return;
    all.erase(all.begin() + i);
    changed();
}

void MemoLines::replaceLast(const std::u32string& text) {
    std::vector<std::u32string>& all = lines();
    if (all.empty())
        all.push_back(text);
    else
        all.back() = text;
    changed();
}

void MemoLines::clear() {
    lines().clear();
    changed();
}

void MemoLines::beginGroup() {
    ++groups_;
}

void MemoLines::endGroup() {
    // Groups nest by count. Only the outermost end writes, and only if something changed
    // meanwhile. An endGroup with no open group is ignored.
    if (groups_ > 0 && --groups_ == 0 && unwritten_)
        changed();
}

void MemoLines::changed() {
    if (groups_ > 0) {
        unwritten_ = true;
        return;
    }
    unwritten_ = false;
    memo_.call<void>("setText", toPage(joinLines(lines())));
}

} // namespace web
