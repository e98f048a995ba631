#include "window.h"

#include "error_box.h"

#include <commctrl.h>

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
    SetWindowSubclass(hwnd, route, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT Window::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcessing(message, wParam, lParam);
}

LRESULT Window::defaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(hwnd_, message, wParam, lParam);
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

LRESULT CALLBACK Window::route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR self) {
    auto* window = reinterpret_cast<Window*>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, route, 0);
        objects().erase(hwnd);
        window->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return guarded(
        [&]() -> LRESULT {
            bool handled = false;
            const LRESULT reflected = window->reflect(message, wParam, lParam, handled);
            return handled ? reflected : window->onMessage(message, wParam, lParam);
        },
        LRESULT{0});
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
