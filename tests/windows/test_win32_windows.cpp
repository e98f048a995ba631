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
#include <objbase.h>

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
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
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

// Under Wine ten times these sizes (a million-character line, a 10 MB paste) took more than two
// minutes in this test; these take about 25 s.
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

    // A 1 MB paste into Memo1, then a click on Memo2: one output line per input line.
    std::u32string pasted;
    const std::u32string line = U"0b01100110,      // 1\r\n";
    while (pasted.size() < 1'000'000)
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
