/*
 * Builds one glyph's SVG markup by walking the display's segment outlines in order. Each outline
 * is paired with the segment name at the same index and marked "on" when its bit of lit is set.
 * Every coordinate is written with one decimal through number.
 */
#include "glyph_svg.h"

#include "glyph_outlines.h"
#include "utf8.h"

#include <cstdio>

namespace web {

namespace {

// Tenths of a pixel are finer than any screen shows the picture at.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

std::string glyphSvg(tamrik::Display display, tamrik::Lit lit) {
    const auto names = tamrik::segmentNames(display);
    const auto outlines = segmentOutlines(display);
    std::string svg = "<svg class=\"glyph\" viewBox=\"0 0 134 180\" role=\"img\">";
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const SegmentOutline& o = outlines[i];
        // Bit i of lit lights segment i: with lit = 5, segments 0 and 2 get class "on".
        svg += (lit >> i & 1) != 0 ? "<path class=\"on\"" : "<path";
        svg += " data-segment=\"" + tamrik::encodeUtf8(std::u32string(names[i])) + "\" d=\"";
        if (o.points.empty()) {
            const double r = o.dot.radius;
            // The dot is drawn as two half-circle arcs, from its left edge across 2r and back,
            // because a single SVG arc whose start and end points coincide draws nothing.
            svg += "M" + number(o.dot.centre.x - r) + " " + number(o.dot.centre.y) + "a" +
                   number(r) + " " + number(r) + " 0 1 0 " + number(2 * r) + " 0a" + number(r) +
                   " " + number(r) + " 0 1 0 " + number(-2 * r) + " 0";
        } else {
            for (std::size_t p = 0; p < o.points.size(); ++p)
                svg += (p == 0 ? "M" : "L") + number(o.points[p].x) + " " + number(o.points[p].y);
        }
        svg += "Z\"/>";
    }
    return svg + "</svg>";
}

} // namespace web
