/*
 * Maps each Control to its layout name through a table indexed by the enum's value, and converts
 * between segments or code kinds and the two contiguous runs LitA..LitH and
 * CathodeA7Binary..AnodeA0Hex by offset from each run's first member.
 */
#include "controls.h"

#include <array>

namespace behaviour {

namespace {

// In the order of Control.
constexpr std::array<std::string_view, kControlCount> kUiNames = {
    "Edit1", "Label4", "Label3", "Memo1", "Memo2", "Memo3", "Button2", "Button4",
    "A",     "B",      "C",      "D",     "E",     "F",     "G",       "H",
    "Edit2", "Edit3",  "Edit4",  "Edit5", "Edit6", "Edit7", "Edit8",   "Edit9",
};

} // namespace

std::string_view uiName(Control c) {
    return kUiNames[index(c)];
}

// Offset from LitA by the segment's index: index 0 gives LitA, index 7 gives LitH.
Control litPicture(tamrik::Segment s) {
    return static_cast<Control>(index(Control::LitA) + static_cast<std::size_t>(tamrik::index(s)));
}

// Any control outside LitA..LitH gives no segment; inside, the offset indexes kAllSegments, so
// that order must match LitA..LitH.
std::optional<tamrik::Segment> litSegment(Control c) {
    if (index(c) < index(Control::LitA) || index(c) > index(Control::LitH))
        return std::nullopt;
    return tamrik::kAllSegments[index(c) - index(Control::LitA)];
}

Control codeBox(tamrik::CodeKind kind) {
    return static_cast<Control>(index(Control::CathodeA7Binary) +
                                static_cast<std::size_t>(tamrik::codeIndex(kind)));
}

} // namespace behaviour
