#pragma once

#include <windows.h>

namespace win32 {

// One object per window: it owns the HWND and receives the window's messages as virtual calls.
// The window procedure catches whatever a handler throws and shows it in the error box, so no
// exception unwinds through the system's frames. A parent reflects WM_COMMAND and
// WM_CTLCOLOR* back to the control that sent them, so each control answers its own.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND hwnd() const { return hwnd_; }
    // The object of a window made here, or nullptr.
    static Window* of(HWND hwnd);

    virtual void setVisible(bool visible);
    bool isVisible() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // The brush the window's own background is painted with; children that paint no
    // background of their own (labels) use their parent's.
    virtual HBRUSH backgroundBrush() const;

protected:
    // Takes over a freshly created window: from now on its messages go to onMessage.
    void attach(HWND hwnd);
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

    // WM_COMMAND this control sent to its parent, with its notification code.
    virtual void onCommand(WORD /*notification*/) {}
    // WM_CTLCOLOR* this control sent to its parent: the brush to paint with, or nullptr for
    // the system's colours.
    virtual HBRUSH onControlColor(HDC /*dc*/) { return nullptr; }

private:
    static LRESULT CALLBACK route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR self);
    LRESULT reflect(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    HWND hwnd_ = nullptr;
};

// Registers a window class of this program once (its procedure is the default one: attach()
// routes the messages), and gives its name back.
const wchar_t* windowClass(const wchar_t* name, HBRUSH background = nullptr, HICON icon = nullptr);

} // namespace win32
