#pragma once

#include "segment_codes.h"

#include <array>
#include <string>

namespace tamrik {

// What a code text is: for which display, with segment A in which bit, in which base. The
// windows' code boxes and the picker's fields are named by these, never by a control.
enum class Polarity { Cathode, Anode };
enum class BitOrder { A7, A0 };
enum class Base { Binary, Hex };

struct CodeKind {
    Polarity polarity;
    BitOrder order;
    Base base;

    bool operator==(const CodeKind&) const = default;
};

// The eight kinds in the order of CodeTexts' members.
inline constexpr std::array<CodeKind, 8> kCodeKinds = {{
    {Polarity::Cathode, BitOrder::A7, Base::Binary},
    {Polarity::Anode, BitOrder::A7, Base::Binary},
    {Polarity::Cathode, BitOrder::A0, Base::Binary},
    {Polarity::Anode, BitOrder::A0, Base::Binary},
    {Polarity::Cathode, BitOrder::A7, Base::Hex},
    {Polarity::Anode, BitOrder::A7, Base::Hex},
    {Polarity::Cathode, BitOrder::A0, Base::Hex},
    {Polarity::Anode, BitOrder::A0, Base::Hex},
}};

// The position of a kind in kCodeKinds.
constexpr int codeIndex(CodeKind kind) {
    return (kind.polarity == Polarity::Anode ? 1 : 0) + (kind.order == BitOrder::A0 ? 2 : 0) +
           (kind.base == Base::Hex ? 4 : 0);
}

const std::u32string& codeText(const CodeTexts& codes, CodeKind kind);

} // namespace tamrik
