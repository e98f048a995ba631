#include "Unit1.h"

#include "Unit1_layout.h"
#include "Unit3.h"

#include "array_text.h"
#include "memo_lines.h"
#include "picker_pointer.h"

namespace {

// Shared by every picker window for the whole run.
tamrik::ArrayState arrayState;
tamrik::PickerPointer pointer;

// Where the picker stands relative to the main window's outer top-left corner.
constexpr POINT kOffset{205, 70};
// Windows rounds it up to the shortest interval it offers.
constexpr UINT kTimer1Interval = 1;

void appendFrom(tamrik::Strip strip) {
    const int field = pointer.clickedField(strip);
    if (field == 0)
        return;
    const std::u32string element =
        Form3->control<win32::EditBox>(tamrik::fieldBox(strip, field)).text();
    win32::MemoLines lines(Form3->Memo3);
    tamrik::appendElement(arrayState, lines, element);
    Form3->Button4.setEnabled(true);
}

} // namespace

TForm1::TForm1(HWND owner)
    // A popup owned by the main window: no taskbar button, always in front of its owner.
    : Form(win32::Unit1_layout::kWindow, WS_POPUP, 0, owner),
      Panel1(control<win32::Panel>("Panel1")), Label1(control<win32::Label>("Label1")),
      Image1(control<win32::Picture>("Image1")), Label2(control<win32::Label>("Label2")),
      Image2(control<win32::Picture>("Image2")), Button1(control<win32::Button>("Button1")),
      Timer1(hwnd(), kTimer1Interval) {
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
    place();
    tamrik::headerReset(arrayState);
}

// Runs in every picker ever opened, so it only compares two positions and looks at Memo3.
void TForm1::Timer1Timer() {
    place();
    tamrik::rearmCheck(arrayState, win32::MemoLines(Form3->Memo3));
}

void TForm1::place() {
    RECT main{}, mine{};
    GetWindowRect(Form3->hwnd(), &main);
    GetWindowRect(hwnd(), &mine);
    const POINT target{main.left + kOffset.x, main.top + kOffset.y};
    if (mine.left != target.x || mine.top != target.y)
        SetWindowPos(hwnd(), nullptr, target.x, target.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::Image1MouseMove(int x, int) {
    pointer.moved(tamrik::Strip::Cathode, x);
}

void TForm1::Image2MouseMove(int x, int) {
    pointer.moved(tamrik::Strip::Anode, x);
}

void TForm1::Image1Click() {
    appendFrom(tamrik::Strip::Cathode);
}

void TForm1::Image2Click() {
    appendFrom(tamrik::Strip::Anode);
}

void TForm1::Button1Click() {
    onClose();
}

// "Отмена" and any other close end the same way, so Button2 never stays disabled with no
// picker to be seen.
void TForm1::onClose() {
    setVisible(false);
    Form3->Button2.setEnabled(true);
    tamrik::endArray(arrayState);
}
