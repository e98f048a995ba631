#include "main_window.h"

#include "array_inverter.h"
#include "code_kinds.h"
#include "number_inverter.h"
#include "platform.h"

namespace behaviour {

void MainWindow::FormCreate() {
    view_.activateKeyboardLayout(platform::kLayoutEnglishUS);
}

void MainWindow::FormClose() {
    view_.activateKeyboardLayout(platform::kLayoutRussian);
}

void MainWindow::Button1Click() {
    const tamrik::NumberInversion result =
        tamrik::invertNumber(view_.controlText(Control::NumberEntry));
    view_.setControlText(Control::InvertedNumber, result.inverted);
    view_.setControlText(Control::EnteredNumber, result.source);
    view_.setControlText(Control::NumberEntry, result.inverted);
}

void MainWindow::Memo1Click() {
    view_.setControlText(Control::ArrayEntry, {});
}

void MainWindow::Memo2Click() {
    // The whole output goes in at once: line by line, the memo would lay itself out again for
    // every line.
    const std::vector<std::u32string> lines =
        tamrik::splitLines(view_.controlText(Control::ArrayEntry));
    view_.setControlText(Control::InvertedArray, tamrik::invertedArrayText(lines));
}

void MainWindow::Image1MouseMove(int x, int y) {
    state_.segments.pointerMoved(x, y);
}

void MainWindow::Image1Click() {
    requestRefresh();
    for (tamrik::Segment s : state_.segments.lightAtPointer())
        view_.showControl(litPicture(s), true);
}

void MainWindow::litPictureClick(tamrik::Segment s) {
    view_.showControl(litPicture(s), false);
    requestRefresh();
    state_.segments.darken(s);
}

void MainWindow::Timer1Timer() {
    const tamrik::CodeTexts codes = state_.segments.texts();
    for (tamrik::CodeKind kind : tamrik::kCodeKinds)
        view_.setControlText(codeBox(kind), tamrik::codeText(codes, kind));
    view_.stopRefreshTimer();
}

void MainWindow::requestRefresh() {
    if (!view_.refreshTimerRunning())
        view_.startRefreshTimer();
}

// Opens a new element picker; the pickers of earlier openings stay hidden.
void MainWindow::Button2Click() {
    view_.openPicker();
    view_.enableControl(Control::ArrayText, true);
    view_.enableControl(Control::OpenPicker, false);
}

// Empties the array text and leaves the array state alone: a picker's next tick finds the box
// empty and ends the array.
void MainWindow::Button4Click() {
    view_.arrayLines().clear();
    view_.enableControl(Control::ClearArray, false);
}

// A new About window at every click.
void MainWindow::Image2Click() {
    view_.openAbout();
}

void MainWindow::appendToArray(const std::u32string& element) {
    tamrik::appendElement(state_.array, view_.arrayLines(), element);
    view_.enableControl(Control::ClearArray, true);
}

} // namespace behaviour
