#include "controls.h"

#include "error_box.h"
#include "wide_text.h"

#include <windowsx.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace win32 {

namespace {

COLORREF colorOf(const std::optional<tamrik::Rgb>& rgb, int systemColor) {
    return rgb ? RGB(rgb->red, rgb->green, rgb->blue) : GetSysColor(systemColor);
}

HFONT fontOf(const CreateArgs& args) {
    return args.style && args.style->font ? fontFor(*args.style->font) : args.windowFont;
}

// The size a label's text takes in its font, measured on one memory DC kept for the run:
// a window's DC would cost a round trip to the wineserver under Wine.
SIZE textSize(HFONT font, const std::wstring& text) {
    static HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    return {r.right - r.left, r.bottom - r.top};
}

HWND createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, const CreateArgs& args) {
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (args.visible)
        style |= WS_VISIBLE;
    if (!args.enabled)
        style |= WS_DISABLED;
    const std::wstring text = withCrLf(args.text);
    HWND hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(), style, args.x, args.y,
                                args.width, args.height, args.parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(args)), FALSE);
    return hwnd;
}

// Every box holds text of any length: an EDIT stops at 30,000 characters unless told.
void liftTextLimit(HWND edit) {
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
}

std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

// A left press and release on the same window: the press starts it, the release inside the
// window's client area completes it.
bool releasedInside(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at);
}

} // namespace

HFONT fontFor(const tamrik::FontStyle& style) {
    static std::map<std::tuple<std::string_view, int, bool, bool>, HFONT> fonts;
    const auto key = std::make_tuple(style.family, style.pixelHeight, style.bold, style.underline);
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    const std::wstring family = asciiToWide(style.family);
    // A negative height asks for the character height, as the style table gives it.
    HFONT font = CreateFontW(-style.pixelHeight, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE,
                             style.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             family.c_str());
    fonts.emplace(key, font);
    return font;
}

// Panel

Panel::Panel(const CreateArgs& args) {
    if (args.style && args.style->background) {
        const tamrik::Rgb c = *args.style->background;
        background_ = CreateSolidBrush(RGB(c.red, c.green, c.blue));
    }
    // Tab and the arrow keys go through the panel's controls as if they were the window's.
    attach(createChild(windowClass(L"TamrikPanel"), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, args));
}

Panel::~Panel() {
    if (hwnd())
        DestroyWindow(hwnd());
    if (background_)
        DeleteObject(background_);
}

HBRUSH Panel::backgroundBrush() const {
    return background_ ? background_ : Window::backgroundBrush();
}

LRESULT Panel::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd(), &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, backgroundBrush());
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        RECT r;
        GetClientRect(hwnd(), &r);
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        EndPaint(hwnd(), &ps);
        return 0;
    }
    default:
        return Window::onMessage(message, wParam, lParam);
    }
}

// Label

Label::Label(const CreateArgs& args) : style_(args.style) {
    // Made at the size of its text, so it is not resized (and repainted) right after.
    CreateArgs sized = args;
    const SIZE size = textSize(fontOf(args), withCrLf(args.text));
    sized.width = size.cx;
    sized.height = size.cy;
    // SS_NOTIFY: the label takes clicks (and so the pointer shape) instead of passing them on.
    attach(createChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, sized));
}

void Label::setText(const std::u32string& text) {
    const std::wstring wide = toWide(text);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
    // The label takes the size of its whole text, but the STATIC gets only the part of a line
    // that can show inside the parent, which clips the rest anyway: Wine's STATIC lays out and
    // paints the whole line at every repaint, however little of it shows.
    const std::wstring shown = visiblePart(font, wide);
    SetWindowTextW(hwnd(), shown.c_str());
    const SIZE size = textSize(font, wide);
    SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

std::wstring Label::visiblePart(HFONT font, const std::wstring& text) const {
    if (text.find_first_of(L"\r\n\t") != std::wstring::npos)
        return text; // lines and tab stops: drawn as they are
    RECT parent{};
    GetClientRect(GetParent(hwnd()), &parent);
    POINT origin{0, 0};
    MapWindowPoints(hwnd(), GetParent(hwnd()), &origin, 1);
    const int room = static_cast<int>(std::max<LONG>(0, parent.right - origin.x));
    static HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    int fit = 0;
    SIZE extent{};
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), room, &fit, nullptr,
                          &extent);
    SelectObject(dc, old);
    // One character more than fits whole: the one the parent's edge cuts. A surrogate pair
    // stays whole.
    std::size_t keep = std::min(text.size(), static_cast<std::size_t>(fit) + 1);
    if (keep < text.size() && IS_HIGH_SURROGATE(text[keep - 1]))
        ++keep;
    return text.substr(0, keep);
}

LRESULT Label::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR && style_ && style_->cursor == tamrik::Cursor::PointingHand) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return Window::onMessage(message, wParam, lParam);
}

void Label::onCommand(WORD notification) {
    if (notification == STN_CLICKED && onClick)
        onClick();
}

HBRUSH Label::onControlColor(HDC dc) {
    // Drawn straight on the parent's colour (the picker's orange panel too).
    SetTextColor(dc, colorOf(style_ ? style_->textColor : std::nullopt, COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    Window* parent = Window::of(GetParent(hwnd()));
    return parent ? parent->backgroundBrush() : GetSysColorBrush(COLOR_BTNFACE);
}

// EditBox

EditBox::EditBox(const CreateArgs& args) : style_(args.style) {
    DWORD style = WS_TABSTOP | ES_AUTOHSCROLL;
    if (args.readOnly)
        style |= ES_READONLY;
    attach(createChild(L"EDIT", style, WS_EX_CLIENTEDGE, args));
    liftTextLimit(hwnd());
    // The font's own margins would leave "0b00000000" no room in a 113-pixel code box.
    SendMessageW(hwnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
}

std::u32string EditBox::text() const {
    return fromWide(windowText(hwnd()));
}

void EditBox::setText(const std::u32string& text) {
    SetWindowTextW(hwnd(), toWide(text).c_str());
}

HBRUSH EditBox::onControlColor(HDC dc) {
    // A read-only box asks with WM_CTLCOLORSTATIC; it keeps the window colour all the same.
    SetTextColor(dc, colorOf(style_ ? style_->textColor : std::nullopt, COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

// Memo

Memo::Memo(const CreateArgs& args) : style_(args.style) {
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
    const bool wraps = args.style && args.style->wraps;
    if (!wraps)
        style |= ES_AUTOHSCROLL | WS_HSCROLL;
    if (args.readOnly)
        style |= ES_READONLY;
    attach(createChild(L"EDIT", style, WS_EX_CLIENTEDGE, args));
    liftTextLimit(hwnd());
}

std::wstring Memo::wideText() const {
    return windowText(hwnd());
}

void Memo::setText(const std::u32string& text) {
    SetWindowTextW(hwnd(), withCrLf(toWide(text)).c_str());
}

LRESULT Memo::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed_ = true;
        break;
    case WM_LBUTTONUP: {
        // Decided before the EDIT's own handling, which releases the capture.
        const bool click = pressed_ && releasedInside(hwnd(), lParam);
        pressed_ = false;
        const LRESULT result = Window::onMessage(message, wParam, lParam);
        if (click && onClick)
            onClick();
        return result;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd())
            pressed_ = false;
        break;
    case WM_GETDLGCODE: {
        // Tab and Shift+Tab leave a memo as they leave every other control. A multi-line EDIT
        // asks for every key, and Wine's then neither moves the focus nor types the tab.
        LRESULT code = Window::onMessage(message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) && key->wParam == VK_TAB)
            code &= ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        return code;
    }
    default:
        break;
    }
    return Window::onMessage(message, wParam, lParam);
}

HBRUSH Memo::onControlColor(HDC dc) {
    SetTextColor(dc, colorOf(style_ ? style_->textColor : std::nullopt, COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

// Button

Button::Button(const CreateArgs& args) {
    attach(createChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, args));
}

void Button::onCommand(WORD notification) {
    if (notification == BN_CLICKED && onClick)
        onClick();
}

// Picture

Picture::Picture(const CreateArgs& args) : size_{args.width, args.height} {
    attach(createChild(windowClass(L"TamrikPicture"), 0, 0, args));
}

Picture::~Picture() {
    if (hwnd())
        DestroyWindow(hwnd());
    if (bitmap_)
        DeleteObject(bitmap_);
}

void Picture::setBitmap(HBITMAP bitmap) {
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    const SIZE size{info.bmWidth, std::abs(info.bmHeight)};
    // The control takes its picture's size; mostly the layout has given it that already.
    if (size.cx != size_.cx || size.cy != size_.cy)
        SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    size_ = size;
    if (isVisible())
        InvalidateRect(hwnd(), nullptr, FALSE);
}

void Picture::setVisible(bool visible) {
    if (visible == isVisible())
        return;
    Window::setVisible(visible);
    // The pictures above this one draw it into their own pixels.
    invalidateOverlapping();
}

void Picture::drawAt(HDC dc, int dx, int dy) const {
    if (!bitmap_)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, dx, dy, size_.cx, size_.cy, source, 0, 0, size_.cx, size_.cy, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

void Picture::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    RECT client;
    GetClientRect(hwnd(), &client);
    // Drawn off screen, then copied at once: no flicker of the background between the layers.
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP canvas = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(buffer, canvas);
    Window* parent = Window::of(GetParent(hwnd()));
    FillRect(buffer, &client, parent ? parent->backgroundBrush() : GetSysColorBrush(COLOR_BTNFACE));

    RECT mine;
    GetWindowRect(hwnd(), &mine);
    // The shown pictures below this one, bottom first, then this one.
    for (HWND w = GetWindow(hwnd(), GW_HWNDLAST); w; w = GetWindow(w, GW_HWNDPREV)) {
        auto* picture = dynamic_cast<Picture*>(Window::of(w));
        RECT theirs, common;
        if (picture && IsWindowVisible(w) && GetWindowRect(w, &theirs) &&
            IntersectRect(&common, &mine, &theirs))
            picture->drawAt(buffer, theirs.left - mine.left, theirs.top - mine.top);
        if (w == hwnd())
            break;
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(canvas);
    DeleteDC(buffer);
    EndPaint(hwnd(), &ps);
}

void Picture::invalidateOverlapping() const {
    RECT mine;
    GetWindowRect(hwnd(), &mine);
    for (HWND w = GetWindow(hwnd(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        RECT theirs, common;
        if (w != hwnd() && dynamic_cast<Picture*>(Window::of(w)) && GetWindowRect(w, &theirs) &&
            IntersectRect(&common, &mine, &theirs))
            InvalidateRect(w, nullptr, FALSE);
    }
}

LRESULT Picture::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint();
        return 0;
    case WM_MOUSEMOVE:
        if (onMouseMove)
            onMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(hwnd());
        return 0;
    case WM_LBUTTONUP: {
        const bool click = pressed_ && releasedInside(hwnd(), lParam);
        pressed_ = false;
        ReleaseCapture();
        if (click && onClick)
            onClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
    default:
        return Window::onMessage(message, wParam, lParam);
    }
}

// Timer

Timer::Timer(HWND owner, UINT intervalMs) : owner_(owner), interval_(intervalMs) {}

Timer::~Timer() {
    if (enabled_)
        KillTimer(owner_, reinterpret_cast<UINT_PTR>(this));
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled)
        SetTimer(owner_, reinterpret_cast<UINT_PTR>(this), interval_, tick);
    else
        KillTimer(owner_, reinterpret_cast<UINT_PTR>(this));
}

void CALLBACK Timer::tick(HWND, UINT, UINT_PTR id, DWORD) {
    auto* timer = reinterpret_cast<Timer*>(id);
    guarded(
        [timer] {
            if (timer->enabled_ && timer->onTimer)
                timer->onTimer();
            return 0;
        },
        0);
}

} // namespace win32
