#pragma once

#include "Unit1_layout.h"
#include "element_picker.h"
#include "form.h"

// The element picker: two strips of four code fields; a click on a field appends the matching
// code box's text to the main window's array. Borderless, owned by the main window, and kept
// at a fixed offset from it.
class TForm1 : public win32::Form,
               public win32::Unit1_layout::Controls,
               private behaviour::PickerView {
public:
    explicit TForm1(HWND owner);

    void Image1MouseMove(int x, int y);
    void Image2MouseMove(int x, int y);
    void Image1Click();
    void Image2Click();
    void Button1Click();
    void Timer1Timer();
    void FormCreate();

    // The layout's controls are members of Unit1_layout::Controls, by their names.
    win32::Timer Timer1;

protected:
    void onClose() override;

private:
    behaviour::Point windowOrigin() const override;
    void moveWindow(behaviour::Point origin) override;
    void closeWindow() override;
    void hideWindow() override;

    behaviour::ElementPicker behaviour_;
};
