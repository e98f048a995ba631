#include "picker_pointer.h"

#include <gtest/gtest.h>

using tamrik::PickerPointer;
using tamrik::Strip;

// The flag follows moves over fields and gaps; the outer columns leave it alone, and a click
// appends the field of its own strip's last column.
TEST(PickerPointer, ClickAppendsOnlyAfterAMoveOverAField) {
    PickerPointer pointer;
    EXPECT_EQ(pointer.clickedField(Strip::Cathode), 0);
    pointer.moved(Strip::Cathode, 233); // field 4
    EXPECT_EQ(pointer.clickedField(Strip::Cathode), 4);
    pointer.moved(Strip::Cathode, 249); // outer column: the flag stays set
    EXPECT_TRUE(pointer.pointerOverField);
    EXPECT_EQ(pointer.clickedField(Strip::Cathode), 0); // but no field there
    pointer.moved(Strip::Anode, 100);                   // field 2 of the other strip
    EXPECT_EQ(pointer.clickedField(Strip::Anode), 2);
    EXPECT_EQ(pointer.image1X, 249);
    pointer.moved(Strip::Anode, 85); // a gap clears the flag for both strips
    EXPECT_EQ(pointer.clickedField(Strip::Anode), 0);
    pointer.moved(Strip::Cathode, 0); // outer column: still clear
    EXPECT_FALSE(pointer.pointerOverField);
}

TEST(PickerPointer, FieldsAppendTheCodeBoxesInStripOrder) {
    const std::pair<Strip, const char*> expected[] = {{Strip::Cathode, "Edit2 Edit6 Edit4 Edit8"},
                                                      {Strip::Anode, "Edit3 Edit7 Edit5 Edit9"}};
    for (const auto& [strip, boxes] : expected) {
        std::string names;
        for (int field = 1; field <= 4; ++field)
            names += std::string(tamrik::fieldBox(strip, field)) + (field < 4 ? " " : "");
        EXPECT_EQ(names, boxes);
    }
}
