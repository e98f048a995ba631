/*
 * Tests the web workbench's segment outlines, glyph SVGs and table pictures. Three helpers support
 * them: `inside` tests a point against a polygon by the even-odd rule, `centre` gives a middle
 * point for an outline, and `litIn` reads the lit segment names back out of an SVG string. The
 * outline test feeds each outline's centre to `inside`, and the SVG and table tests check
 * `litIn`'s names against the lit bits.
 */
#include "glyph_outlines.h"
#include "glyph_svg.h"
#include "table_pictures.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tamrik::Display;
using tamrik::DisplayKind;
using tamrik::PointF;

// Casts a ray from p towards +x and flips `in` at each edge it crosses, so an odd count means
// inside. `j` starts at size() - 1, so the polygon must have points; the callers skip empty
// outlines.
bool inside(const std::vector<PointF>& polygon, PointF p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF& a = polygon[i];
        const PointF& b = polygon[j];
        // The first test passes only for an edge that straddles p.y, so b.y - a.y is never zero in
        // the division, which gives the x where the edge meets that row.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// An outline with no points is a dot and answers with the dot's centre; otherwise this is the
// plain mean of the vertices, not the area centroid.
PointF centre(const web::SegmentOutline& o) {
    if (o.points.empty())
        return o.dot.centre;
    PointF sum;
    for (const PointF& p : o.points)
        sum = {sum.x + p.x, sum.y + p.y};
    return {sum.x / o.points.size(), sum.y / o.points.size()};
}

// The segments' names lit in a picture, in its order.
std::vector<std::string> litIn(const std::string& svg) {
    std::vector<std::string> names;
    // Only an element whose class is exactly "on", directly followed by data-segment, counts;
    // group 1 is the name.
    const std::regex on("class=\"on\" data-segment=\"([A-Z0-9]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), on); it != std::sregex_iterator();
         ++it)
        names.push_back((*it)[1]);
    return names;
}

// Every segment within the picture, standing on its own: its middle inside its outline and
// outside every other, so a click there picks it alone and no two are drawn over each other.
TEST(GlyphOutlines, EverySegmentInThePictureAndApartFromTheRest) {
    for (const Display display :
         {Display{DisplayKind::Seven, true}, Display{DisplayKind::Fourteen, true},
          Display{DisplayKind::Sixteen, true}, Display{DisplayKind::Sixteen, false}}) {
        const auto outlines = web::segmentOutlines(display);
        SCOPED_TRACE(tamrik::segmentCount(display));
        // One outline is expected for each segment the display has.
        ASSERT_EQ(outlines.size(), static_cast<std::size_t>(tamrik::segmentCount(display)));
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            for (const PointF& p : outlines[i].points) {
                EXPECT_GE(p.x, 0);
                EXPECT_LE(p.x, 134);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.y, 180);
            }
            // Dot segments have no polygon to test, so they are checked only against the bounds
            // above, which they pass trivially.
            if (outlines[i].points.empty())
                continue;
            EXPECT_TRUE(inside(outlines[i].points, centre(outlines[i]))) << i;
            for (std::size_t j = 0; j < outlines.size(); ++j)
                if (j != i && !outlines[j].points.empty())
                    EXPECT_FALSE(inside(outlines[j].points, centre(outlines[i])))
                        << i << " in " << j;
        }
    }
}

TEST(GlyphSvg, LitSegmentsByName) {
    struct Case {
        Display display;
        tamrik::Lit lit;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {{DisplayKind::Seven, true}, 0b10000110, {"B", "C", "H"}},
        {{DisplayKind::Fourteen, true}, 0x40C1, {"A", "G1", "G2", "DP"}},
        {{DisplayKind::Sixteen, false}, 0x8003, {"A1", "A2", "G1"}},
        {{DisplayKind::Sixteen, true}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(litIn(web::glyphSvg(c.display, c.lit)), c.names);
}

const char* const kTwoTables = "const unsigned char digits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,\n"
                               "  0x6D, 0x7D, 0x07, 0x7F, 0x6F};\n"
                               "const unsigned char lit[] = {0b11111100, 0b01100000};\n";

TEST(TablePictures, TheLimitCountsEveryTableAndTheCountsStayWhole) {
    web::PictureRequest request;
    request.display = "7";
    // The limit spans both tables: 10 digits use 10 of the 11, leaving 1 for `lit`, which still
    // reports its full count of 2.
    request.limit = 11;
    const auto tables = web::tablePictures(kTwoTables, request);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].label, "digits (line 1)");
    EXPECT_EQ(tables[0].reading, "HGFEDCBA (a0, tm1637), common cathode");
    EXPECT_EQ((std::vector<std::size_t>{tables[0].valueCount, tables[0].values.size(),
                                        tables[1].valueCount, tables[1].values.size()}),
              (std::vector<std::size_t>{10, 10, 2, 1}));
    EXPECT_EQ(tables[0].values[1].text, "0x06");
    EXPECT_EQ(litIn(tables[0].values[1].svg), (std::vector<std::string>{"B", "C"}));
    // `lit` is declared on the third line of kTwoTables.
    EXPECT_EQ(tables[1].values[0].line, 3);
}

TEST(TablePictures, AGivenWiringAndPolarity) {
    web::PictureRequest request;
    request.display = "7";
    request.wiring = "a7";
    request.polarity = "anode";
    request.limit = 100;
    // 0b11111100 on a7 lights A-F for a cathode, G and H for an anode.
    const auto tables = web::tablePictures(kTwoTables, request);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(litIn(tables[1].values[0].svg), (std::vector<std::string>{"G", "H"}));
    EXPECT_EQ(tables[1].reading, "ABCDEFGH (a7), common anode");
}

TEST(TablePictures, AWiringOrDisplayNotReadIsTheCommandsError) {
    web::PictureRequest request;
    request.limit = 10;
    // Neither pair is accepted, and each must throw instead of returning tables.
    for (const auto& [display, wiring] : {std::pair{"9", "auto"}, std::pair{"7", "abc"}}) {
        request.display = display;
        request.wiring = wiring;
        EXPECT_THROW(web::tablePictures(kTwoTables, request), std::invalid_argument)
            << display << wiring;
    }
}

TEST(TablePictures, ATableThatCannotBeReadSaysWhy) {
    web::PictureRequest request;
    request.limit = 10;
    // 0x1FF does not fit in an unsigned char, yet the call does not throw: the table comes back
    // with no values and a non-empty error.
    const auto tables = web::tablePictures("const unsigned char t[] = {0x3F, 0x1FF};\n", request);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables[0].values.empty());
    EXPECT_NE(tables[0].error, "");
}

} // namespace
