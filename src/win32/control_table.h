#pragma once

#include <span>
#include <string_view>

namespace win32 {

// One control of a stored window layout, as generate_control_table.py writes it from the .ui.
// Fonts, colours and hints are not here: they come from the core's control style table.

enum class ControlKind { Panel, Label, Edit, Memo, Button, Picture };

struct ControlSpec {
    ControlKind kind;
    std::string_view name;
    std::string_view parent; // empty: the window's client area
    int x, y, width, height; // in the parent, pixels at 96 dpi
    std::wstring_view text;
    int tabOrder; // position in the window's tab order; -1 for none
    bool enabled;
    bool visible;
    bool readOnly;
    std::string_view picture; // file under resources/ shown at start; empty for none
};

struct WindowLayout {
    std::string_view className; // "TForm3", "TForm1", "TForm2"
    std::wstring_view title;
    int clientWidth, clientHeight;
    std::span<const ControlSpec> controls;
};

} // namespace win32
