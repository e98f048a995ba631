#pragma once

#include "controls.h"
#include "line_list.h"

#include <string>

namespace behaviour {

// A window's outer top-left corner in screen coordinates.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// What the main window's handlers do to its widgets; each front-end implements it over its own.
class MainView {
public:
    virtual ~MainView() = default;

    // Edit boxes and memos give their text; labels, edit boxes and memos take a new one (a label
    // sizes itself to it).
    virtual std::u32string controlText(Control c) const = 0;
    virtual void setControlText(Control c, const std::u32string& text) = 0;
    virtual void enableControl(Control c, bool enabled) = 0;
    virtual void showControl(Control c, bool shown) = 0;
    // The array text's lines, for the array steps.
    virtual tamrik::LineList& arrayLines() = 0;

    // Timer1, the 100 ms refresh of the code boxes.
    virtual bool refreshTimerRunning() const = 0;
    virtual void startRefreshTimer() = 0;
    virtual void stopRefreshTimer() = 0;

    // A new element picker or About window, owned by the main window and shown.
    virtual void openPicker() = 0;
    virtual void openAbout() = 0;

    virtual void activateKeyboardLayout(const std::string& layoutId) = 0;
    virtual Point windowOrigin() const = 0;
};

// The element picker's own window.
class PickerView {
public:
    virtual ~PickerView() = default;
    virtual Point windowOrigin() const = 0;
    virtual void moveWindow(Point origin) = 0;
    // Closes the window the way any other close does: the window then reports it (closing()).
    virtual void closeWindow() = 0;
    virtual void hideWindow() = 0;
};

class AboutView {
public:
    virtual ~AboutView() = default;
    virtual void closeWindow() = 0;
    // Hands the link to the desktop with the program's main window as the parent.
    virtual void openMailLink(const std::string& link) = 0;
};

} // namespace behaviour
