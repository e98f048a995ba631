#include "form.h"

#include "pictures.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace win32 {

namespace {

// Posted by show(): the form makes its tooltips.
constexpr UINT kAddTooltips = WM_APP + 1;

// Control ids start above IDOK and IDCANCEL, so Enter and Esc never reach a control by id.
// A control's id is its row in the layout plus this.
constexpr int kFirstControlId = 100;

std::unique_ptr<Window> makeControl(ControlKind kind, const CreateArgs& args) {
    switch (kind) {
    case ControlKind::Panel:
        return std::make_unique<Panel>(args);
    case ControlKind::Label:
        return std::make_unique<Label>(args);
    case ControlKind::Edit:
        return std::make_unique<EditBox>(args);
    case ControlKind::Memo:
        return std::make_unique<Memo>(args);
    case ControlKind::Button:
        return std::make_unique<Button>(args);
    case ControlKind::Picture:
        return std::make_unique<Picture>(args);
    }
    throw std::logic_error("unknown control kind");
}

} // namespace

Form::Form(const WindowLayout& layout, DWORD style, DWORD exStyle, HWND owner) : layout_(layout) {
    const std::wstring className = asciiToWide(layout.className);
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    windowClass(className.c_str(), GetSysColorBrush(COLOR_BTNFACE), icon);
    const std::wstring title(layout.title);
    // WS_EX_CONTROLPARENT: Tab runs through the panels' controls too.
    style |= WS_CLIPCHILDREN;
    exStyle |= WS_EX_CONTROLPARENT;
    RECT outer{0, 0, layout.clientWidth, layout.clientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    attach(CreateWindowExW(exStyle, className.c_str(), title.c_str(), style, 0, 0,
                           outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr));
    createControls();
}

Form::~Form() {
    // The controls' windows go with this one; their objects then find them gone.
    if (hwnd())
        DestroyWindow(hwnd());
    if (tooltip_)
        DestroyWindow(tooltip_);
}

SIZE Form::outerSize() const {
    RECT r{0, 0, layout_.clientWidth, layout_.clientHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)));
    return {r.right - r.left, r.bottom - r.top};
}

void Form::centreOnDesktop() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE outer = outerSize();
    SetWindowPos(hwnd(), nullptr, work.left + (work.right - work.left - outer.cx) / 2,
                 work.top + (work.bottom - work.top - outer.cy) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::show() {
    // The tooltips are made once the window is up: a tooltip control is a window of its own,
    // and nobody points at a control before it is shown.
    if (!hints_.empty())
        PostMessageW(hwnd(), kAddTooltips, 0, 0);
    ShowWindow(hwnd(), SW_SHOW);
    UpdateWindow(hwnd());
    // The first control in tab order that can take the focus has it.
    if (HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE))
        SetFocus(first);
}

void Form::createControls() {
    const tamrik::ControlStyle* own = tamrik::controlStyle(layout_.className, layout_.className);
    const HFONT windowFont = own && own->font ? fontFor(*own->font) : nullptr;
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);

    // Each new child goes to the bottom of its siblings, so creating the controls in stacking
    // order stacks them with no call to move them (each such call is a round trip to the
    // wineserver under Wine). A drawn control goes below those its parent draws already; all
    // of them lie below the parent's child windows.
    controls_.resize(layout_.controls.size());
    for (std::size_t index : stackingOrder()) {
        const ControlSpec& row = layout_.controls[index];
        CreateArgs args;
        args.parent = row.parent.empty() ? hwnd() : control(row.parent).hwnd();
        args.id = kFirstControlId + static_cast<int>(index);
        args.x = row.x;
        args.y = row.y;
        args.width = row.width;
        args.height = row.height;
        args.text = row.text;
        args.visible = row.visible;
        args.enabled = row.enabled;
        args.readOnly = row.readOnly;
        args.style = tamrik::controlStyle(layout_.className, row.name);
        args.windowFont = windowFont;
        std::unique_ptr<Window> made = makeControl(row.kind, args);
        if (!row.picture.empty())
            static_cast<Picture&>(*made).setBitmap(loadPicture(row.picture));
        if (args.style && !args.style->hint.empty())
            hints_.emplace_back(made.get(), args.style->hint);
        controls_[index] = std::move(made);
    }
}

Window& Form::control(std::string_view name) const {
    for (std::size_t i = 0; i < layout_.controls.size(); ++i)
        if (layout_.controls[i].name == name && controls_[i])
            return *controls_[i];
    throw std::logic_error("no control " + std::string(name) + " in " +
                           std::string(layout_.className));
}

// Windows hit-tests and tabs through siblings in their z-order, top first. The controls that
// take the focus go on top in their tab order (a panel where its first control stands), the
// others below them in reverse layout order, so that a later sibling lies above an earlier one
// as in the layout. Parents come before their children: only siblings' order matters.
std::vector<std::size_t> Form::stackingOrder() const {
    std::map<std::string_view, int> tabKey;
    std::map<std::string_view, int> depth;
    for (const ControlSpec& row : layout_.controls)
        depth[row.name] = row.parent.empty() ? 0 : depth[row.parent] + 1;
    for (auto row = layout_.controls.rbegin(); row != layout_.controls.rend(); ++row) {
        int key = row->tabOrder;
        if (auto inner = tabKey.find(row->name);
            inner != tabKey.end() && (key < 0 || inner->second < key))
            key = inner->second;
        tabKey[row->name] = key;
        if (!row->parent.empty() && key >= 0) {
            auto parent = tabKey.find(row->parent);
            if (parent == tabKey.end() || parent->second < 0 || key < parent->second)
                tabKey[row->parent] = key;
        }
    }
    std::vector<std::size_t> order(layout_.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::string_view na = layout_.controls[a].name, nb = layout_.controls[b].name;
        if (depth[na] != depth[nb])
            return depth[na] < depth[nb];
        const int ka = tabKey[na];
        const int kb = tabKey[nb];
        if ((ka >= 0) != (kb >= 0))
            return ka >= 0;
        if (ka >= 0)
            return ka < kb;
        return a > b;
    });
    return order;
}

void Form::addTooltips() {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    for (const auto& [control, hint] : hints_) {
        std::wstring text = toWide(hint);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text.data();
        if (auto* drawn = dynamic_cast<DrawnControl*>(control)) {
            // A rectangle of the parent's. Added top first: where shown controls overlap, the
            // first tool that holds the pointer gives its hint.
            tool.uFlags = TTF_SUBCLASS;
            tool.hwnd = drawn->parent();
            tool.uId = static_cast<UINT_PTR>(drawn->id());
            tool.rect = drawn->toolRect();
            drawn->setTooltip(tooltip_);
        } else {
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = hwnd();
            tool.uId = reinterpret_cast<UINT_PTR>(control->hwnd());
        }
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    hints_.clear();
}

LRESULT Form::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        onClose();
        return 0;
    case kAddTooltips:
        if (!hints_.empty())
            addTooltips();
        return 0;
    default:
        return Window::onMessage(message, wParam, lParam);
    }
}

bool handleDialogKeys(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        if (auto* button = dynamic_cast<Button*>(Window::of(message.hwnd))) {
            SendMessageW(button->hwnd(), BM_CLICK, 0, 0);
            return true;
        }
    HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return top && Window::of(top) && IsDialogMessageW(top, &message);
}

} // namespace win32
