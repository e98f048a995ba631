#include "element_picker.h"
#include "recording_views.h"

#include <gtest/gtest.h>

using behaviour::Control;
using behaviour::ElementPicker;
using behaviour::Point;
using behaviour::RecordingMainView;
using behaviour::RecordingPickerView;

namespace {

using Lines = std::vector<std::u32string>;

// Columns inside field 1 and field 2 of either strip, and one in a gap.
constexpr int kField1 = 10;
constexpr int kField2 = 100;
constexpr int kGap = 85;

struct ElementPickerBehaviour : testing::Test {
    RecordingMainView mainView;
    behaviour::MainWindow main{mainView};
    RecordingPickerView view;
    ElementPicker picker{view, main};

    ElementPickerBehaviour() {
        // Each code box holds its own layout name, so an appended element names its box.
        for (tamrik::CodeKind kind : tamrik::kCodeKinds) {
            const Control box = behaviour::codeBox(kind);
            const std::string_view name = behaviour::uiName(box);
            mainView.text(box) = std::u32string(name.begin(), name.end());
        }
    }
    // Opened as the main window opens it.
    void open() {
        main.Button2Click();
        picker.FormCreate();
    }
};

TEST_F(ElementPickerBehaviour, StandsAtTheOffsetAndFollowsTheMainWindow) {
    open();
    EXPECT_EQ(view.origin, (Point{305, 120}));
    picker.Timer1Timer();
    EXPECT_EQ(view.moves.size(), 1u); // in place: not moved again
    mainView.origin = {-40, 7};
    picker.Timer1Timer();
    EXPECT_EQ(view.origin, (Point{165, 77}));
    EXPECT_EQ(view.moves.size(), 2u);
}

// Closed, a picker is hidden for good and still follows the main window at every tick, without
// asking where its own window is: nothing else moves it.
TEST_F(ElementPickerBehaviour, AHiddenPickerFollowsFromWhereItPutItself) {
    open();
    picker.Button1Click();
    picker.closing();
    EXPECT_TRUE(view.hidden);
    const int reads = view.originReads;
    picker.Timer1Timer();
    EXPECT_EQ(view.moves.size(), 1u);
    mainView.origin = {0, 0};
    picker.Timer1Timer();
    picker.Timer1Timer();
    EXPECT_EQ(view.moves, (std::vector<Point>{{305, 120}, {205, 70}}));
    EXPECT_EQ(view.originReads, reads);
}

// Fields 1 to 4 append Edit2, Edit6, Edit4, Edit8 from the cathode strip and Edit3, Edit7,
// Edit5, Edit9 from the anode strip, into one array.
TEST_F(ElementPickerBehaviour, FieldsAppendTheirCodeBoxes) {
    open();
    const int columns[] = {40, 100, 170, 230};
    for (int column : columns) {
        picker.Image1MouseMove(column);
        picker.Image1Click();
    }
    for (int column : columns) {
        picker.Image2MouseMove(column);
        picker.Image2Click();
    }
    EXPECT_EQ(mainView.lines.lines,
              (Lines{U"flash char buf[ ] = {", U"Edit2     , // 0", U"Edit6     , // 1",
                     U"Edit4     , // 2", U"Edit8     , // 3", U"Edit3     , // 4",
                     U"Edit7     , // 5", U"Edit5     , // 6", U"Edit9       // 7", U"};"}));
    EXPECT_TRUE(mainView.enabled[behaviour::index(Control::ClearArray)]);
}

// After a move into a gap, a click changes nothing at all, on either strip.
TEST_F(ElementPickerBehaviour, ClickAfterAGapAppendsNothing) {
    open();
    picker.Image1MouseMove(kField1);
    picker.Image1Click();
    const Lines before = mainView.lines.lines;
    picker.Image2MouseMove(kGap);
    picker.Image1Click();
    picker.Image2Click();
    EXPECT_EQ(mainView.lines.lines, before);
    EXPECT_EQ(main.state().array.elementCounter, 1);
}

// The strip's box text is read at the click: a click before the main window's refresh tick
// appends the text from before the segment change.
TEST_F(ElementPickerBehaviour, ClickBeforeTheRefreshTickAppendsTheOldCode) {
    open();
    mainView.text(Control::CathodeA7Hex) = U"0x00";
    main.Image1MouseMove(0, 0);
    main.litPictureClick(tamrik::Segment::A); // a change waiting for the tick
    picker.Image1MouseMove(kField2);
    picker.Image1Click();
    main.Timer1Timer();
    picker.Image1Click();
    EXPECT_EQ(mainView.lines.lines,
              (Lines{U"flash char buf[ ] = {", U"0x00      ,// 0", U"0x00       // 1", U"};"}));
}

// "Отмена" asks the window to close; the close hides it, enables OpenPicker and ends the array,
// so the next click starts a new array below the old text, numbered from 0.
TEST_F(ElementPickerBehaviour, CloseEndsTheArray) {
    open();
    picker.Image1MouseMove(kField1);
    picker.Image1Click();
    picker.Button1Click();
    EXPECT_EQ(view.closes, 1);
    picker.closing();
    EXPECT_TRUE(view.hidden);
    EXPECT_TRUE(mainView.enabled[behaviour::index(Control::OpenPicker)]);
    EXPECT_FALSE(main.state().array.arrayStarted);

    RecordingPickerView secondView;
    ElementPicker second{secondView, main};
    main.Button2Click();
    second.FormCreate();
    second.Image1Click(); // the pointer data is shared: still over field 1
    EXPECT_EQ(mainView.lines.lines, (Lines{U"flash char buf[ ] = {", U"Edit2       // 0", U"};",
                                           U"flash char buf[ ] = {", U"Edit2       // 0", U"};"}));
}

// Emptying the box while the picker is hidden: the hidden picker's tick ends the array, so the
// next opening starts afresh at the top.
TEST_F(ElementPickerBehaviour, AHiddenPickersTickEndsAnEmptiedArray) {
    open();
    picker.Image2MouseMove(kField1);
    picker.Image2Click();
    picker.closing();
    main.Button2Click(); // a new picker opens; the old one keeps ticking, hidden
    main.Button4Click();
    EXPECT_TRUE(mainView.lines.lines.empty());
    picker.Timer1Timer();
    EXPECT_FALSE(main.state().array.arrayStarted);
    picker.Image2Click();
    EXPECT_EQ(mainView.lines.lines, (Lines{U"flash char buf[ ] = {", U"Edit3       // 0", U"};"}));
}

} // namespace
