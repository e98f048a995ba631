#pragma once

#include "display_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The displays the tests go over, and their glyphs written as segment names.
namespace tamrik::test {

inline constexpr Display k7{DisplayKind::Seven, true};
inline constexpr Display k14{DisplayKind::Fourteen, true};
inline constexpr Display k16{DisplayKind::Sixteen, true};
inline constexpr Display k16NoPoint{DisplayKind::Sixteen, false};

// The segments named in a space-separated list, each on its bit of the display's own order.
inline Lit litOfNames(Display display, std::u32string_view names) {
    Lit lit = 0;
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(U' ', start);
        if (end == std::u32string_view::npos)
            end = names.size();
        const auto place = segmentOfName(display, names.substr(start, end - start));
        EXPECT_TRUE(place.has_value()) << std::string(names.begin(), names.end());
        if (place)
            lit |= Lit{1} << *place;
        start = end + 1;
    }
    return lit;
}

} // namespace tamrik::test
