/*
 * Picks the display a found table was written for from its largest value and its declared element
 * type, checking the widest case first.
 */
#include "table_display.h"

#include <algorithm>
#include <array>

namespace tamrik {

namespace {

constexpr std::array<std::u32string_view, 7> k32BitTypes = {
    U"uint32_t", U"int32_t", U"long", U"u32", U"DWORD", U"uint32", U"UINT32"};
constexpr std::array<std::u32string_view, 8> k16BitTypes = {
    U"uint16_t", U"int16_t", U"short", U"u16", U"word", U"WORD", U"uint16", U"UINT16"};

template <std::size_t N>
bool among(const std::array<std::u32string_view, N>& list, std::u32string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

Display tableDisplay(const FoundTable& table) {
    // Starting at zero, an empty table falls through to the type checks alone.
    int most = 0;
    for (const TableValue& v : table.scan.values)
        most = std::max(most, v.value);
    const std::u32string_view type = table.elementType;
    if (most > 0xFFFF || among(k32BitTypes, type))
        return {DisplayKind::Sixteen, true};
    // Values from 0x8000 to 0xFFFF, e.g. 0x8001, need sixteen bits but leave no bit for the point.
    if (most > 0x7FFF)
        return {DisplayKind::Sixteen, false};
    if (most > 0xFF || among(k16BitTypes, type))
        return {DisplayKind::Fourteen, true};
    // Small values with no listed 16- or 32-bit type get the default Display.
    return {};
}

} // namespace tamrik
