#include "error_box.h"

#include <string>

namespace win32 {

namespace {

// The program file's name without its folder and extension.
std::wstring programName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L"tamrik";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}

std::wstring messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // what() is narrow text of unknown encoding: its bytes are shown as the ANSI code page
        // reads them.
        const std::string what = e.what();
        const int size =
            MultiByteToWideChar(CP_ACP, 0, what.data(), static_cast<int>(what.size()), nullptr, 0);
        std::wstring text(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_ACP, 0, what.data(), static_cast<int>(what.size()), text.data(),
                            size);
        return text;
    } catch (...) {
        return L"Unknown error";
    }
}

} // namespace

void showErrorBox(const std::exception_ptr& failure) noexcept {
    try {
        const std::wstring title = programName();
        const std::wstring message = messageOf(failure);
        MessageBoxW(GetActiveWindow(), message.c_str(), title.c_str(), MB_ICONERROR | MB_OK);
    } catch (...) {
        // Out of memory while building the texts: nothing left to show it with.
        MessageBoxW(nullptr, L"Out of memory", L"tamrik", MB_ICONERROR | MB_OK);
    }
}

} // namespace win32
