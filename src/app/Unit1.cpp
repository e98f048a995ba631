#include "Unit1.h"
#include "ui_Unit1.h"

#include "Unit3.h"
#include "appearance.h"
#include "enter_clicks.h"
#include "memo_lines.h"
#include "picker_pointer.h"
#include "pointer_events.h"
#include "shared_timer.h"
#include "ui_Unit3.h"

#include <QCloseEvent>
#include <QScrollBar>

namespace {

// Shared by every picker window for the whole run.
tamrik::ArrayState arrayState;
tamrik::PickerPointer pointer;

// Where the picker stands relative to the main window's outer top-left corner.
const QPoint kOffset(205, 70);

} // namespace

void resetUnit1ForTests() {
    arrayState = {};
    pointer = {};
}

tamrik::ArrayState arrayStateForTests() {
    return arrayState;
}

void appendArrayElement(const QString& element) {
    QPlainTextEdit* memo = Form3->ui->Memo3;
    // Like appendPlainText: a view scrolled to the end follows the growing array.
    QScrollBar* bar = memo->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    MemoLines lines(memo);
    tamrik::appendElement(arrayState, lines, element.toStdU32String());
    if (atEnd)
        bar->setValue(bar->maximum());
    Form3->ui->Button4->setEnabled(true);
}

TForm1::TForm1(QWidget* owner)
    // A tool window of the main window: no taskbar button, always in front of its owner.
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TForm1>()) {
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
    Timer1 = new SharedTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &SharedTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    place();
    tamrik::headerReset(arrayState);
}

// Runs every millisecond in every picker ever opened, so it only compares two positions and
// counts the blocks of Memo3.
void TForm1::Timer1Timer() {
    place();
    tamrik::rearmCheck(arrayState, MemoLines(Form3->ui->Memo3));
}

void TForm1::place() {
    const QPoint target = Form3->pos() + kOffset;
    if (pos() != target)
        move(target);
}

void TForm1::Image1MouseMove(int x, int) {
    pointer.moved(tamrik::Strip::Cathode, x);
}

void TForm1::Image2MouseMove(int x, int) {
    pointer.moved(tamrik::Strip::Anode, x);
}

void TForm1::Image1Click() {
    click(tamrik::Strip::Cathode);
}

void TForm1::Image2Click() {
    click(tamrik::Strip::Anode);
}

void TForm1::click(tamrik::Strip strip) {
    const int field = pointer.clickedField(strip);
    if (field == 0)
        return;
    const std::string_view name = tamrik::fieldBox(strip, field);
    const auto* box = Form3->findChild<QLineEdit*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    appendArrayElement(box->text());
}

void TForm1::Button1Click() {
    close();
}

// "Отмена" and any other close (a window manager's close key) end the same way, so Button2
// never stays disabled with no picker to be seen.
void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    Form3->ui->Button2->setEnabled(true);
    tamrik::endArray(arrayState);
}
