/*
 * Each view answers its interface's calls by writing into public fields rather than acting on
 * windows, so a test sets inputs directly and then reads back texts, enable and show flags, timer
 * starts, opened windows, keyboard layouts, window moves and mail links. RecordingMainView begins
 * in the state its constructor sets. RecordingPickerView's moveWindow also updates origin, so a
 * later windowOrigin call returns the moved position.
 */
#pragma once

// Views that hold their controls as plain values and record what the behaviour asked of the
// windows, so the handlers' rules run without a toolkit.

#include "views.h"

#include <array>
#include <string>
#include <vector>

namespace behaviour {

class RecordingMainView : public MainView {
public:
    std::array<std::u32string, kControlCount> texts{};
    // As the main window starts: the array text and its Clear button disabled, the lit
    // pictures hidden.
    std::array<bool, kControlCount> enabled{};
    std::array<bool, kControlCount> shown{};
    tamrik::VectorLines lines;
    bool timerRunning = false;
    // Counts every startRefreshTimer call, including one made while timerRunning is already true,
    // so a test can tell a repeated start from a single one.
    int timerStarts = 0;
    int pickersOpened = 0;
    int aboutsOpened = 0;
    // Keyboard layout ids in the order they were asked for, duplicates kept.
    std::vector<std::string> layouts;
    Point origin{100, 50};

    RecordingMainView() {
        enabled.fill(true);
        enabled[index(Control::ArrayText)] = false;
        enabled[index(Control::ClearArray)] = false;
        shown.fill(true);
        // Hides every control whose index lies from LitA to LitH, so the lit controls must sit
        // next to each other in index order.
        for (std::size_t i = index(Control::LitA); i <= index(Control::LitH); ++i)
            shown[i] = false;
    }

    // Gives a test a writable reference into the same array that controlText reads, for setting
    // input before a handler runs.
    std::u32string& text(Control c) { return texts[index(c)]; }

    std::u32string controlText(Control c) const override { return texts[index(c)]; }
    void setControlText(Control c, const std::u32string& t) override { texts[index(c)] = t; }
    void enableControl(Control c, bool on) override { enabled[index(c)] = on; }
    void showControl(Control c, bool on) override { shown[index(c)] = on; }
    tamrik::LineList& arrayLines() override { return lines; }
    bool refreshTimerRunning() const override { return timerRunning; }
    void startRefreshTimer() override {
        timerRunning = true;
        ++timerStarts;
    }
    void stopRefreshTimer() override { timerRunning = false; }
    void openPicker() override { ++pickersOpened; }
    void openAbout() override { ++aboutsOpened; }
    void activateKeyboardLayout(const std::string& id) override { layouts.push_back(id); }
    Point windowOrigin() const override { return origin; }
};

class RecordingPickerView : public PickerView {
public:
    Point origin{0, 0};
    std::vector<Point> moves;
    int closes = 0;
    bool hidden = false;
    // Mutable because the const windowOrigin increments it on every read.
    mutable int originReads = 0;

    Point windowOrigin() const override {
        ++originReads;
        return origin;
    }
    void moveWindow(Point to) override {
        origin = to;
        moves.push_back(to);
    }
    void closeWindow() override { ++closes; }
    void hideWindow() override { hidden = true; }
};

class RecordingAboutView : public AboutView {
public:
    int closes = 0;
    std::vector<std::string> mailLinks;

    void closeWindow() override { ++closes; }
    void openMailLink(const std::string& link) override { mailLinks.push_back(link); }
};

} // namespace behaviour
