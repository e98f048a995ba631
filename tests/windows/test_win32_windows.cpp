// The Win32 windows driven through their handlers, under Wine on a display: the keyboard
// layout and mail link calls (seen through the platform double) and bad input of every size.
#include "Unit2.h"
#include "Unit3.h"

#include "array_inverter.h"
#include "memo_lines.h"
#include "number_inverter.h"
#include "platform.h"
#include "wide_text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class RecordingServices : public platform::Services {
public:
    std::vector<std::string> calls;
    void activateKeyboardLayout(const std::string& layoutId) override {
        calls.push_back("layout " + layoutId);
    }
    void openMailLink(std::intptr_t parent, const std::string& link) override {
        const bool fromMain = Form3 && parent == reinterpret_cast<std::intptr_t>(Form3->hwnd());
        calls.push_back((fromMain ? "main window: " : "another window: ") + link);
    }
};

class WindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                            ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
    }
    RecordingServices services;
};

TEST_F(WindowsTest, LayoutAtCreationAndCloseMailLinkWithTheMainWindow) {
    TForm3 form(services);
    EXPECT_EQ(services.calls, std::vector<std::string>{"layout 00000409"});

    form.Image2Click();
    auto* about = dynamic_cast<TForm2*>(win32::Window::of(FindWindowW(L"TForm2", nullptr)));
    ASSERT_NE(about, nullptr);
    about->Label3Click();
    EXPECT_EQ(services.calls.back(), "main window: mailto:support@example.org");

    SendMessageW(form.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(services.calls.back(), "layout 00000419");
    EXPECT_FALSE(IsWindow(form.hwnd()));
    // The close posted WM_QUIT for the program's loop; this test has none.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

// Runs the messages waiting for this thread, the posted ones included.
void pumpMessages();

// A left press and release at a point of a window's client area, as the pointer sends them.
void clickAt(HWND window, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(window, WM_LBUTTONUP, 0, where);
}

POINT centreOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The cursor the About window sets with the pointer at a point of its client area.
HCURSOR cursorAt(HWND window, POINT at) {
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    SetCursor(nullptr);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

// The About window's labels are drawn by the window: the mail link takes a click and shows
// the hand, the text above it neither.
TEST_F(WindowsTest, AboutLabelsClickAndPointerWhereTheyAreDrawn) {
    TForm3 form(services);
    form.Image2Click();
    auto* about = dynamic_cast<TForm2*>(win32::Window::of(FindWindowW(L"TForm2", nullptr)));
    ASSERT_NE(about, nullptr);
    pumpMessages();
    services.calls.clear();

    clickAt(about->hwnd(), centreOf(about->Label2.rect()));
    EXPECT_TRUE(services.calls.empty());
    clickAt(about->hwnd(), centreOf(about->Label3.rect()));
    EXPECT_EQ(services.calls, std::vector<std::string>{"main window: mailto:support@example.org"});
    // Pressed on the link, released off it: no click.
    SendMessageW(about->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(centreOf(about->Label3.rect()).x, centreOf(about->Label3.rect()).y));
    SendMessageW(about->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(services.calls.size(), 1u);

    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    EXPECT_EQ(cursorAt(about->hwnd(), centreOf(about->Label3.rect())), hand);
    EXPECT_NE(cursorAt(about->hwnd(), centreOf(about->Label2.rect())), hand);
    DestroyWindow(form.hwnd());
    pumpMessages();
}

// Runs the messages waiting for this thread, the posted ones included.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The texts of the tools a tooltip control holds, by tool id: a drawn control's id, or a
// window's handle.
std::map<UINT_PTR, std::wstring> toolTexts(HWND tooltip) {
    std::map<UINT_PTR, std::wstring> texts;
    const auto count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool));
        texts[tool.uId] = text;
    }
    return texts;
}

// The id of the tool whose hint shows with the pointer at the centre of a drawn control, or
// 0 for none.
UINT_PTR toolAtCentreOf(HWND tooltip, const win32::DrawnControl& control) {
    const RECT r = control.rect();
    TTHITTESTINFOW hit{};
    hit.hwnd = control.parent();
    hit.pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)))
        return 0;
    return hit.ti.uId;
}

TEST_F(WindowsTest, TooltipsOnlyOnTheHintedControlsOnceShown) {
    TForm3 form(services);
    form.show();
    pumpMessages();
    HWND tooltip = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(w, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(w, GW_OWNER) == Form3->hwnd())
                *reinterpret_cast<HWND*>(found) = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(tooltip, nullptr);

    const std::wstring lit = L"Нажмите ещё раз для выключения сегмента";
    const std::wstring digit = L"Нажмите левой кнопкой мыши для включения сегмента";
    auto id = [](const win32::DrawnControl& c) { return static_cast<UINT_PTR>(c.id()); };
    const std::map<UINT_PTR, std::wstring> expected = {
        {id(form.Image1), digit}, {id(form.A), lit},
        {id(form.B), lit},        {id(form.C), lit},
        {id(form.D), lit},        {id(form.E), lit},
        {id(form.F), lit},        {id(form.G), lit},
        {id(form.H), lit},        {id(form.Image2), L"Нажмите для получегия свединей о программе"},
    };
    EXPECT_EQ(toolTexts(tooltip), expected);

    // A hidden lit picture gives the digit's hint; shown, its own, over the digit's.
    EXPECT_EQ(toolAtCentreOf(tooltip, form.A), id(form.Image1));
    form.A.setVisible(true);
    EXPECT_EQ(toolAtCentreOf(tooltip, form.A), id(form.A));
    form.A.setVisible(false);
    EXPECT_EQ(toolAtCentreOf(tooltip, form.A), id(form.Image1));
    EXPECT_EQ(toolAtCentreOf(tooltip, form.Image2), id(form.Image2));
    DestroyWindow(form.hwnd());
    pumpMessages();
}

// What the error box showed, read by a hook as the box comes up; the hook then presses OK.
struct ShownBox {
    std::wstring title, text;
    bool errorIcon = false;
    int buttons = 0;
};
ShownBox shownBox;
int boxesShown = 0;

LRESULT CALLBACK readAndCloseBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t name[16] = {};
        GetClassNameW(box, name, 16);
        if (std::wstring(name) == L"#32770") {
            ++boxesShown;
            shownBox = {};
            wchar_t title[256] = {};
            GetWindowTextW(box, title, 256);
            shownBox.title = title;
            EnumChildWindows(
                box,
                [](HWND child, LPARAM) {
                    wchar_t kind[16] = {}, text[256] = {};
                    GetClassNameW(child, kind, 16);
                    GetWindowTextW(child, text, 256);
                    const std::wstring k = kind;
                    if (_wcsicmp(k.c_str(), L"Button") == 0)
                        ++shownBox.buttons;
                    else if (_wcsicmp(k.c_str(), L"Static") == 0 &&
                             (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                        shownBox.errorIcon =
                            reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) ==
                            LoadIconW(nullptr, IDI_ERROR);
                    else if (_wcsicmp(k.c_str(), L"Static") == 0 && text[0])
                        shownBox.text = text;
                    return TRUE;
                },
                0);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WindowsTest, AThrowingHandlerShowsTheErrorBoxAndTheWindowGoesOn) {
    TForm3 form(services);
    HHOOK hook = SetWindowsHookExW(WH_CBT, readAndCloseBox, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    boxesShown = 0;
    form.Button1.onClick = [] { throw std::runtime_error("Edit1 is not a number"); };
    SendMessageW(form.Button1.hwnd(), BM_CLICK, 0, 0);
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(boxesShown, 1);
    EXPECT_EQ(shownBox.title, L"test_win32_windows");
    EXPECT_EQ(shownBox.text, L"Edit1 is not a number");
    EXPECT_TRUE(shownBox.errorIcon);
    EXPECT_EQ(shownBox.buttons, 1);

    // The window survived the failure and still answers.
    form.Button1.onClick = [&form] { form.Button1Click(); };
    form.Edit1.setText(U"0b1010");
    SendMessageW(form.Button1.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.Edit1.text(), tamrik::invertNumber(U"0b1010").inverted);
    DestroyWindow(form.hwnd());
    pumpMessages();
}

// Wine's single-line EDIT and STATIC take time quadratic in a line's length (measured here:
// setting 25,000 characters 0.56 s, 100,000 9.4 s, 200,000 40 s), so a line of a million
// characters would take a quarter of an hour in each; the long line here has 100,000. Its
// multi-line EDIT is linear (about 1.2 s per MB), so the paste has the full 10 MB.
TEST_F(WindowsTest, BadInputGivesTheCoresResultThroughTheWindow) {
    TForm3 form(services);
    // Emoji, CJK and control characters cross the UTF-16 edge as whole characters.
    for (const std::u32string& input :
         {std::u32string(U"\U0001F600\U0001F6000110\u4E2D"), std::u32string(U"0b\u4E2D1\x01\t10"),
          std::u32string(100'000, U'1')}) {
        form.Edit1.setText(input);
        form.Button1Click();
        EXPECT_EQ(form.Edit1.text(), tamrik::invertNumber(input).inverted);
    }
    // The long result's label reaches past the panel, but it draws only the part that shows
    // inside it; a short one draws all of it.
    RECT panel{};
    GetClientRect(form.Panel1.hwnd(), &panel);
    EXPECT_GT(form.Label4.rect().right, panel.right);
    const std::size_t shown = form.Label4.shownText().size();
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 200u);
    form.Edit1.setText(U"0b0101");
    form.Button1Click();
    EXPECT_EQ(form.Label4.shownText().size(), tamrik::invertNumber(U"0b0101").inverted.size());

    // A 10 MB paste into Memo1, then a click on Memo2: one output line per input line.
    std::u32string pasted;
    const std::u32string line = U"0b01100110,      // 1\r\n";
    while (pasted.size() < 10'000'000)
        pasted += line;
    form.Memo1.setText(pasted);
    form.Memo2Click();
    const std::vector<std::u32string> in = tamrik::splitLines(pasted);
    win32::MemoLines out(form.Memo2);
    EXPECT_EQ(out.count(), static_cast<int>(in.size()) + 3);
    EXPECT_EQ(out.line(0), tamrik::splitLines(tamrik::invertedArrayText({in[0]}))[0]);
    EXPECT_EQ(out.line(out.count() - 1),
              U"           элементов: " +
                  std::u32string(win32::fromWide(std::to_wstring(in.size()))));
    MSG quit;
    DestroyWindow(form.hwnd());
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

} // namespace
