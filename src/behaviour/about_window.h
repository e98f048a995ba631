#pragma once

#include "views.h"

namespace behaviour {

// What the About window's handlers do.
class AboutWindow {
public:
    explicit AboutWindow(AboutView& view) : view_(view) {}

    // Closing only hides it; the main window destroys it at the end of the program.
    void Button1Click();
    // The contact address's click: its mailto: link, a text of its own, not the label's.
    void Label3Click();

private:
    AboutView& view_;
};

} // namespace behaviour
