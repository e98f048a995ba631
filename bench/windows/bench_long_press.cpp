// The number inverter's press on a 100,000-digit number in the Windows program, until the
// window has painted the result: as the program does it (its labels, drawn by their panel,
// keep only the part of the line that can show), and with the whole line in a STATIC at each
// result label's place, as the labels were before. Prints the time of each in milliseconds.

#include "Unit3.h"

#include "control_styles.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kRounds = 1; // a round takes seconds under Wine
constexpr std::size_t kDigits = 100'000;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A STATIC where a label stands, with its font, as every label was made before.
HWND staticOver(const win32::Label& label, std::string_view name) {
    const RECT r = label.rect();
    HWND made = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, label.parent(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (const tamrik::ControlStyle* style = tamrik::controlStyle("TForm3", name);
        style && style->font)
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(win32::fontFor(*style->font)),
                     FALSE);
    return made;
}

void paintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    TForm3 form;
    form.show();
    paintNow(form.hwnd());

    const std::u32string digits(kDigits, U'1');
    std::vector<double> visible, whole;
    for (int round = 0; round < kRounds; ++round) {
        form.Edit1.setText(digits);
        auto start = std::chrono::steady_clock::now();
        form.Button1Click();
        paintNow(form.hwnd());
        visible.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());

        // The same press, then the whole line into a STATIC at each result label's place, as
        // the labels took it before.
        HWND label3 = staticOver(form.Label3, "Label3");
        HWND label4 = staticOver(form.Label4, "Label4");
        form.Edit1.setText(digits);
        start = std::chrono::steady_clock::now();
        form.Button1Click();
        const std::wstring inverted = L"0b" + std::wstring(kDigits, L'0');
        SetWindowTextW(label4, inverted.c_str());
        SetWindowTextW(label3, std::wstring(kDigits, L'1').c_str());
        paintNow(form.hwnd());
        whole.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        DestroyWindow(label3);
        DestroyWindow(label4);
    }
    std::printf("press on %zu digits until painted, median of %d round(s)\n", kDigits, kRounds);
    std::printf("labels holding the visible part: %.0f ms\n", median(visible));
    std::printf("labels holding the whole line: %.0f ms\n", median(whole));
    DestroyWindow(form.hwnd());
    return 0;
}
