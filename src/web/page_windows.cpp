/*
 * Implements the three windows' views as calls on each window's page object. Controls are named to
 * the page by their uiName, and text crosses through fromPage and toPage. The main window creates
 * picker and About windows on request and keeps each one at the index that its page object was
 * opened with.
 */
#include "page_windows.h"

#include "page_text.h"

#include <stdexcept>

using emscripten::val;

namespace web {

namespace {

val nameOf(behaviour::Control c) {
    return val(std::string(behaviour::uiName(c)));
}

// The page's origin() must return an object with integer x and y.
behaviour::Point pointOf(const val& origin) {
    return {origin["x"].as<int>(), origin["y"].as<int>()};
}

} // namespace

behaviour::Point PickerWindow::windowOrigin() const {
    return pointOf(page_.call<val>("origin"));
}
void PickerWindow::moveWindow(behaviour::Point origin) {
    page_.call<void>("move", origin.x, origin.y);
}
// Closing a picker runs its behaviour's closing step, the same one that the page's FormClose event
// reaches; it is not a hide.
void PickerWindow::closeWindow() {
    behaviour_.closing();
}
void PickerWindow::hideWindow() {
    page_.call<void>("hide");
}

void AboutWindow::closeWindow() {
    page_.call<void>("hide");
}
void AboutWindow::openMailLink(const std::string& link) {
    page_.call<void>("openLink", link);
}

// page_ is declared first, so the memo call uses the member rather than the moved-from parameter.
// behaviour_ is built last, when the view it is given already has its array lines.
MainWindow::MainWindow(val page)
    : page_(std::move(page)),
      arrayLines_(page_.call<val>("memo", nameOf(behaviour::Control::ArrayText))),
      behaviour_(*this) {}

PickerWindow& MainWindow::picker(int id) {
    if (id < 0 || id >= static_cast<int>(pickers_.size()))
        throw std::out_of_range("no element picker " + std::to_string(id));
    return *pickers_[static_cast<std::size_t>(id)];
}

AboutWindow& MainWindow::about(int id) {
    if (id < 0 || id >= static_cast<int>(abouts_.size()))
        throw std::out_of_range("no About window " + std::to_string(id));
    return *abouts_[static_cast<std::size_t>(id)];
}

std::u32string MainWindow::controlText(behaviour::Control c) const {
    return fromPage(page_.call<val>("text", nameOf(c)));
}

void MainWindow::setControlText(behaviour::Control c, const std::u32string& text) {
    page_.call<void>("setText", nameOf(c), toPage(text));
    // Writing the array text replaces what the kept lines were read from, so the copy is dropped.
    if (c == behaviour::Control::ArrayText)
        arrayLines_.edited();
}

void MainWindow::enableControl(behaviour::Control c, bool enabled) {
    page_.call<void>("enable", nameOf(c), enabled);
}

void MainWindow::showControl(behaviour::Control c, bool shown) {
    page_.call<void>("show", nameOf(c), shown);
}

bool MainWindow::refreshTimerRunning() const {
    return page_.call<bool>("timerRunning");
}
void MainWindow::startRefreshTimer() {
    page_.call<void>("startTimer");
}
void MainWindow::stopRefreshTimer() {
    page_.call<void>("stopTimer");
}

// The window is made first and then given its behaviour, whose creation places it; the pickers
// of earlier openings stay, hidden, and keep ticking.
void MainWindow::openPicker() {
    // The id is the new window's index in pickers_: the first picker is 0, the next 1, and so on.
    // picker(id) later accepts exactly these.
    const int id = static_cast<int>(pickers_.size());
    pickers_.push_back(
        std::make_unique<PickerWindow>(page_.call<val>("openPicker", id), behaviour_));
    pickers_.back()->behaviour().FormCreate();
}

void MainWindow::openAbout() {
    const int id = static_cast<int>(abouts_.size());
    // About windows are given no FormCreate call.
    abouts_.push_back(std::make_unique<AboutWindow>(page_.call<val>("openAbout", id)));
}

// A page cannot switch the visitor's keyboard layout.
void MainWindow::activateKeyboardLayout(const std::string&) {}

behaviour::Point MainWindow::windowOrigin() const {
    return pointOf(page_.call<val>("origin"));
}

} // namespace web
