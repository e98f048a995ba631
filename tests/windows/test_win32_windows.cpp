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
    void SetUp() override { platform::setServicesForTests(&services); }
    void TearDown() override { platform::setServicesForTests(nullptr); }

    RecordingServices services;
};

TEST_F(WindowsTest, LayoutAtCreationAndCloseMailLinkWithTheMainWindow) {
    TForm3 form;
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
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The texts of the tools a tooltip control holds, by the control each one is for.
std::map<HWND, std::wstring> toolTexts(HWND tooltip) {
    std::map<HWND, std::wstring> texts;
    const auto count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool));
        texts[reinterpret_cast<HWND>(tool.uId)] = text;
    }
    return texts;
}

TEST_F(WindowsTest, TooltipsOnlyOnTheHintedControlsOnceShown) {
    TForm3 form;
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
    const std::map<HWND, std::wstring> expected = {
        {form.Image1.hwnd(), L"Нажмите левой кнопкой мыши для включения сегмента"},
        {form.A.hwnd(), lit},
        {form.B.hwnd(), lit},
        {form.C.hwnd(), lit},
        {form.D.hwnd(), lit},
        {form.E.hwnd(), lit},
        {form.F.hwnd(), lit},
        {form.G.hwnd(), lit},
        {form.H.hwnd(), lit},
        {form.Image2.hwnd(), L"Нажмите для получегия свединей о программе"},
    };
    EXPECT_EQ(toolTexts(tooltip), expected);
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
    TForm3 form;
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
    TForm3 form;
    // Emoji, CJK and control characters cross the UTF-16 edge as whole characters.
    for (const std::u32string& input :
         {std::u32string(U"\U0001F600\U0001F6000110\u4E2D"), std::u32string(U"0b\u4E2D1\x01\t10"),
          std::u32string(100'000, U'1')}) {
        form.Edit1.setText(input);
        form.Button1Click();
        EXPECT_EQ(form.Edit1.text(), tamrik::invertNumber(input).inverted);
    }
    // The long result's label reaches past the panel, but its STATIC holds only the part that
    // shows inside it; a short one holds all of it.
    RECT label{}, panel{};
    GetWindowRect(form.Label4.hwnd(), &label);
    MapWindowPoints(nullptr, form.Panel1.hwnd(), reinterpret_cast<POINT*>(&label), 2);
    GetClientRect(form.Panel1.hwnd(), &panel);
    EXPECT_GT(label.right, panel.right);
    const int shown = GetWindowTextLengthW(form.Label4.hwnd());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 200);
    form.Edit1.setText(U"0b0101");
    form.Button1Click();
    EXPECT_EQ(static_cast<std::size_t>(GetWindowTextLengthW(form.Label4.hwnd())),
              tamrik::invertNumber(U"0b0101").inverted.size());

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
