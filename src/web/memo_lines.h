#pragma once

#include "line_list.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

namespace web {

// The lines of a page memo for the core's array steps. The lines are read from the memo once
// and kept: the pickers count them every millisecond, and a memo of many megabytes must not be
// split that often. The page reports the user's own edits (edited()), which drop the copy.
// Edits write the whole text back, once for a group of them.
class MemoLines : public tamrik::LineList {
public:
    // memo: the page's memo, with text() and setText(text).
    explicit MemoLines(emscripten::val memo) : memo_(std::move(memo)) {}

    int count() const override;
    std::u32string line(int i) const override;
    void add(const std::u32string& text) override;
    void remove(int i) override;
    void replaceLast(const std::u32string& text) override;
    void clear() override;
    void beginGroup() override;
    void endGroup() override;

    void edited() { lines_.reset(); }

private:
    std::vector<std::u32string>& lines() const;
    void changed();

    emscripten::val memo_;
    mutable std::optional<std::vector<std::u32string>> lines_;
    int groups_ = 0;
    bool unwritten_ = false;
};

// The text whose lines are lines: joined with line breaks, and one more after an empty last
// line, which would otherwise be no line at all.
std::u32string joinLines(const std::vector<std::u32string>& lines);

} // namespace web
