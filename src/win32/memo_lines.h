#pragma once

#include "controls.h"
#include "line_list.h"

namespace win32 {

// The lines of a memo's text for the core's array steps: split at line breaks, never the
// EDIT control's wrapped display lines (EM_GETLINECOUNT counts those in a wrapping memo).
// Line i is found by a scan of the text; adding a line puts it at the end with EM_REPLACESEL,
// without setting the whole text again.
class MemoLines : public tamrik::LineList {
public:
    explicit MemoLines(Memo& memo) : memo_(memo) {}

    int count() const override;
    std::u32string line(int i) const override;
    void add(const std::u32string& text) override;
    void remove(int i) override;
    void replaceLast(const std::u32string& text) override;
    void clear() override;

private:
    // Where line i starts and ends (before its line break) in the memo's text, in UTF-16
    // units; false when there is no line i.
    bool span(const std::wstring& text, int i, std::size_t& begin, std::size_t& end) const;
    void replace(std::size_t begin, std::size_t end, const std::wstring& with);
    Memo& memo_;
};

} // namespace win32
