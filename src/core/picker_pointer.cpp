/*
 * Records pointer moves over the picker strips and turns a click into a field and a code kind.
 */
#include "picker_pointer.h"

#include "picker_strip.h"

namespace tamrik {

void PickerPointer::moved(Strip strip, int column) {
    (strip == Strip::Cathode ? image1X : image2X) = column;
    // Keep leaves the flag from the last move, on either strip.
    switch (pointerEffectAt(column)) {
    case PointerEffect::Set:
        pointerOverField = true;
        break;
    case PointerEffect::Clear:
        pointerOverField = false;
        break;
    case PointerEffect::Keep:
        break;
    }
}

int PickerPointer::clickedField(Strip strip) const {
    if (!pointerOverField)
        return 0;
    return fieldAt(strip == Strip::Cathode ? image1X : image2X);
}

CodeKind fieldCode(Strip strip, int field) {
    // For field 3: it is above 2, so A0; it is odd, so binary.
    return {strip == Strip::Cathode ? Polarity::Cathode : Polarity::Anode,
            field <= 2 ? BitOrder::A7 : BitOrder::A0, field % 2 == 1 ? Base::Binary : Base::Hex};
}

} // namespace tamrik
