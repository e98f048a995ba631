#include "picker_pointer.h"

#include "picker_strip.h"

namespace tamrik {

void PickerPointer::moved(Strip strip, int column) {
    (strip == Strip::Cathode ? image1X : image2X) = column;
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

std::string_view fieldBox(Strip strip, int field) {
    static constexpr std::array<std::string_view, 4> kCathode = {"Edit2", "Edit6", "Edit4",
                                                                 "Edit8"};
    static constexpr std::array<std::string_view, 4> kAnode = {"Edit3", "Edit7", "Edit5", "Edit9"};
    const auto& boxes = strip == Strip::Cathode ? kCathode : kAnode;
    return boxes.at(static_cast<std::size_t>(field - 1));
}

} // namespace tamrik
