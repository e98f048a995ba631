/*
 * Converts a number's decimal text to UTF-32 by widening each ASCII digit.
 */
#include "text_basics.h"

namespace tamrik {

std::u32string decimalText(long long value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

} // namespace tamrik
