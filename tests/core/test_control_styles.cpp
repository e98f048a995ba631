#include "control_styles.h"
#include "desktop_centre.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using tamrik::controlStyle;

TEST(ControlStyles, OneRowPerControlAndAWindowFontForEachWindow) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const tamrik::ControlStyle& style : tamrik::controlStyles())
        EXPECT_TRUE(seen.insert({style.window, style.control}).second)
            << style.window << " " << style.control;
    for (std::string_view window : {"TForm3", "TForm1", "TForm2"}) {
        const tamrik::ControlStyle* own = controlStyle(window, window);
        ASSERT_NE(own, nullptr) << window;
        EXPECT_EQ(own->font->family, tamrik::kTahoma);
        EXPECT_EQ(own->font->pixelHeight, 11);
    }
    EXPECT_EQ(controlStyle("TForm3", "Button1"), nullptr);
}

// Hints only on the digit picture, its lit pictures, the thumbnail and the picker's strips;
// only the boxes the user types into hold text of any length.
TEST(ControlStyles, HintsAndEditingWhereTheUserNeedsThem) {
    std::set<std::string> hinted, unlimited, readOnly;
    for (const tamrik::ControlStyle& style : tamrik::controlStyles()) {
        const std::string name = std::string(style.window) + "." + std::string(style.control);
        if (!style.hint.empty())
            hinted.insert(name);
        if (style.unlimitedText)
            unlimited.insert(name);
        if (style.readOnly)
            readOnly.insert(name);
    }
    EXPECT_EQ(hinted,
              (std::set<std::string>{"TForm3.Image1", "TForm3.A", "TForm3.B", "TForm3.C",
                                     "TForm3.D", "TForm3.E", "TForm3.F", "TForm3.G", "TForm3.H",
                                     "TForm3.Image2", "TForm1.Image1", "TForm1.Image2"}));
    EXPECT_EQ(unlimited, (std::set<std::string>{"TForm3.Edit1", "TForm3.Edit8", "TForm3.Memo1",
                                                "TForm3.Memo2", "TForm3.Memo3"}));
    EXPECT_EQ(readOnly,
              (std::set<std::string>{"TForm3.Edit2", "TForm3.Edit3", "TForm3.Edit4", "TForm3.Edit5",
                                     "TForm3.Edit6", "TForm3.Edit7", "TForm3.Edit9"}));
}

TEST(DesktopCentre, CentresTheOuterFrameInTheWorkArea) {
    // 686 x 384 client with a 1-pixel border and a 20-pixel title bar, on a work area that
    // starts below a panel.
    const tamrik::DesktopPoint at = tamrik::centredOrigin({688, 406}, {0, 30, 1280, 994});
    EXPECT_EQ(at.x, 296);
    EXPECT_EQ(at.y, 30 + 294);
    // A frame larger than the area sticks out on both sides alike.
    const tamrik::DesktopPoint big = tamrik::centredOrigin({1000, 800}, {0, 0, 800, 600});
    EXPECT_EQ(big.x, -100);
    EXPECT_EQ(big.y, -100);
}
