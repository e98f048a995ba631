#pragma once

#include "code_kinds.h"

namespace tamrik {

// The element picker's two strips: Image1 for the common-cathode codes, Image2 for the anode.
enum class Strip { Cathode, Anode };

// Where the pointer last moved on each strip and whether that move was over a field. Shared by
// every picker window for the whole run, like the array state.
struct PickerPointer {
    int image1X = 0;
    int image2X = 0;
    bool pointerOverField = false;

    void moved(Strip strip, int column);
    // The field (1 to 4) a click on the strip appends, or 0 when it appends nothing: the click
    // counts at the last recorded column, and only while the pointer was last over a field.
    int clickedField(Strip strip) const;
};

// The code whose text field 1 to 4 of a strip appends: the strip's polarity, binary and
// hexadecimal with A in bit 7, then with A in bit 0.
CodeKind fieldCode(Strip strip, int field);

} // namespace tamrik
