#include "Unit1.h"

#include "Unit3.h"

namespace {

// Windows rounds it up to the shortest interval it offers.
constexpr UINT kTimer1Interval = 1;

} // namespace

TForm1::TForm1(HWND owner)
    // A popup owned by the main window: no taskbar button, always in front of its owner.
    : Form(win32::Unit1_layout::kWindow, WS_POPUP, 0, owner),
      Controls(static_cast<const win32::Form&>(*this)), Timer1(hwnd(), kTimer1Interval),
      behaviour_(*this, Form3->behaviour()) {
    Image1.onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image2.onMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
    Image1.onClick = [this] { Image1Click(); };
    Image2.onClick = [this] { Image2Click(); };
    Button1.onClick = [this] { Button1Click(); };
    // Ticks for the window's whole life, shown or hidden.
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer1.setEnabled(true);
    FormCreate();
}

void TForm1::FormCreate() {
    behaviour_.FormCreate();
}
void TForm1::Timer1Timer() {
    behaviour_.Timer1Timer();
}
void TForm1::Image1MouseMove(int x, int) {
    behaviour_.Image1MouseMove(x);
}
void TForm1::Image2MouseMove(int x, int) {
    behaviour_.Image2MouseMove(x);
}
void TForm1::Image1Click() {
    behaviour_.Image1Click();
}
void TForm1::Image2Click() {
    behaviour_.Image2Click();
}
void TForm1::Button1Click() {
    behaviour_.Button1Click();
}

void TForm1::onClose() {
    behaviour_.closing();
}

behaviour::Point TForm1::windowOrigin() const {
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    return {outer.left, outer.top};
}
void TForm1::moveWindow(behaviour::Point origin) {
    SetWindowPos(hwnd(), nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void TForm1::closeWindow() {
    onClose();
}
void TForm1::hideWindow() {
    setVisible(false);
}
