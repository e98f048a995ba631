/*
 * Finds the segments under a click and computes each bar's slanted hexagon outline.
 */
#include "segment_geometry.h"

namespace tamrik {

std::vector<Segment> segmentsAt(int x, int y) {
    std::vector<Segment> hit;
    for (Segment s : kAllSegments) {
        if (kHitRects[index(s)].contains(x, y))
            hit.push_back(s);
    }
    return hit;
}

std::array<PointF, 6> barOutline(Segment s) {
    if (s == Segment::H)
        return {}; // the decimal point is kDecimalPoint, not a bar
    const Bar& bar = kBars[index(s)];
    // For B (axis 105, from 17.5, half width 9.5), the first tip is slanted(105, 17.5): x = 105 +
    // 0.145 × 72 = 115.44.
    const double a = bar.axis, from = bar.from, to = bar.to, h = bar.halfWidth;
    if (bar.vertical) {
        return {slanted(a, from), slanted(a + h, from + h), slanted(a + h, to - h),
                slanted(a, to),   slanted(a - h, to - h),   slanted(a - h, from + h)};
    }
    // Horizontal bars run from and to along x, with the axis as y.
    return {slanted(from, a), slanted(from + h, a - h), slanted(to - h, a - h),
            slanted(to, a),   slanted(to - h, a + h),   slanted(from + h, a + h)};
}

} // namespace tamrik
