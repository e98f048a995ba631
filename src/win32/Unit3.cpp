#include "Unit3.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3_layout.h"

#include "array_inverter.h"
#include "code_boxes.h"
#include "memo_lines.h"
#include "number_inverter.h"
#include "pictures.h"
#include "platform.h"
#include "segment_editor.h"
#include "wide_text.h"

#include <string>

TForm3* Form3 = nullptr;

namespace {

// The segment state and the pointer position recorded over the digit picture.
tamrik::SegmentEditor segments;

constexpr UINT kTimer1Interval = 100;
constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

TForm3* registered(TForm3* form) {
    Form3 = form;
    return form;
}

win32::Picture& litPicture(TForm3& form, tamrik::Segment s) {
    win32::Picture* const pictures[] = {&form.A, &form.B, &form.C, &form.D,
                                        &form.E, &form.F, &form.G, &form.H};
    return *pictures[tamrik::index(s)];
}

void darken(TForm3& form, tamrik::Segment s) {
    litPicture(form, s).setVisible(false);
    form.requestRefresh();
    segments.darken(s);
}

std::string litPictureFile(tamrik::Segment s) {
    return std::string("digit/") + tamrik::letter(s) + ".png";
}

} // namespace

// Form3 is set before the window's construction begins, as the picker expects.
TForm3::TForm3()
    : Form((registered(this), win32::Unit3_layout::kWindow), kFrame, 0, nullptr),
      Panel1(control<win32::Panel>("Panel1")), Edit1(control<win32::EditBox>("Edit1")),
      Button1(control<win32::Button>("Button1")), Label1(control<win32::Label>("Label1")),
      Label2(control<win32::Label>("Label2")), Label3(control<win32::Label>("Label3")),
      Label4(control<win32::Label>("Label4")), Panel2(control<win32::Panel>("Panel2")),
      Memo1(control<win32::Memo>("Memo1")), Memo2(control<win32::Memo>("Memo2")),
      Image1(control<win32::Picture>("Image1")), H(control<win32::Picture>("H")),
      D(control<win32::Picture>("D")), A(control<win32::Picture>("A")),
      B(control<win32::Picture>("B")), F(control<win32::Picture>("F")),
      E(control<win32::Picture>("E")), G(control<win32::Picture>("G")),
      C(control<win32::Picture>("C")), Panel3(control<win32::Panel>("Panel3")),
      Edit2(control<win32::EditBox>("Edit2")), Edit3(control<win32::EditBox>("Edit3")),
      Label5(control<win32::Label>("Label5")), Label6(control<win32::Label>("Label6")),
      Timer1(hwnd(), kTimer1Interval), Edit4(control<win32::EditBox>("Edit4")),
      Edit5(control<win32::EditBox>("Edit5")), Edit6(control<win32::EditBox>("Edit6")),
      Edit7(control<win32::EditBox>("Edit7")), Edit8(control<win32::EditBox>("Edit8")),
      Edit9(control<win32::EditBox>("Edit9")), Button2(control<win32::Button>("Button2")),
      Button4(control<win32::Button>("Button4")), Memo3(control<win32::Memo>("Memo3")),
      Image2(control<win32::Picture>("Image2")) {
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
    for (const auto& [segment, handler] : litClicks) {
        win32::Picture& picture = litPicture(*this, segment);
        picture.setBitmap(win32::loadPicture(litPictureFile(segment)));
        picture.onClick = [this, handler = handler] { (this->*handler)(); };
    }

    Timer1.onTimer = [this] { Timer1Timer(); };
    Image2.onClick = [this] { Image2Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button4.onClick = [this] { Button4Click(); };

    centreOnDesktop();
    FormCreate();
}

TForm3::~TForm3() {
    secondary_.clear();
    if (Form3 == this)
        Form3 = nullptr;
}

LRESULT TForm3::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return Form::onMessage(message, wParam, lParam);
}

void TForm3::onClose() {
    FormClose();
    DestroyWindow(hwnd());
}

void TForm3::FormCreate() {
    platform::services().activateKeyboardLayout(platform::kLayoutEnglishUS);
}

void TForm3::FormClose() {
    platform::services().activateKeyboardLayout(platform::kLayoutRussian);
}

void TForm3::requestRefresh() {
    Timer1.setEnabled(true);
}

void TForm3::Image1MouseMove(int x, int y) {
    segments.pointerMoved(x, y);
}

void TForm3::Image1Click() {
    requestRefresh();
    for (tamrik::Segment s : segments.lightAtPointer())
        litPicture(*this, s).setVisible(true);
}

void TForm3::AClick() {
    darken(*this, tamrik::Segment::A);
}
void TForm3::BClick() {
    darken(*this, tamrik::Segment::B);
}
void TForm3::CClick() {
    darken(*this, tamrik::Segment::C);
}
void TForm3::DClick() {
    darken(*this, tamrik::Segment::D);
}
void TForm3::EClick() {
    darken(*this, tamrik::Segment::E);
}
void TForm3::FClick() {
    darken(*this, tamrik::Segment::F);
}
void TForm3::GClick() {
    darken(*this, tamrik::Segment::G);
}
void TForm3::HClick() {
    darken(*this, tamrik::Segment::H);
}

void TForm3::Timer1Timer() {
    const tamrik::CodeTexts codes = segments.texts();
    for (const auto& [box, text] : tamrik::codeBoxTexts(codes))
        control<win32::EditBox>(box).setText(*text);
    Timer1.setEnabled(false);
}

void TForm3::Button1Click() {
    const tamrik::NumberInversion result = tamrik::invertNumber(Edit1.text());
    Label4.setText(result.inverted);
    Label3.setText(result.source);
    Edit1.setText(result.inverted);
}

void TForm3::Memo1Click() {
    Memo1.setText({});
}

void TForm3::Memo2Click() {
    // The whole output goes in with one SetWindowTextW.
    const std::vector<std::u32string> lines = tamrik::splitLines(win32::fromWide(Memo1.wideText()));
    Memo2.setText(tamrik::invertedArrayText(lines));
}

void TForm3::Image2Click() {
    // A new About window every time; this window keeps it, hidden after closing, to the end.
    secondary_.push_back(std::make_unique<TForm2>(hwnd()));
    secondary_.back()->show();
}

// Opens a new element picker; the pickers of earlier openings stay hidden.
void TForm3::Button2Click() {
    secondary_.push_back(std::make_unique<TForm1>(hwnd()));
    secondary_.back()->show();
    Memo3.setEnabled(true);
    Button2.setEnabled(false);
}

// Empties Memo3 and leaves the array state alone: a picker's next tick finds the box empty
// and ends the array.
void TForm3::Button4Click() {
    win32::MemoLines(Memo3).clear();
    Button4.setEnabled(false);
}
