/*
 * The main window's Win32 side builds its controls from the layout, hooks each control event to a
 * handler that forwards to behaviour::MainWindow, and serves as that layer's view. Construction
 * fills controls_ so the view methods can reach any control by its behaviour::Control index. The
 * eight lit pictures get their bitmaps and segment handlers in one loop. Windows it opens are kept
 * in secondary_ until its destructor clears them, and destroying the window posts the quit message
 * that ends the message loop.
 */
#include "Unit3.h"

#include "Unit1.h"
#include "Unit2.h"

#include "pictures.h"
#include "platform.h"
#include "wide_text.h"

#include <string>

using behaviour::Control;

TForm3* Form3 = nullptr;

namespace {

// Period of the refresh timer in milliseconds; the timer starts switched off and runs only while
// the behaviour layer keeps it on.
constexpr UINT kTimer1Interval = 100;
constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

// A segment whose letter is C gives "digit/C.png", a path under the resources.
std::string litPictureFile(tamrik::Segment s) {
    return std::string("digit/") + tamrik::letter(s) + ".png";
}

} // namespace

TForm3::TForm3(platform::Services& services)
    : Form(win32::Unit3_layout::kWindow, kFrame, 0, nullptr),
      Controls(static_cast<const win32::Form&>(*this)), Timer1(hwnd(), kTimer1Interval),
      arrayLines_(Memo3), services_(services) {
    // Set before FormCreate, since a picker opened later reaches this window's behaviour through
    // Form3.
    Form3 = this;
    // Entry i is the layout control named by uiName for Control value i, so behaviour::index(c)
    // finds the control for c.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i] = &control(behaviour::uiName(static_cast<Control>(i)));
    Button1.onClick = [this] { Button1Click(); };
    Memo1.onClick = [this] { Memo1Click(); };
    Memo2.onClick = [this] { Memo2Click(); };

    // The lit pictures lie over the digit in the layout's stacking order (A on top) and are
    // drawn blended over it.
    Image1.setBitmap(win32::loadPicture("digit/Image1.png"));
    Image1.onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1.onClick = [this] { Image1Click(); };
    const std::pair<tamrik::Segment, void (TForm3::*)()> litClicks[] = {
        {tamrik::Segment::A, &TForm3::AClick}, {tamrik::Segment::B, &TForm3::BClick},
        {tamrik::Segment::C, &TForm3::CClick}, {tamrik::Segment::D, &TForm3::DClick},
        {tamrik::Segment::E, &TForm3::EClick}, {tamrik::Segment::F, &TForm3::FClick},
        {tamrik::Segment::G, &TForm3::GClick}, {tamrik::Segment::H, &TForm3::HClick},
    };
    // Each lit picture is looked up through the same Control table; the cast holds because
    // litPicture names a picture control.
    for (const auto& [segment, handler] : litClicks) {
        auto& picture = static_cast<win32::Picture&>(
            *controls_[behaviour::index(behaviour::litPicture(segment))]);
        picture.setBitmap(win32::loadPicture(litPictureFile(segment)));
        // The member pointer is copied into the closure, so each picture keeps its own segment
        // handler after the loop ends.
        picture.onClick = [this, handler = handler] { (this->*handler)(); };
    }

    Timer1.onTimer = [this] { Timer1Timer(); };
    Image2.onClick = [this] { Image2Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button4.onClick = [this] { Button4Click(); };

    centreOnDesktop();
    // Runs last, once every handler is wired and the window is placed, so the behaviour layer sees
    // a complete view.
    FormCreate();
}

TForm3::~TForm3() {
    // The secondary windows go first, while this window's behaviour and services, which they refer
    // to, still exist.
    secondary_.clear();
    if (Form3 == this)
        Form3 = nullptr;
}

LRESULT TForm3::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Destroying the main window ends the program's message loop.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return Form::onMessage(message, wParam, lParam);
}

void TForm3::onClose() {
    // The behaviour layer finishes its closing work while the window still exists; DestroyWindow
    // then sends WM_DESTROY.
    FormClose();
    DestroyWindow(hwnd());
}

void TForm3::FormCreate() {
    behaviour_.FormCreate();
}
void TForm3::FormClose() {
    behaviour_.FormClose();
}
void TForm3::requestRefresh() {
    behaviour_.requestRefresh();
}
void TForm3::Image1MouseMove(int x, int y) {
    behaviour_.Image1MouseMove(x, y);
}
void TForm3::Image1Click() {
    behaviour_.Image1Click();
}
void TForm3::AClick() {
    behaviour_.litPictureClick(tamrik::Segment::A);
}
void TForm3::BClick() {
    behaviour_.litPictureClick(tamrik::Segment::B);
}
void TForm3::CClick() {
    behaviour_.litPictureClick(tamrik::Segment::C);
}
void TForm3::DClick() {
    behaviour_.litPictureClick(tamrik::Segment::D);
}
void TForm3::EClick() {
    behaviour_.litPictureClick(tamrik::Segment::E);
}
void TForm3::FClick() {
    behaviour_.litPictureClick(tamrik::Segment::F);
}
void TForm3::GClick() {
    behaviour_.litPictureClick(tamrik::Segment::G);
}
void TForm3::HClick() {
    behaviour_.litPictureClick(tamrik::Segment::H);
}
void TForm3::Timer1Timer() {
    behaviour_.Timer1Timer();
}
void TForm3::Button1Click() {
    behaviour_.Button1Click();
}
void TForm3::Memo1Click() {
    behaviour_.Memo1Click();
}
void TForm3::Memo2Click() {
    behaviour_.Memo2Click();
}
void TForm3::Image2Click() {
    behaviour_.Image2Click();
}
void TForm3::Button2Click() {
    behaviour_.Button2Click();
}
void TForm3::Button4Click() {
    behaviour_.Button4Click();
}

// The view: the behaviour layer's roles on this window's controls.

std::u32string TForm3::controlText(Control c) const {
    // An edit box gives its own text; any other control here is read as a memo, whose wide text is
    // converted back.
    win32::Window* w = controls_[behaviour::index(c)];
    if (auto* edit = dynamic_cast<win32::EditBox*>(w))
        return edit->text();
    return win32::fromWide(dynamic_cast<win32::Memo&>(*w).wideText());
}

void TForm3::setControlText(Control c, const std::u32string& text) {
    win32::Window* w = controls_[behaviour::index(c)];
    // Edit box first, then label; anything else is treated as a memo.
    if (auto* edit = dynamic_cast<win32::EditBox*>(w))
        edit->setText(text);
    else if (auto* label = dynamic_cast<win32::Label*>(w))
        label->setText(text);
    else // a memo's whole text goes in with one SetWindowTextW
        dynamic_cast<win32::Memo&>(*w).setText(text);
}

void TForm3::enableControl(Control c, bool enabled) {
    controls_[behaviour::index(c)]->setEnabled(enabled);
}

void TForm3::showControl(Control c, bool shown) {
    controls_[behaviour::index(c)]->setVisible(shown);
}

tamrik::LineList& TForm3::arrayLines() {
    return arrayLines_;
}

bool TForm3::refreshTimerRunning() const {
    return Timer1.isEnabled();
}
void TForm3::startRefreshTimer() {
    Timer1.setEnabled(true);
}
void TForm3::stopRefreshTimer() {
    Timer1.setEnabled(false);
}

// This window keeps the windows it opens, hidden after closing, to the end; the pickers of
// earlier openings stay.
void TForm3::openPicker() {
    // Each opening adds a new window; nothing is reused.
    secondary_.push_back(std::make_unique<TForm1>(hwnd()));
    secondary_.back()->show();
}
void TForm3::openAbout() {
    secondary_.push_back(std::make_unique<TForm2>(hwnd(), services_));
    secondary_.back()->show();
}

void TForm3::activateKeyboardLayout(const std::string& layoutId) {
    services_.activateKeyboardLayout(layoutId);
}

behaviour::Point TForm3::windowOrigin() const {
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    return {outer.left, outer.top};
}
