// The lines of a real memo (an EDIT control, under Wine in the tests) and the text conversions
// at the edge of the W API.
#include "controls.h"
#include "memo_lines.h"
#include "wide_text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using win32::fromWide;
using win32::toWide;

class MemoLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override { DestroyWindow(parent_); }

    // A memo of the given style row: wrapping or not, 100 pixels wide.
    win32::Memo makeMemo(bool wraps) {
        style_.wraps = wraps;
        win32::CreateArgs args;
        args.parent = parent_;
        args.id = 100;
        args.width = 100;
        args.height = 100;
        args.style = &style_;
        return win32::Memo(args);
    }

    HWND parent_ = nullptr;
    tamrik::ControlStyle style_{};
};

TEST_F(MemoLinesTest, LinesAreThoseOfTheTextNotTheWrappedDisplay) {
    win32::Memo memo = makeMemo(true);
    const std::u32string longLine(300, U'x');
    memo.setText(U"flash char buf[ ] = {\n" + longLine + U"\n};\n");
    win32::MemoLines lines(memo);
    // The EDIT control itself counts the wrapped display lines.
    EXPECT_GT(SendMessageW(memo.hwnd(), EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.line(1), longLine);
    EXPECT_EQ(lines.line(2), U"};");
    EXPECT_EQ(lines.line(3), U"");
}

TEST_F(MemoLinesTest, StepsKeepTheRuleOfLines) {
    win32::Memo memo = makeMemo(false);
    win32::MemoLines lines(memo);
    EXPECT_EQ(lines.count(), 0);
    lines.add(U"a");
    lines.add(U"");
    lines.add(U"c\nd"); // a line break inside an element stands as a space
    EXPECT_EQ(memo.wideText(), L"a\r\n\r\nc d");
    EXPECT_EQ(lines.count(), 3);
    lines.replaceLast(U"last");
    EXPECT_EQ(lines.line(2), U"last");
    lines.remove(2); // the empty line before it stays
    EXPECT_EQ(memo.wideText(), L"a\r\n\r\n");
    EXPECT_EQ(lines.count(), 2);
    lines.remove(0);
    EXPECT_EQ(memo.wideText(), L"\r\n");
    EXPECT_EQ(lines.count(), 1);
    lines.clear();
    EXPECT_EQ(lines.count(), 0);
}

TEST_F(MemoLinesTest, HoldsMoreThanTheDefaultLimit) {
    win32::Memo memo = makeMemo(false);
    const std::u32string big(100'000, U'1');
    memo.setText(big);
    EXPECT_EQ(GetWindowTextLengthW(memo.hwnd()), 100'000);
}

TEST(WideText, SurrogatePairsAreOneCharacter) {
    const std::u32string text = U"a\U0001F600яЖ中";
    const std::wstring wide = toWide(text);
    EXPECT_EQ(wide.size(), 6u); // the emoji takes two UTF-16 units
    EXPECT_EQ(fromWide(wide), text);
    // Lone surrogates and values beyond Unicode become U+FFFD rather than broken text.
    EXPECT_EQ(fromWide(std::wstring{L'a', wchar_t(0xD800), L'b'}), U"a\uFFFDb");
    EXPECT_EQ(fromWide(std::wstring{wchar_t(0xDC00)}), U"\uFFFD");
    EXPECT_EQ(toWide(std::u32string{char32_t(0x110000), char32_t(0xD800)}), L"\uFFFD\uFFFD");
}

TEST(WideText, LineBreaksBecomeCrLfOnce) {
    EXPECT_EQ(win32::withCrLf(L"a\nb\r\nc\n"), L"a\r\nb\r\nc\r\n");
    EXPECT_EQ(win32::withCrLf(L"\n\n"), L"\r\n\r\n");
}

} // namespace
