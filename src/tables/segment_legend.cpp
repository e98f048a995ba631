/*
 * Gives the labelled diagram of each display kind's segments. There are three fixed tables, one
 * per kind, and each is returned by value, so a caller can edit its copy without touching the
 * table.
 */
#include "display_kind.h"

namespace tamrik {

namespace {

// clang-format off
const std::vector<std::u32string> kLegend7 = {
    U" --A--",
    U"|     |",
    U"F     B",
    U"|     |",
    U" --G--",
    U"|     |",
    U"E     C",
    U"|     |",
    U" --D--  H",
};

// Each "\\" in these literals is one backslash on screen, so these lines print narrower than they
// look in the source.
const std::vector<std::u32string> kLegend14 = {
    U" -----A-----",
    U"|\\    |    /|",
    U"| H   J   K |",
    U"F  \\  |  /  B",
    U"|   \\ | /   |",
    U" --G1-+-G2--",
    U"|   / | \\   |",
    U"E  /  |  \\  C",
    U"| L   M   N |",
    U"|/    |    \\|",
    U" -----D-----  DP",
};

const std::vector<std::u32string> kLegend16 = {
    U" --A1--+--A2--",
    U"|\\     |     /|",
    U"| H    J    K |",
    U"F  \\   |   /  B",
    U"|   \\  |  /   |",
    U" --G1--+--G2--",
    U"|   /  |  \\   |",
    U"E  /   |   \\  C",
    U"| L    M    N |",
    U"|/     |     \\|",
    U" --D1--+--D2--  DP",
};
// clang-format on

} // namespace

// The point setting only changes the sixteen-segment legend. The seven- and fourteen-segment
// tables come back with their point label either way. A sixteen-segment display without a point
// gets the table's last line without its trailing "  DP".
std::vector<std::u32string> drawLegend(Display display) {
    switch (display.kind) {
    case DisplayKind::Seven:
        return kLegend7;
    case DisplayKind::Fourteen:
        return kLegend14;
    case DisplayKind::Sixteen:
        break;
    }
    if (display.point)
        return kLegend16;
    std::vector<std::u32string> legend = kLegend16;
    legend.back() = U" --D1--+--D2--";
    return legend;
}

} // namespace tamrik
