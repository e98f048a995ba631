// Windows: the system's own keyboard layout and shell calls. No Qt here.

#include "platform.h"

// windows.h must come first: shellapi.h relies on its types and macros.
#include <windows.h>

#include <shellapi.h>

namespace platform {

namespace {

class WindowsServices : public Services {
public:
    void activateKeyboardLayout(const std::string& layoutId) override {
        LoadKeyboardLayoutA(layoutId.c_str(), KLF_ACTIVATE);
    }

    void openMailLink(std::intptr_t parentWindow, const std::string& link) override {
        // SHELL32 and the libraries it pulls in are loaded on this first use, from the system
        // folder only, rather than with the program: under Wine that halves what a start loads.
        static const auto shellExecute = [] {
            HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            FARPROC found = shell ? GetProcAddress(shell, "ShellExecuteA") : nullptr;
            return reinterpret_cast<decltype(&ShellExecuteA)>(reinterpret_cast<void (*)()>(found));
        }();
        if (!shellExecute)
            return;
        // Hidden show command, as the program always passed it; the result is ignored.
        shellExecute(reinterpret_cast<HWND>(parentWindow), "open", link.c_str(), nullptr, nullptr,
                     SW_HIDE);
    }
};

} // namespace

Services& systemServices() {
    static WindowsServices services;
    return services;
}

} // namespace platform
