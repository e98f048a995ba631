#include "segment_editor.h"

#include <gtest/gtest.h>

using tamrik::Segment;
using tamrik::SegmentEditor;

// A click tests the position of the last move, never its own.
TEST(SegmentEditor, ClickLightsWhatLiesUnderTheLastMove) {
    SegmentEditor editor;
    EXPECT_TRUE(editor.lightAtPointer().empty()); // no move yet: (0, 0) is background
    editor.pointerMoved(112, 50);                 // on B
    EXPECT_EQ(editor.lightAtPointer(), std::vector<Segment>{Segment::B});
    editor.pointerMoved(101, 126); // on C
    EXPECT_EQ(editor.lightAtPointer(), std::vector<Segment>{Segment::C});
    EXPECT_EQ(editor.texts().cathodeA7Bin, U"0b01100000");
    EXPECT_EQ(editor.texts().anodeA0Hex, U"0xF9");
    // Lighting a lit segment again changes nothing.
    editor.lightAtPointer();
    EXPECT_EQ(editor.weightsA7()[tamrik::index(Segment::C)], 32);
    EXPECT_EQ(editor.weightsA0()[tamrik::index(Segment::C)], 4);
}

TEST(SegmentEditor, OverlapLightsBothAndDarkeningTakesOne) {
    SegmentEditor editor;
    editor.pointerMoved(108, 19); // where A's and B's hit rectangles overlap
    EXPECT_EQ(editor.lightAtPointer(), (std::vector<Segment>{Segment::A, Segment::B}));
    editor.darken(Segment::A);
    EXPECT_EQ(editor.texts().cathodeA7Hex, U"0x40");
    editor.darken(Segment::A); // already dark
    editor.darken(Segment::B);
    EXPECT_EQ(editor.texts().cathodeA7Bin, U"0b00000000");
    EXPECT_EQ(editor.texts().anodeA7Bin, U"0b11111111");
}
