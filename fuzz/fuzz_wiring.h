#pragma once

#include "fuzz_input.h"
#include "wiring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <utility>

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

} // namespace fuzz
