#pragma once

// What every reader of a user-given word must give: a value or a reason, never both, and a
// reason that stays one short line whatever the input holds.

#include "fuzz_input.h"
#include "parsed.h"

#include <string>

namespace fuzz {

// No line break, control, direction or other invisible character comes through as itself.
inline bool isOneSafeLine(const std::u32string& text) {
    for (char32_t c : text) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
            (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
            return false;
    }
    return true;
}

template <class T> void checkOutcome(const tamrik::Parsed<T>& parsed) {
    FUZZ_CHECK(parsed.value.has_value() == parsed.error.empty());
    if (!parsed.value) {
        FUZZ_CHECK(isOneSafeLine(parsed.error));
        // However long the input: the quoted word is cut after 40 characters, each written as
        // at most "<U+XXXXXX>".
        FUZZ_CHECK(parsed.error.size() < 40 * 10 + 300);
    }
}

} // namespace fuzz
