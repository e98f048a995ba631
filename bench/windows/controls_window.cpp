// The second yardstick for the Windows program's start-up: a window with the same windowed
// controls as the main window (its panels, edit boxes, memos and push buttons, from the same
// layout table, in the program's font, with common controls 6) and no logic. The labels and
// pictures are left out: they need no window of their own. Closed by its close box.
#include "Unit3_layout.h"

#include "yardstick.h"

#include <windows.h>

#include <commctrl.h>

#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using win32::ControlKind;
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&common);
    const WNDCLASSEXW wc = yardstick::registerWindowClass(instance, L"ControlsWindow");
    WNDCLASSEXW panel = wc;
    panel.lpfnWndProc = DefWindowProcW;
    panel.lpszClassName = L"ControlsPanel";
    RegisterClassExW(&panel);

    const win32::WindowLayout& layout = win32::Unit3_layout::kWindow;
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT r{0, 0, layout.clientWidth, layout.clientHeight};
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, wc.lpszClassName, L"Controls", style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left, r.bottom - r.top,
                                  nullptr, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH, L"Tahoma");
    std::vector<std::pair<std::string_view, HWND>> made;
    for (const win32::ControlSpec& row : layout.controls) {
        const wchar_t* cls = nullptr;
        DWORD own = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, ex = 0;
        switch (row.kind) {
        case ControlKind::Panel:
            cls = panel.lpszClassName;
            own |= WS_CLIPCHILDREN;
            ex = WS_EX_CONTROLPARENT;
            break;
        case ControlKind::Edit:
            cls = L"EDIT";
            own |= WS_TABSTOP | ES_AUTOHSCROLL;
            ex = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Memo:
            cls = L"EDIT";
            own |= WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
            ex = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Button:
            cls = L"BUTTON";
            own |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case ControlKind::Label:
        case ControlKind::Picture:
            continue;
        }
        HWND parent = window;
        for (const auto& [name, hwnd] : made)
            if (name == row.parent)
                parent = hwnd;
        const std::wstring text(row.text);
        HWND control = CreateWindowExW(ex, cls, text.c_str(), own, row.x, row.y, row.width,
                                       row.height, parent, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        made.emplace_back(row.name, control);
    }
    ShowWindow(window, SW_SHOW);
    return yardstick::runMessageLoop();
}
