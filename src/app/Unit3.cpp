#include "Unit3.h"
#include "ui_Unit3.h"

#include "Unit1.h"
#include "Unit2.h"

#include "appearance.h"
#include "array_inverter.h"
#include "code_boxes.h"
#include "digit_pictures.h"
#include "enter_clicks.h"
#include "memo_lines.h"
#include "number_inverter.h"
#include "platform.h"
#include "pointer_events.h"
#include "segment_editor.h"

#include <QCloseEvent>
#include <QTimer>

TForm3* Form3 = nullptr;

namespace {

// The segment state: the lit segments' weights and the pointer position recorded over Image1.
tamrik::SegmentEditor segments;

QString fromCore(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

QLabel* litPicture(const Ui::TForm3& ui, tamrik::Segment s) {
    QLabel* const pictures[] = {ui.A, ui.B, ui.C, ui.D, ui.E, ui.F, ui.G, ui.H};
    return pictures[tamrik::index(s)];
}

// The lit pictures are hidden at start, so each is loaded when first shown: the window's first
// paint does not wait for eight pictures it does not show.
void showLit(const Ui::TForm3& ui, tamrik::Segment s) {
    QLabel* picture = litPicture(ui, s);
    if (picture->pixmap().isNull()) {
        picture->setPixmap(litSegmentPicture(s, picture->devicePixelRatioF()));
        picture->adjustSize(); // H sizes itself to its picture
    }
    picture->show();
}

// A click on a lit picture: the segment goes dark.
void darken(TForm3& form, tamrik::Segment s) {
    litPicture(*form.ui, s)->hide();
    form.requestRefresh();
    segments.darken(s);
}

} // namespace

void resetUnit3ForTests() {
    segments = {};
}

TForm3::TForm3(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::TForm3>()) {
    Form3 = this;
    applyWindowStyle(this, "TForm3");
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    applyControlStyles(this, "TForm3");
    clickButtonsOnEnter(this);

    connectInverters();
    connectSegmentPicker();
    connectArrayBuilder();
    connect(PointerEvents::watch(ui->Image2), &PointerEvents::clicked, this, &TForm3::Image2Click);

    centreOnDesktop(this);
    ui->Edit1->setFocus();
    FormCreate();
}

void TForm3::connectInverters() {
    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    // A click is on the memo's text area; its scroll bars only scroll.
    connect(PointerEvents::watch(ui->Memo1->viewport()), &PointerEvents::clicked, this,
            &TForm3::Memo1Click);
    connect(PointerEvents::watch(ui->Memo2->viewport()), &PointerEvents::clicked, this,
            &TForm3::Memo2Click);
}

// The lit pictures sit over Image1 in the .ui's stacking order (A on top) and paint no
// background, so the digit shows through their transparent pixels. A label takes clicks over
// its whole rectangle, so a shown picture catches every click on it.
void TForm3::connectSegmentPicker() {
    const qreal pixelRatio = devicePixelRatioF();
    ui->Image1->setPixmap(digitPicture(QStringLiteral("Image1"), pixelRatio));
    ui->Image1->setMouseTracking(true);
    PointerEvents* digit = PointerEvents::watch(ui->Image1);
    connect(digit, &PointerEvents::moved, this, &TForm3::Image1MouseMove);
    connect(digit, &PointerEvents::clicked, this, &TForm3::Image1Click);
    const std::pair<tamrik::Segment, void (TForm3::*)()> litClicks[] = {
        {tamrik::Segment::A, &TForm3::AClick}, {tamrik::Segment::B, &TForm3::BClick},
        {tamrik::Segment::C, &TForm3::CClick}, {tamrik::Segment::D, &TForm3::DClick},
        {tamrik::Segment::E, &TForm3::EClick}, {tamrik::Segment::F, &TForm3::FClick},
        {tamrik::Segment::G, &TForm3::GClick}, {tamrik::Segment::H, &TForm3::HClick},
    };
    for (const auto& [segment, handler] : litClicks) {
        QLabel* picture = litPicture(*ui, segment);
        picture->setAutoFillBackground(false);
        connect(PointerEvents::watch(picture), &PointerEvents::clicked, this, handler);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
}

void TForm3::connectArrayBuilder() {
    connect(ui->Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
}

TForm3::~TForm3() {
    Form3 = nullptr;
}

void TForm3::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm3::FormCreate() {
    platform::services().activateKeyboardLayout(platform::kLayoutEnglishUS);
}

void TForm3::FormClose() {
    platform::services().activateKeyboardLayout(platform::kLayoutRussian);
}

void TForm3::requestRefresh() {
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm3::Image1MouseMove(int x, int y) {
    segments.pointerMoved(x, y);
}

void TForm3::Image1Click() {
    requestRefresh();
    for (tamrik::Segment s : segments.lightAtPointer())
        showLit(*ui, s);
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
        findChild<QLineEdit*>(QLatin1String(box.data(), static_cast<qsizetype>(box.size())))
            ->setText(fromCore(*text));
    Timer1->stop();
}

void TForm3::Button1Click() {
    const tamrik::NumberInversion result = tamrik::invertNumber(ui->Edit1->text().toStdU32String());
    ui->Label4->setText(fromCore(result.inverted));
    ui->Label4->adjustSize();
    ui->Label3->setText(fromCore(result.source));
    ui->Label3->adjustSize();
    ui->Edit1->setText(fromCore(result.inverted));
}

void TForm3::Memo1Click() {
    ui->Memo1->clear();
}

void TForm3::Memo2Click() {
    // The whole output goes in with one setPlainText: appending line by line would lay the
    // memo out again for every line.
    const std::vector<std::u32string> lines =
        tamrik::splitLines(ui->Memo1->toPlainText().toStdU32String());
    ui->Memo2->setPlainText(fromCore(tamrik::invertedArrayText(lines)));
}

void TForm3::Image2Click() {
    // A new About window every time, owned by this window, which deletes it at the end.
    auto* about = new TForm2(this);
    about->show();
}

// Opens a new element picker; the pickers of earlier openings stay hidden.
void TForm3::Button2Click() {
    auto* picker = new TForm1(this);
    picker->show();
    ui->Memo3->setEnabled(true);
    ui->Button2->setEnabled(false);
}

// Empties Memo3 and leaves the array state alone: a picker's next tick finds the box empty
// and ends the array.
void TForm3::Button4Click() {
    MemoLines(ui->Memo3).clear();
    ui->Button4->setEnabled(false);
}
