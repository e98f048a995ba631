#pragma once

#include "control_table.h"
#include "controls.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// A top-level window built from its stored layout: every control of the table, with the
// font, colours, hint and flags the core's style table gives it, stacked and tab-ordered as
// the layout says. Closing it hides it unless the window says otherwise.
class Form : public Window {
public:
    ~Form() override;

    // The control made from row i of the layout (the generated Controls bind by row).
    Window& controlAt(std::size_t row) const { return *controls_.at(row); }
    // The control of that name, for names that come from a table rather than the layout;
    // throws when the layout has none.
    Window& control(std::string_view name) const;

    // Shows the window over its owner, the way every window of the program is first shown.
    void show();

protected:
    Form(const WindowLayout& layout, DWORD style, DWORD exStyle, HWND owner);

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void onClose() { setVisible(false); }
    // The outer rectangle the window's frame has around its client area.
    SIZE outerSize() const;
    void centreOnDesktop();

private:
    void createControls();
    std::vector<std::size_t> stackingOrder() const;
    void addTooltips();

    const WindowLayout& layout_;
    std::vector<std::unique_ptr<Window>> controls_;              // by row of the layout
    std::vector<std::pair<Window*, std::u32string_view>> hints_; // tooltips still to make
    HWND tooltip_ = nullptr;
};

// Keys that move between controls: Tab and Shift+Tab (IsDialogMessageW, across panels),
// and Enter on a focused button, which presses it. True when the message was one of them.
bool handleDialogKeys(MSG& message);

} // namespace win32
