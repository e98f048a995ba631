#pragma once

#include "program_state.h"
#include "segments.h"
#include "views.h"

#include <string>

namespace behaviour {

// What the main window's handlers do: the number and array inverters, the segment picker with
// its deferred refresh of the code boxes, the array builder's buttons and the About thumbnail.
// It owns the program's state (program_state.h).
class MainWindow {
public:
    explicit MainWindow(MainView& view) : view_(view) {}
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    MainView& view() { return view_; }
    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }

    void FormCreate();
    void FormClose();

    void Button1Click();
    void Memo1Click();
    void Memo2Click();

    void Image1MouseMove(int x, int y);
    void Image1Click();
    // A click on a lit picture (AClick … HClick).
    void litPictureClick(tamrik::Segment s);
    void Timer1Timer();
    // Switches Timer1 on unless it already runs; a running timer keeps its period.
    void requestRefresh();

    void Button2Click();
    void Button4Click();
    void Image2Click();

    // A picker field's click: appends the element to the array text and enables ClearArray.
    void appendToArray(const std::u32string& element);

private:
    MainView& view_;
    ProgramState state_;
};

} // namespace behaviour
