#pragma once

#include "segment_geometry.h"

#include <array>

namespace tamrik {

// Whether the point (x, y), in Image1 coordinates, lies on the drawn shape of segment s.
inline bool segmentCovers(Segment s, double x, double y) {
    if (s == Segment::H) {
        const double dx = x - kDecimalPoint.centre.x, dy = y - kDecimalPoint.centre.y;
        return dx * dx + dy * dy <= kDecimalPoint.radius * kDecimalPoint.radius;
    }
    // Even-odd crossing test; the hexagon is convex, so any rule would do.
    const std::array<PointF, 6> outline = barOutline(s);
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const PointF& p = outline[i];
        const PointF& q = outline[j];
        if ((p.y > y) != (q.y > y)) {
            const double crossX = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            if (x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace tamrik
