/*
 * Drives an element picker window. Every tick pins it at a fixed offset from the main window.
 * Clicks on its two strips append code texts to the shared array. A close hides it and ends the
 * array. The shared state lives in the main window.
 */
#include "element_picker.h"

namespace behaviour {

namespace {

// Where the picker stands relative to the main window's outer top-left corner.
constexpr Point kOffset{205, 70};

} // namespace

void ElementPicker::FormCreate() {
    place();
    tamrik::headerReset(main_.state().array);
}

void ElementPicker::Timer1Timer() {
    place();
    tamrik::rearmCheck(main_.state().array, main_.view().arrayLines());
}

void ElementPicker::place() {
    const Point owner = main_.view().windowOrigin();
    const Point target{owner.x + kOffset.x, owner.y + kOffset.y};
    // Moves only when the position differs, so a steady window gets no move call per tick.
    const Point at = hidden_ ? placedAt_ : view_.windowOrigin();
    if (at != target) {
        view_.moveWindow(target);
        placedAt_ = target;
    }
}

void ElementPicker::Image1MouseMove(int x) {
    main_.state().pointer.moved(tamrik::Strip::Cathode, x);
}

void ElementPicker::Image2MouseMove(int x) {
    main_.state().pointer.moved(tamrik::Strip::Anode, x);
}

void ElementPicker::Image1Click() {
    click(tamrik::Strip::Cathode);
}

void ElementPicker::Image2Click() {
    click(tamrik::Strip::Anode);
}

void ElementPicker::click(tamrik::Strip strip) {
    const int field = main_.state().pointer.clickedField(strip);
    // A field of 0 means no field was hit, and nothing is appended.
    if (field == 0)
        return;
    const Control box = codeBox(tamrik::fieldCode(strip, field));
    main_.appendToArray(main_.view().controlText(box));
}

void ElementPicker::Button1Click() {
    view_.closeWindow();
}

void ElementPicker::closing() {
    view_.hideWindow();
    hidden_ = true;
    // The hidden window's position, which place() compares against from now on.
    placedAt_ = view_.windowOrigin();
    main_.view().enableControl(Control::OpenPicker, true);
    tamrik::endArray(main_.state().array);
}

} // namespace behaviour
