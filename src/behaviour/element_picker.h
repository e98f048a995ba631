#pragma once

#include "main_window.h"
#include "picker_pointer.h"
#include "views.h"

namespace behaviour {

// What an element picker's handlers do. Every picker shares the array state and the pointer
// data through the main window, and keeps ticking, shown or hidden, for the whole run.
class ElementPicker {
public:
    ElementPicker(PickerView& view, MainWindow& main) : view_(view), main_(main) {}

    void FormCreate();
    // Runs every millisecond in every picker ever opened, so it only compares two positions and
    // counts the array text's lines.
    void Timer1Timer();
    void Image1MouseMove(int x);
    void Image2MouseMove(int x);
    void Image1Click();
    void Image2Click();
    void Button1Click();
    // Any close ("Отмена" or the window system's): hidden, not destroyed, and the array ends,
    // so OpenPicker never stays disabled with no picker to be seen.
    void closing();

private:
    void place();
    void click(tamrik::Strip strip);

    PickerView& view_;
    MainWindow& main_;
    // Once closed, a picker is never shown again and nothing but its tick moves it, so where it
    // last put itself is where it is: its tick need not ask the window system.
    bool hidden_ = false;
    Point placedAt_{};
};

} // namespace behaviour
