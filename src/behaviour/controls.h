#pragma once

#include "code_kinds.h"
#include "segments.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace behaviour {

// The main window's controls the handlers touch, by role. uiName gives each one's name in the
// layout; nothing else in the program maps roles to names.
enum class Control {
    NumberEntry,    // the number to invert
    InvertedNumber, // the press's result
    EnteredNumber,  // the number the press read
    ArrayEntry,     // the lines to invert
    InvertedArray,  // their inverse
    ArrayText,      // the array the picker builds
    OpenPicker,
    ClearArray,
    // The lit picture of each segment, A to H.
    LitA,
    LitB,
    LitC,
    LitD,
    LitE,
    LitF,
    LitG,
    LitH,
    // The code boxes, in the order of tamrik::kCodeKinds.
    CathodeA7Binary,
    AnodeA7Binary,
    CathodeA0Binary,
    AnodeA0Binary,
    CathodeA7Hex,
    AnodeA7Hex,
    CathodeA0Hex,
    AnodeA0Hex,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::AnodeA0Hex) + 1;

constexpr std::size_t index(Control c) {
    return static_cast<std::size_t>(c);
}

// The control's name in the main window's layout.
std::string_view uiName(Control c);

Control litPicture(tamrik::Segment s);
// The segment whose lit picture c is, if it is one.
std::optional<tamrik::Segment> litSegment(Control c);

Control codeBox(tamrik::CodeKind kind);

} // namespace behaviour
