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

// Fields 1 to 4: binary and hexadecimal with A in bit 7, then with A in bit 0, each strip with
// its own polarity.
TEST(PickerPointer, FieldsAppendTheCodesInStripOrder) {
    using tamrik::Base;
    using tamrik::BitOrder;
    using tamrik::Polarity;
    const std::pair<Strip, Polarity> strips[] = {{Strip::Cathode, Polarity::Cathode},
                                                 {Strip::Anode, Polarity::Anode}};
    const std::pair<BitOrder, Base> fields[] = {{BitOrder::A7, Base::Binary},
                                                {BitOrder::A7, Base::Hex},
                                                {BitOrder::A0, Base::Binary},
                                                {BitOrder::A0, Base::Hex}};
    for (const auto& [strip, polarity] : strips)
        for (int field = 1; field <= 4; ++field) {
            const auto& [order, base] = fields[field - 1];
            EXPECT_EQ(tamrik::fieldCode(strip, field), (tamrik::CodeKind{polarity, order, base}))
                << "field " << field;
        }
}
