#pragma once

#include "array_text.h"
#include "picker_pointer.h"
#include "segment_editor.h"

namespace behaviour {

// The units' module-level data: one per program, kept for the whole run. The main window's
// behaviour owns it (the program has one main window, alive from start to end); every picker
// window shares it through the main window.
struct ProgramState {
    // Unit3: the lit segments and the pointer position over the digit picture.
    tamrik::SegmentEditor segments;
    // Unit1: the array state and the pointer data, shared by every picker window.
    tamrik::ArrayState array;
    tamrik::PickerPointer pointer;
};

} // namespace behaviour
