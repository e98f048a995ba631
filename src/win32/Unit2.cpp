#include "Unit2.h"

#include "Unit3.h"

#include "platform.h"

#include <cstdint>

namespace {

// Close box only; topmost above every other program's windows.
constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

} // namespace

// Owned by the main window: no taskbar button, hidden and shown with it.
TForm2::TForm2(HWND owner, platform::Services& services)
    : Form(win32::Unit2_layout::kWindow, kFrame, WS_EX_TOPMOST, owner),
      Controls(static_cast<const win32::Form&>(*this)), services_(services) {
    Button1.onClick = [this] { Button1Click(); };
    Label3.onClick = [this] { Label3Click(); };
    // Every About window appears at the same place, centred on the desktop.
    centreOnDesktop();
}

void TForm2::Button1Click() {
    behaviour_.Button1Click();
}
void TForm2::Label3Click() {
    behaviour_.Label3Click();
}

// Closing only hides it; the main window destroys it at the end of the program.
void TForm2::closeWindow() {
    setVisible(false);
}

void TForm2::openMailLink(const std::string& link) {
    // The shell's parent is the program's window (the main window), not this one.
    services_.openMailLink(reinterpret_cast<std::intptr_t>(Form3->hwnd()), link);
}
