/*
 * Forwards the About window's two clicks to its view: close, or open the mail link.
 */
#include "about_window.h"

#include "contact.h"

namespace behaviour {

void AboutWindow::Button1Click() {
    view_.closeWindow();
}

void AboutWindow::Label3Click() {
    view_.openMailLink(tamrik::contactMailLink());
}

} // namespace behaviour
