#pragma once

#include "segment_codes.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tamrik {

// Which code box of the main window shows which of the eight code texts: the cathode row
// (Edit2, Edit6, Edit4, Edit8) and the anode row (Edit3, Edit7, Edit5, Edit9), binary and
// hexadecimal with A in bit 7, then with A in bit 0.
inline std::array<std::pair<std::string_view, const std::u32string*>, 8>
codeBoxTexts(const CodeTexts& codes) {
    return {{{"Edit2", &codes.cathodeA7Bin},
             {"Edit3", &codes.anodeA7Bin},
             {"Edit4", &codes.cathodeA0Bin},
             {"Edit5", &codes.anodeA0Bin},
             {"Edit6", &codes.cathodeA7Hex},
             {"Edit7", &codes.anodeA7Hex},
             {"Edit8", &codes.cathodeA0Hex},
             {"Edit9", &codes.anodeA0Hex}}};
}

} // namespace tamrik
