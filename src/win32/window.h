#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace win32 {

class DrawnControl;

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
    virtual bool isVisible() const;
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const;

    // The brush the window's own background is painted with; children that paint no
    // background of their own (labels) use their parent's.
    virtual HBRUSH backgroundBrush() const;

    // A control this window draws in its client area; each one added lies below those
    // added before it.
    void addDrawn(DrawnControl* control) { drawn_.push_back(control); }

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

    // Paints the client area off screen and copies it at once: the background, decorate(),
    // then the drawn controls, bottom first, each over those below it.
    void paintClient();
    virtual void decorate(HDC /*dc*/, const RECT& /*client*/) const {}

private:
    static LRESULT CALLBACK route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT reflect(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    // The painting and pointer messages that belong to the drawn controls.
    bool forDrawn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    DrawnControl* drawnAt(POINT at) const;

    HWND hwnd_ = nullptr;
    WNDPROC original_ = nullptr;       // the window procedure attach() replaced
    std::vector<DrawnControl*> drawn_; // top first
    DrawnControl* pressed_ = nullptr;  // pressed with the left button, until its release
};

// A control with no window of its own, as the original toolkit's labels and images: its
// parent draws it in its rectangle and hit-tests the pointer there, topmost shown control
// first. A click is a left press and release on the same control.
class DrawnControl : public Window {
public:
    DrawnControl(HWND parent, int id, RECT rect, bool visible, bool enabled);

    HWND parent() const { return parent_; }
    int id() const { return id_; }
    // In the parent's client area.
    const RECT& rect() const { return rect_; }

    void setVisible(bool visible) override;
    bool isVisible() const override { return visible_; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }

    virtual void draw(HDC dc) const = 0;
    virtual bool showsHand() const { return false; }

    // Its hint becomes a tool of this tooltip control, over its rectangle while it is shown.
    void setTooltip(HWND tooltip) { tooltip_ = tooltip; }
    RECT toolRect() const;

    std::function<void()> onClick;
    // In the control's own coordinates.
    std::function<void(int x, int y)> onMouseMove;

protected:
    void setRect(const RECT& rect);
    void invalidate() const;

private:
    void updateTool() const;
    HWND parent_;
    int id_;
    RECT rect_;
    bool visible_;
    bool enabled_;
    HWND tooltip_ = nullptr;
};

// Registers a window class of this program once (its procedure is the default one: attach()
// routes the messages), and gives its name back.
const wchar_t* windowClass(const wchar_t* name, HBRUSH background = nullptr, HICON icon = nullptr);

} // namespace win32
