#pragma once

namespace tamrik {

struct DesktopPoint {
    int x = 0;
    int y = 0;
};
struct DesktopSize {
    int width = 0;
    int height = 0;
};
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a window's outer frame (title bar and borders included) goes so that the frame is
// centred in the desktop's work area. A frame larger than the area sticks out equally on both
// sides, as the platforms' own centring does.
constexpr DesktopPoint centredOrigin(DesktopSize outer, DesktopArea area) {
    return {area.x + (area.width - outer.width) / 2, area.y + (area.height - outer.height) / 2};
}

} // namespace tamrik
