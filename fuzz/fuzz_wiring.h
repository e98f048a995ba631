#pragma once

#include "fuzz_input.h"
#include "wiring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// A wiring named by its eight letters in a random order, through the parser the option uses.
inline tamrik::Wiring randomWiring(FuzzedDataProvider& input) {
    std::u32string letters = U"ABCDEFGH";
    for (std::size_t i = letters.size() - 1; i > 0; --i)
        std::swap(letters[i], letters[input.ConsumeIntegralInRange<std::size_t>(0, i)]);
    if (input.ConsumeBool()) // lower case is accepted too
        for (char32_t& c : letters)
            c = c - U'A' + U'a';
    const tamrik::Parsed<tamrik::Wiring> wiring = tamrik::parseWiring(letters);
    FUZZ_CHECK(wiring.value.has_value());
    return *wiring.value;
}

// One of the displays, by a byte of the input: seven segments, fourteen, sixteen with and without
// the point.
inline tamrik::Display randomDisplay(FuzzedDataProvider& input) {
    using tamrik::DisplayKind;
    constexpr tamrik::Display kDisplays[] = {{DisplayKind::Seven, true},
                                             {DisplayKind::Fourteen, true},
                                             {DisplayKind::Sixteen, true},
                                             {DisplayKind::Sixteen, false}};
    return kDisplays[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
}

// A wiring of any display: the seven-segment letters as above, or the display's names shuffled,
// in random letter case, parted by spaces, commas or nothing.
inline tamrik::Wiring randomWiring(FuzzedDataProvider& input, tamrik::Display display) {
    if (display.kind == tamrik::DisplayKind::Seven)
        return randomWiring(input);
    std::vector<std::u32string_view> names = tamrik::segmentNames(display);
    for (std::size_t i = names.size() - 1; i > 0; --i)
        std::swap(names[i], names[input.ConsumeIntegralInRange<std::size_t>(0, i)]);
    const bool lower = input.ConsumeBool();
    std::u32string text;
    for (std::u32string_view name : names) {
        const auto separator = input.ConsumeIntegralInRange<int>(0, 2);
        if (!text.empty() && separator > 0)
            text += separator == 1 ? U' ' : U',';
        for (char32_t c : name)
            text += lower && c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    }
    const tamrik::Parsed<tamrik::Wiring> wiring = tamrik::parseWiring(text, display);
    FUZZ_CHECK(wiring.value.has_value());
    return *wiring.value;
}

} // namespace fuzz
