#include "window.h"

#include "error_box.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>
#include <unordered_map>

namespace win32 {

Window::~Window() {
    if (hwnd_)
        DestroyWindow(hwnd_);
}

namespace {
// The object of each window made here. Kept in the process: a window property would cost a
// round trip to the wineserver on every look-up, and the message loop looks up every message.
std::unordered_map<HWND, Window*>& objects() {
    static std::unordered_map<HWND, Window*> map;
    return map;
}
} // namespace

Window* Window::of(HWND hwnd) {
    const auto found = objects().find(hwnd);
    return found == objects().end() ? nullptr : found->second;
}

void Window::setVisible(bool visible) {
    ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

bool Window::isVisible() const {
    return IsWindowVisible(hwnd_);
}

void Window::setEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled);
}

bool Window::isEnabled() const {
    return IsWindowEnabled(hwnd_);
}

HBRUSH Window::backgroundBrush() const {
    return GetSysColorBrush(COLOR_BTNFACE);
}

void Window::attach(HWND hwnd) {
    if (!hwnd)
        throw std::runtime_error("CreateWindowExW failed");
    hwnd_ = hwnd;
    objects()[hwnd] = this;
    // The window procedure itself is replaced, not chained with SetWindowSubclass: comctl32
    // keeps its chain in a window property and reads it twice for every message, and under
    // Wine each read is a round trip to the wineserver (a fifth of the main window's
    // constructor went on them). Whatever subclasses the window later (the tooltips) calls
    // route below it.
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&route)));
}

LRESULT Window::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcessing(message, wParam, lParam);
}

LRESULT Window::defaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
}

LRESULT Window::reflect(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    Window* sender = lParam ? of(reinterpret_cast<HWND>(lParam)) : nullptr;
    if (!sender || sender == this)
        return 0;
    switch (message) {
    case WM_COMMAND:
        handled = true;
        sender->onCommand(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = sender->onControlColor(reinterpret_cast<HDC>(wParam))) {
            handled = true;
            return reinterpret_cast<LRESULT>(brush);
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT CALLBACK Window::route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = of(hwnd);
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC original = window->original_;
        objects().erase(hwnd);
        window->hwnd_ = nullptr;
        return CallWindowProcW(original, hwnd, message, wParam, lParam);
    }
    return guarded(
        [&]() -> LRESULT {
            bool handled = false;
            const LRESULT reflected = window->reflect(message, wParam, lParam, handled);
            if (handled)
                return reflected;
            LRESULT result = 0;
            if (!window->drawn_.empty() && window->forDrawn(message, wParam, lParam, result))
                return result;
            return window->onMessage(message, wParam, lParam);
        },
        LRESULT{0});
}

void Window::paintClient() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    const RECT area = ps.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width > 0 && height > 0) {
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP canvas = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(buffer, canvas);
        SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
        RECT client;
        GetClientRect(hwnd_, &client);
        FillRect(buffer, &client, backgroundBrush());
        decorate(buffer, client);
        for (auto control = drawn_.rbegin(); control != drawn_.rend(); ++control) {
            RECT common;
            if ((*control)->isVisible() && IntersectRect(&common, &(*control)->rect(), &area))
                (*control)->draw(buffer);
        }
        SetViewportOrgEx(buffer, 0, 0, nullptr);
        BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(canvas);
        DeleteDC(buffer);
    }
    EndPaint(hwnd_, &ps);
}

DrawnControl* Window::drawnAt(POINT at) const {
    for (DrawnControl* control : drawn_)
        if (control->isVisible() && PtInRect(&control->rect(), at))
            return control;
    return nullptr;
}

bool Window::forDrawn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_ERASEBKGND:
        result = 1; // painted with the rest in WM_PAINT
        return true;
    case WM_PAINT:
        paintClient();
        return true;
    case WM_SETCURSOR: {
        // Only for this window's own client area, not asked on behalf of a child window.
        if (reinterpret_cast<HWND>(wParam) != hwnd_ || LOWORD(lParam) != HTCLIENT)
            return false;
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(hwnd_, &cursor);
        DrawnControl* control = drawnAt(cursor);
        if (!control || !control->showsHand())
            return false;
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        result = TRUE;
        return true;
    }
    case WM_MOUSEMOVE: {
        // While pressed, the control keeps the pointer's moves, wherever they go.
        DrawnControl* control = pressed_ ? pressed_ : drawnAt(at);
        if (control && control->isEnabled() && control->onMouseMove)
            control->onMouseMove(at.x - control->rect().left, at.y - control->rect().top);
        return false;
    }
    case WM_LBUTTONDOWN:
        pressed_ = drawnAt(at);
        if (!pressed_)
            return false;
        SetCapture(hwnd_);
        return true;
    case WM_LBUTTONUP: {
        DrawnControl* control = pressed_;
        if (!control)
            return false;
        pressed_ = nullptr;
        ReleaseCapture();
        if (control->isVisible() && control->isEnabled() && PtInRect(&control->rect(), at) &&
            control->onClick)
            control->onClick();
        return true;
    }
    case WM_CAPTURECHANGED:
        pressed_ = nullptr;
        return false;
    default:
        return false;
    }
}

// DrawnControl

DrawnControl::DrawnControl(HWND parent, int id, RECT rect, bool visible, bool enabled)
    : parent_(parent), id_(id), rect_(rect), visible_(visible), enabled_(enabled) {
    Window* container = Window::of(parent);
    if (!container)
        throw std::logic_error("a drawn control needs a parent made here");
    container->addDrawn(this);
}

void DrawnControl::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    invalidate();
    updateTool();
}

void DrawnControl::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    invalidate();
}

void DrawnControl::setRect(const RECT& rect) {
    if (EqualRect(&rect, &rect_))
        return;
    invalidate();
    rect_ = rect;
    invalidate();
    updateTool();
}

void DrawnControl::invalidate() const {
    // No erase: the parent's paint fills the background itself, under the controls.
    InvalidateRect(parent_, &rect_, FALSE);
}

RECT DrawnControl::toolRect() const {
    // A hidden control's tool has no area, so a hint of a control below it shows there.
    return visible_ ? rect_ : RECT{0, 0, 0, 0};
}

void DrawnControl::updateTool() const {
    if (!tooltip_)
        return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = parent_;
    tool.uId = static_cast<UINT_PTR>(id_);
    tool.rect = toolRect();
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

const wchar_t* windowClass(const wchar_t* name, HBRUSH background, HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!GetClassInfoExW(instance, name, &existing)) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        // No CS_DBLCLKS: a quick second click is a press of its own, not a double click.
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.hIconSm = icon;
        wc.lpszClassName = name;
        if (!RegisterClassExW(&wc))
            throw std::runtime_error("RegisterClassExW failed");
    }
    return name;
}

} // namespace win32
