#include "main_window.h"
#include "recording_views.h"

#include "segment_geometry.h"

#include <gtest/gtest.h>

#include <utility>

using behaviour::Control;
using behaviour::MainWindow;
using behaviour::RecordingMainView;
using tamrik::Segment;

namespace {

// A point of the digit picture over segment s and no other.
std::pair<int, int> pointOnlyOver(Segment s) {
    for (int y = 0; y < tamrik::kDigitPicture.height; ++y)
        for (int x = 0; x < tamrik::kDigitPicture.width; ++x)
            if (tamrik::segmentsAt(x, y) == std::vector<Segment>{s})
                return {x, y};
    ADD_FAILURE() << "no point over segment " << tamrik::letter(s) << " alone";
    return {0, 0};
}

struct MainWindowBehaviour : testing::Test {
    RecordingMainView view;
    MainWindow main{view};

    void clickSegment(Segment s) {
        const auto [x, y] = pointOnlyOver(s);
        main.Image1MouseMove(x, y);
        main.Image1Click();
    }
    // The code boxes by their layout names, Edit2 to Edit9.
    std::vector<std::pair<std::string, std::u32string>> codeBoxes() const {
        std::vector<std::pair<std::string, std::u32string>> boxes;
        for (tamrik::CodeKind kind : tamrik::kCodeKinds) {
            const Control box = behaviour::codeBox(kind);
            boxes.emplace_back(behaviour::uiName(box), view.texts[behaviour::index(box)]);
        }
        return boxes;
    }
};

TEST_F(MainWindowBehaviour, KeyboardLayoutEnglishOnCreateRussianOnClose) {
    main.FormCreate();
    main.FormClose();
    EXPECT_EQ(view.layouts, (std::vector<std::string>{"00000409", "00000419"}));
}

// The number inverter writes the inverse into Label4 and the entry, the number read into Label3.
TEST_F(MainWindowBehaviour, NumberInverterPress) {
    view.text(Control::NumberEntry) = U"10100101";
    main.Button1Click();
    EXPECT_EQ(view.text(Control::InvertedNumber), U"0b01011010");
    EXPECT_EQ(view.text(Control::EnteredNumber), U"0b10100101");
    EXPECT_EQ(view.text(Control::NumberEntry), U"0b01011010");
    EXPECT_EQ(behaviour::uiName(Control::InvertedNumber), "Label4");
    EXPECT_EQ(behaviour::uiName(Control::EnteredNumber), "Label3");
    EXPECT_EQ(behaviour::uiName(Control::NumberEntry), "Edit1");
}

TEST_F(MainWindowBehaviour, ArrayInverterClicks) {
    view.text(Control::ArrayEntry) = U"01100110\r\n10101010";
    main.Memo2Click();
    EXPECT_EQ(view.text(Control::InvertedArray),
              U"0b10011001\n0b01010101\n\nКоличество\n           элементов: 2");
    main.Memo1Click();
    EXPECT_EQ(view.text(Control::ArrayEntry), U"");
    EXPECT_EQ(view.text(Control::InvertedArray),
              U"0b10011001\n0b01010101\n\nКоличество\n           элементов: 2");
}

// A segment click shows its lit picture at once; the code boxes change only at Timer1's tick,
// which then stops the timer. The tick is called here, so no clock decides the outcome.
TEST_F(MainWindowBehaviour, SegmentClickRefreshesTheBoxesAtTheTick) {
    clickSegment(Segment::A);
    EXPECT_TRUE(view.shown[behaviour::index(Control::LitA)]);
    EXPECT_TRUE(view.timerRunning);
    EXPECT_EQ(view.text(Control::CathodeA7Binary), U""); // not before the tick
    main.Timer1Timer();
    EXPECT_FALSE(view.timerRunning);
    const std::vector<std::pair<std::string, std::u32string>> expected = {
        {"Edit2", U"0b10000000"}, {"Edit3", U"0b01111111"}, {"Edit4", U"0b00000001"},
        {"Edit5", U"0b11111110"}, {"Edit6", U"0x80"},       {"Edit7", U"0x7F"},
        {"Edit8", U"0x01"},       {"Edit9", U"0xFE"},
    };
    EXPECT_EQ(codeBoxes(), expected);
}

// Clicks within one period share one tick: a running timer is not started again, so its
// period is not restarted.
TEST_F(MainWindowBehaviour, ClicksBeforeTheTickDoNotRestartTheTimer) {
    clickSegment(Segment::B);
    clickSegment(Segment::C);
    main.litPictureClick(Segment::B);
    EXPECT_EQ(view.timerStarts, 1);
    main.Timer1Timer();
    EXPECT_EQ(view.text(Control::CathodeA7Binary), U"0b00100000"); // C alone
    clickSegment(Segment::D);
    EXPECT_EQ(view.timerStarts, 2);
}

// A click on a lit picture hides it and darkens its segment at the next tick; the pointer
// position the digit click tests is the last move's, not where the click itself was.
TEST_F(MainWindowBehaviour, LitPictureClickDarkens) {
    for (Segment s : tamrik::kAllSegments)
        clickSegment(s);
    main.Timer1Timer();
    EXPECT_EQ(view.text(Control::CathodeA7Hex), U"0xFF");
    main.litPictureClick(Segment::H);
    EXPECT_FALSE(view.shown[behaviour::index(Control::LitH)]);
    EXPECT_TRUE(view.timerRunning);
    main.Timer1Timer();
    EXPECT_EQ(view.text(Control::CathodeA7Hex), U"0xFE");
    EXPECT_EQ(view.text(Control::AnodeA0Hex), U"0x80");
    main.Image1Click(); // no move since: the last position was over H, which lights again
    EXPECT_TRUE(view.shown[behaviour::index(Control::LitH)]);
}

TEST_F(MainWindowBehaviour, LitPicturesAreTheSegmentsLetters) {
    for (Segment s : tamrik::kAllSegments) {
        EXPECT_EQ(behaviour::uiName(behaviour::litPicture(s)), std::string(1, tamrik::letter(s)));
        EXPECT_EQ(behaviour::litSegment(behaviour::litPicture(s)), s);
    }
    EXPECT_EQ(behaviour::litSegment(Control::NumberEntry), std::nullopt);
}

TEST_F(MainWindowBehaviour, OpeningThePickerAndClearingTheArray) {
    main.Button2Click();
    EXPECT_EQ(view.pickersOpened, 1);
    EXPECT_TRUE(view.enabled[behaviour::index(Control::ArrayText)]);
    EXPECT_FALSE(view.enabled[behaviour::index(Control::OpenPicker)]);

    main.appendToArray(U"0x06");
    EXPECT_TRUE(view.enabled[behaviour::index(Control::ClearArray)]);
    EXPECT_EQ(view.lines.lines,
              (std::vector<std::u32string>{U"flash char buf[ ] = {", U"0x06       // 0", U"};"}));
    main.Button4Click();
    EXPECT_TRUE(view.lines.lines.empty());
    EXPECT_FALSE(view.enabled[behaviour::index(Control::ClearArray)]);
    EXPECT_TRUE(main.state().array.arrayStarted); // the pickers' tick ends it
}

TEST_F(MainWindowBehaviour, EveryThumbnailClickOpensAnAboutWindow) {
    main.Image2Click();
    main.Image2Click();
    EXPECT_EQ(view.aboutsOpened, 2);
}

// Every role has its own control in the layout.
TEST(ControlRoles, NamesAreDistinct) {
    for (std::size_t i = 0; i < behaviour::kControlCount; ++i)
        for (std::size_t j = i + 1; j < behaviour::kControlCount; ++j)
            EXPECT_NE(behaviour::uiName(static_cast<Control>(i)),
                      behaviour::uiName(static_cast<Control>(j)));
}

} // namespace
