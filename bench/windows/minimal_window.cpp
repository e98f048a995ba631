// The yardstick for the Windows program's start-up: the least a Win32 program does to show a
// 686 x 384 window with two labels, with the same static runtime, closed by its close box.
#include "yardstick.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const WNDCLASSEXW wc = yardstick::registerWindowClass(instance, L"MinimalWindow");
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT r{0, 0, 686, 384};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    HWND window =
        CreateWindowExW(0, wc.lpszClassName, L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"Первая надпись", WS_CHILD | WS_VISIBLE, 8, 8, 200, 20, window,
                    nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"Вторая надпись", WS_CHILD | WS_VISIBLE, 8, 40, 200, 20, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    return yardstick::runMessageLoop();
}
