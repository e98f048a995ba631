#include "Unit1.h"
#include "ui_Unit1.h"

#include "Unit3.h"
#include "appearance.h"
#include "enter_clicks.h"
#include "pointer_events.h"
#include "shared_timer.h"

#include <QCloseEvent>

TForm1::TForm1(QWidget* owner)
    // A tool window of the main window: no taskbar button, always in front of its owner.
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TForm1>()),
      behaviour_(*this, Form3->behaviour()) {
    applyWindowStyle(this, "TForm1");
    ui->setupUi(this);
    applyControlStyles(this, "TForm1");
    clickButtonsOnEnter(this);

    // The strips need moves without a button held, to know which field a click lands on.
    for (QLabel* strip : {ui->Image1, ui->Image2})
        strip->setMouseTracking(true);
    PointerEvents* strip1 = PointerEvents::watch(ui->Image1);
    PointerEvents* strip2 = PointerEvents::watch(ui->Image2);
    connect(strip1, &PointerEvents::moved, this, &TForm1::Image1MouseMove);
    connect(strip2, &PointerEvents::moved, this, &TForm1::Image2MouseMove);
    connect(strip1, &PointerEvents::clicked, this, &TForm1::Image1Click);
    connect(strip2, &PointerEvents::clicked, this, &TForm1::Image2Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Ticks for the window's whole life, shown or hidden.
    Timer1 = new SharedTimer(this, [this] { Timer1Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->start();

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    behaviour_.FormCreate();
}
void TForm1::Timer1Timer() {
    behaviour_.Timer1Timer();
}
void TForm1::Image1MouseMove(int x, int) {
    behaviour_.Image1MouseMove(x);
}
void TForm1::Image2MouseMove(int x, int) {
    behaviour_.Image2MouseMove(x);
}
void TForm1::Image1Click() {
    behaviour_.Image1Click();
}
void TForm1::Image2Click() {
    behaviour_.Image2Click();
}
void TForm1::Button1Click() {
    behaviour_.Button1Click();
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    behaviour_.closing();
}

behaviour::Point TForm1::windowOrigin() const {
    return {pos().x(), pos().y()};
}
void TForm1::moveWindow(behaviour::Point origin) {
    move(origin.x, origin.y);
}
void TForm1::closeWindow() {
    close();
}
void TForm1::hideWindow() {
    hide();
}
