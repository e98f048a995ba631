#pragma once

#include <exception>
#include <windows.h>

namespace win32 {

// Shows a failure in a modal box with the error icon and OK, titled with the program file's
// name without folder and extension. Never throws.
void showErrorBox(const std::exception_ptr& failure) noexcept;

// Runs work and shows whatever it throws in the error box, so no exception crosses a window
// procedure or the entry point. Gives fallback after a failure.
template <typename Work, typename Result> Result guarded(Work&& work, Result fallback) noexcept {
    try {
        return work();
    } catch (...) {
        showErrorBox(std::current_exception());
        return fallback;
    }
}

} // namespace win32
