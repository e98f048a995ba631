// The number inverter's press on a 100,000-digit number in the Windows program, until the
// window has painted the result: as the program does it (its labels hold only the part of the
// line that can show), and with both result labels' STATICs given the whole line, as before.
// Prints the time of each in milliseconds.

#include "Unit3.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 1; // a round takes seconds under Wine
constexpr std::size_t kDigits = 100'000;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

        // The same press, then the whole line into both labels' STATICs, as they took it before.
        form.Edit1.setText(digits);
        start = std::chrono::steady_clock::now();
        form.Button1Click();
        const std::wstring inverted = L"0b" + std::wstring(kDigits, L'0');
        SetWindowTextW(form.Label4.hwnd(), inverted.c_str());
        SetWindowTextW(form.Label3.hwnd(), std::wstring(kDigits, L'1').c_str());
        paintNow(form.hwnd());
        whole.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::printf("press on %zu digits until painted, median of %d round(s)\n", kDigits, kRounds);
    std::printf("labels holding the visible part: %.0f ms\n", median(visible));
    std::printf("labels holding the whole line: %.0f ms\n", median(whole));
    DestroyWindow(form.hwnd());
    return 0;
}
