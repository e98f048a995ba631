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
    case WM_ERASEBKGND:
        return 1; // painted with the rest in WM_PAINT
    case WM_PAINT:
        paintClient();
        return 0;
    default:
        return Window::onMessage(message, wParam, lParam);
    }
}

void Panel::decorate(HDC dc, const RECT& client) const {
    RECT r = client;
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
}

// Label

namespace {

RECT rectOf(const CreateArgs& args, SIZE size) {
    return {args.x, args.y, args.x + size.cx, args.y + size.cy};
}

} // namespace

// Made at the size of its text.
Label::Label(const CreateArgs& args)
    : DrawnControl(args.parent, args.id, rectOf(args, textSize(fontOf(args), withCrLf(args.text))),
                   args.visible, args.enabled),
      style_(args.style), font_(fontOf(args)), shown_(withCrLf(args.text)) {}

void Label::setText(const std::u32string& text) {
    const std::wstring wide = toWide(text);
    // The label takes the size of its whole text, but keeps only the part of a line that can
    // show inside the parent, which clips the rest anyway: laying out and drawing a whole
    // long line at every repaint costs time quadratic in its length under Wine.
    shown_ = visiblePart(wide);
    const SIZE size = textSize(font_, wide);
    const RECT old = rect();
    setRect({old.left, old.top, old.left + size.cx, old.top + size.cy});
    invalidate();
}

std::wstring Label::visiblePart(const std::wstring& text) const {
    if (text.find_first_of(L"\r\n\t") != std::wstring::npos)
        return text; // lines and tab stops: drawn as they are
    RECT parent{};
    GetClientRect(this->parent(), &parent);
    const int room = static_cast<int>(std::max<LONG>(0, parent.right - rect().left));
    static HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(SYSTEM_FONT));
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

void Label::draw(HDC dc) const {
    // On the parent's colour (the picker's orange panel too), which covers the panel's bevel
    // where a label reaches it, as a left-aligned static text draws: tabs expanded, "&" as
    // it is.
    RECT r = rect();
    const Window* parent = Window::of(this->parent());
    FillRect(dc, &r, parent ? parent->backgroundBrush() : GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, colorOf(style_ ? style_->textColor : std::nullopt, COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, shown_.c_str(), static_cast<int>(shown_.size()), &r,
              DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
}

bool Label::showsHand() const {
    return style_ && style_->cursor == tamrik::Cursor::PointingHand;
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

Picture::Picture(const CreateArgs& args)
    : DrawnControl(args.parent, args.id,
                   {args.x, args.y, args.x + args.width, args.y + args.height}, args.visible,
                   args.enabled) {}

Picture::~Picture() {
    if (bitmap_)
        DeleteObject(bitmap_);
}

void Picture::setBitmap(HBITMAP bitmap) {
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    // The control takes its picture's size; mostly the layout has given it that already.
    const RECT at = rect();
    setRect({at.left, at.top, at.left + info.bmWidth, at.top + std::abs(info.bmHeight)});
    invalidate();
}

void Picture::draw(HDC dc) const {
    if (!bitmap_)
        return;
    const RECT at = rect();
    const int width = at.right - at.left;
    const int height = at.bottom - at.top;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, at.left, at.top, width, height, source, 0, 0, width, height, blend);
    SelectObject(source, old);
    DeleteDC(source);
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
