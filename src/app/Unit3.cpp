/*
 * The main window's widget side: it builds the form from its .ui, styles it, finds every control
 * the behaviour layer names, and wires each widget signal to a slot that forwards one call to
 * behaviour_. The view methods further down answer the behaviour layer's requests, reaching
 * widgets through controls_ by behaviour::index. FormCreate runs last in the constructor, once
 * controls_, arrayLines_ and Timer1 all exist. Form3 points at this window from the start of its
 * construction until its destructor.
 */
#include "Unit3.h"
// The .ui loads its pictures through preparedPicture.
#include "prepared_pictures.h"
#include "ui_Unit3.h"

#include "Unit1.h"
#include "Unit2.h"

#include "appearance.h"
#include "digit_pictures.h"
#include "enter_clicks.h"
#include "platform.h"
#include "pointer_events.h"

#include <QCloseEvent>
#include <QTimer>

#include <stdexcept>

using behaviour::Control;

// Null whenever no main window exists; only this window's constructor and destructor change it.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* owner, platform::Services& services)
    : QWidget(owner), ui(std::make_unique<Ui::TForm3>()), services_(services) {
    // Set before anything else, so anything this constructor calls can already find the window
    // through Form3.
    Form3 = this;
    applyWindowStyle(this, "TForm3");
    ui->setupUi(this);
    // A plain top-level window; under CustomizeWindowHint only the listed buttons appear, so it
    // has no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    applyControlStyles(this, "TForm3");
    clickButtonsOnEnter(this);

    // Each Control value, from 0 up to the array's size, is turned into its .ui object name, so
    // controls_[index(c)] is the widget for c. A missing name throws here rather than leaving a
    // null entry for a later view call.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const std::string_view name = behaviour::uiName(static_cast<Control>(i));
        controls_[i] = findChild<QWidget*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (!controls_[i])
            throw std::logic_error("no control " + std::string(name) + " in TForm3");
    }
    // The array text's lines, as the behaviour layer reads and edits them through arrayLines().
    arrayLines_ = std::make_unique<MemoLines>(ui->Memo3);

    connectInverters();
    connectSegmentPicker();
    connectArrayBuilder();
    connect(PointerEvents::watch(ui->Image2), &PointerEvents::clicked, this, &TForm3::Image2Click);

    // Centred with the size setupUi gave it; FrameCentring centres it again once the window
    // manager's frame is known.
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
    // Moves are reported without a button held, so Image1MouseMove records the pointer position
    // before any click.
    ui->Image1->setMouseTracking(true);
    PointerEvents* digit = PointerEvents::watch(ui->Image1);
    connect(digit, &PointerEvents::moved, this, &TForm3::Image1MouseMove);
    connect(digit, &PointerEvents::clicked, this, &TForm3::Image1Click);
    // Each segment with the slot its lit picture's click calls; the widget itself is found through
    // litPicture.
    const std::pair<tamrik::Segment, void (TForm3::*)()> litClicks[] = {
        {tamrik::Segment::A, &TForm3::AClick}, {tamrik::Segment::B, &TForm3::BClick},
        {tamrik::Segment::C, &TForm3::CClick}, {tamrik::Segment::D, &TForm3::DClick},
        {tamrik::Segment::E, &TForm3::EClick}, {tamrik::Segment::F, &TForm3::FClick},
        {tamrik::Segment::G, &TForm3::GClick}, {tamrik::Segment::H, &TForm3::HClick},
    };
    for (const auto& [segment, handler] : litClicks) {
        QWidget* picture = controls_[behaviour::index(behaviour::litPicture(segment))];
        // applyControlStyles turns background filling on for any control whose style has a
        // background colour; this turns it off again for the lit pictures.
        picture->setAutoFillBackground(false);
        connect(PointerEvents::watch(picture), &PointerEvents::clicked, this, handler);
    }

    // Created stopped; the behaviour layer starts and stops it through startRefreshTimer and
    // stopRefreshTimer, and while running it ticks every 100 ms.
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
    // Cleared so Form3 never points at a destroyed window.
    Form3 = nullptr;
}

void TForm3::closeEvent(QCloseEvent* event) {
    // The behaviour layer's close handling runs first, then the close is accepted and the window
    // closes.
    FormClose();
    event->accept();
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

// The view: the behaviour layer's roles on this window's widgets.

std::u32string TForm3::controlText(Control c) const {
    // Line edits give their text; every other control asked for its text is taken to be a plain
    // text edit.
    QWidget* w = controls_[behaviour::index(c)];
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdU32String();
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText().toStdU32String();
}

void TForm3::setControlText(Control c, const std::u32string& text) {
    QWidget* w = controls_[behaviour::index(c)];
    const QString qtext = QString::fromStdU32String(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qtext);
        // The label grows or shrinks to its new text, e.g. a longer code widens it instead of
        // being cut off.
        label->adjustSize();
    } else {
        qobject_cast<QPlainTextEdit*>(w)->setPlainText(qtext);
    }
}

void TForm3::enableControl(Control c, bool enabled) {
    controls_[behaviour::index(c)]->setEnabled(enabled);
}

// The lit pictures are hidden at start, so each is loaded when first shown: the window's first
// paint does not wait for eight pictures it does not show.
void TForm3::showControl(Control c, bool shown) {
    QWidget* w = controls_[behaviour::index(c)];
    const std::optional<tamrik::Segment> segment = behaviour::litSegment(c);
    auto* picture = qobject_cast<QLabel*>(w);
    // Loads only a lit segment picture that has no pixmap yet; hiding never unloads it, so each is
    // loaded at most once.
    if (shown && segment && picture && picture->pixmap().isNull()) {
        picture->setPixmap(litSegmentPicture(*segment, picture->devicePixelRatioF()));
        picture->adjustSize(); // H sizes itself to its picture
    }
    w->setVisible(shown);
}

// The lines belong to this window; the reference stays valid as long as the window does.
tamrik::LineList& TForm3::arrayLines() {
    return *arrayLines_;
}

bool TForm3::refreshTimerRunning() const {
    return Timer1->isActive();
}
void TForm3::startRefreshTimer() {
    Timer1->start();
}
void TForm3::stopRefreshTimer() {
    Timer1->stop();
}

// Owned by this window, which deletes it at the end; the pickers of earlier openings stay.
void TForm3::openPicker() {
    // Parented to this window, so Qt deletes it together with the main window.
    auto* picker = new TForm1(this);
    picker->show();
}
void TForm3::openAbout() {
    auto* about = new TForm2(this, services_);
    about->show();
}

void TForm3::activateKeyboardLayout(const std::string& layoutId) {
    services_.activateKeyboardLayout(layoutId);
}

// For a top-level window pos() is the outer frame's corner, the same point move() takes.
behaviour::Point TForm3::windowOrigin() const {
    return {pos().x(), pos().y()};
}
