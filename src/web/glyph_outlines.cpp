#include "glyph_outlines.h"

#include "segment_places.h"

#include <array>

namespace web {

namespace {

using tamrik::Bar;
using tamrik::kBars;
using tamrik::PointF;
using tamrik::Segment14;
using tamrik::Segment16;

// The centre of the upright figure, and the gap left where a bar is split in two.
constexpr double kMiddleX = (kBars[0].from + kBars[0].to) / 2;
constexpr double kMiddleY = kBars[6].axis;
constexpr double kSplitGap = 1.0;
// The middle uprights and the diagonals are thinner than the outer bars.
constexpr double kStrokeHalfWidth = 4.5;
constexpr double kDiagonalWidth = 7.0;

// As the core outlines its bars: a hexagon with 45-degree pointed ends, then slanted.
SegmentOutline outline(const Bar& bar) {
    const double a = bar.axis, from = bar.from, to = bar.to, h = bar.halfWidth;
    if (bar.vertical)
        return {{tamrik::slanted(a, from), tamrik::slanted(a + h, from + h),
                 tamrik::slanted(a + h, to - h), tamrik::slanted(a, to),
                 tamrik::slanted(a - h, to - h), tamrik::slanted(a - h, from + h)}};
    return {{tamrik::slanted(from, a), tamrik::slanted(from + h, a - h),
             tamrik::slanted(to - h, a - h), tamrik::slanted(to, a), tamrik::slanted(to - h, a + h),
             tamrik::slanted(from + h, a + h)}};
}

Bar leftHalf(Bar bar) {
    bar.to = kMiddleX - kSplitGap;
    return bar;
}

Bar rightHalf(Bar bar) {
    bar.from = kMiddleX + kSplitGap;
    return bar;
}

// The middle bar runs as far as the top and bottom ones, so its halves match theirs.
Bar middleBar() {
    Bar bar = kBars[6];
    bar.to = kBars[0].to;
    return bar;
}

// The upright between the top (or bottom) bar and the middle one.
Bar upright(bool upper) {
    const Bar& outer = kBars[upper ? 0 : 3];
    const Bar middle = middleBar();
    const double gap = 2.5;
    const double from =
        upper ? outer.axis + outer.halfWidth + gap : middle.axis + middle.halfWidth + gap;
    const double to =
        upper ? middle.axis - middle.halfWidth - gap : outer.axis - outer.halfWidth - gap;
    return {true, kMiddleX, from, to, kStrokeHalfWidth};
}

// A diagonal stroke in one quarter of the figure, from the corner of the outer bars to the
// centre, with its ends cut square to the bars it meets. right and lower mirror the upper-left one.
SegmentOutline diagonal(bool right, bool lower) {
    const Bar& side = kBars[5]; // F
    const Bar& top = kBars[0];  // A
    const Bar middle = middleBar();
    const double gap = 2.5;
    const double x0 = side.axis + side.halfWidth + gap;
    const double y0 = top.axis + top.halfWidth + gap;
    const double x1 = kMiddleX - kStrokeHalfWidth - gap;
    const double y1 = middle.axis - middle.halfWidth - gap;
    const double w = kDiagonalWidth;
    const std::array<PointF, 6> upperLeft = {
        {{x0, y0}, {x0 + w, y0}, {x1, y1 - w}, {x1, y1}, {x1 - w, y1}, {x0, y0 + w}}};
    SegmentOutline out;
    for (PointF p : upperLeft) {
        if (right)
            p.x = 2 * kMiddleX - p.x;
        if (lower)
            p.y = 2 * kMiddleY - p.y;
        out.points.push_back(tamrik::slanted(p.x, p.y));
    }
    return out;
}

SegmentOutline dot() {
    return {{}, tamrik::kDecimalPoint};
}

std::vector<SegmentOutline> seven() {
    std::vector<SegmentOutline> out;
    for (const Bar& bar : kBars)
        out.push_back(outline(bar));
    out.push_back(dot());
    return out;
}

// The parts both wider kinds share, by the names they share.
template <class S> void common(std::vector<SegmentOutline>& out) {
    const auto set = [&](S s, SegmentOutline o) { out[static_cast<int>(s)] = std::move(o); };
    set(S::B, outline(kBars[1]));
    set(S::C, outline(kBars[2]));
    set(S::E, outline(kBars[4]));
    set(S::F, outline(kBars[5]));
    set(S::G1, outline(leftHalf(middleBar())));
    set(S::G2, outline(rightHalf(middleBar())));
    set(S::H, diagonal(false, false));
    set(S::J, outline(upright(true)));
    set(S::K, diagonal(true, false));
    set(S::L, diagonal(false, true));
    set(S::M, outline(upright(false)));
    set(S::N, diagonal(true, true));
    set(S::DP, dot());
}

} // namespace

std::vector<SegmentOutline> segmentOutlines(tamrik::Display display) {
    using tamrik::DisplayKind;
    if (display.kind == DisplayKind::Seven)
        return seven();
    std::vector<SegmentOutline> out(
        static_cast<std::size_t>(tamrik::segmentCount({display.kind, true})));
    if (display.kind == DisplayKind::Fourteen) {
        common<Segment14>(out);
        out[static_cast<int>(Segment14::A)] = outline(kBars[0]);
        out[static_cast<int>(Segment14::D)] = outline(kBars[3]);
    } else {
        common<Segment16>(out);
        out[static_cast<int>(Segment16::A1)] = outline(leftHalf(kBars[0]));
        out[static_cast<int>(Segment16::A2)] = outline(rightHalf(kBars[0]));
        out[static_cast<int>(Segment16::D1)] = outline(leftHalf(kBars[3]));
        out[static_cast<int>(Segment16::D2)] = outline(rightHalf(kBars[3]));
    }
    if (!display.point)
        out.pop_back();
    return out;
}

} // namespace web
