#include "Unit2.h"
#include "ui_Unit2.h"

#include "appearance.h"
#include "enter_clicks.h"
#include "platform.h"
#include "pointer_events.h"

#include <cstdint>
#include <string>

TForm2::TForm2(QWidget* owner, platform::Services& services)
    : QWidget(owner), ui(std::make_unique<Ui::TForm2>()), services_(services) {
    applyWindowStyle(this, "TForm2");
    ui->setupUi(this);
    // Owned by the main window: no taskbar button, minimised and restored with it, above every
    // other window; close is the only title-bar button. The dialog type is what makes Qt mark it
    // as the main window's transient on X11 (a plain Qt::Window gets no WM_TRANSIENT_FOR); it is
    // not a QDialog, so Esc does not close it.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    applyControlStyles(this, "TForm2");
    clickButtonsOnEnter(this);

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(PointerEvents::watch(ui->Label3), &PointerEvents::clicked, this, &TForm2::Label3Click);

    // Every About window appears at the same place, centred on the desktop.
    centreOnDesktop(this);
    ui->Button1->setFocus();
}

TForm2::~TForm2() = default;

void TForm2::Button1Click() {
    behaviour_.Button1Click();
}
void TForm2::Label3Click() {
    behaviour_.Label3Click();
}

// A plain window's close only hides it; the owner deletes it at the end of the program.
void TForm2::closeWindow() {
    close();
}

void TForm2::openMailLink(const std::string& link) {
    // The shell's parent is the program's window (the main window), not this one.
    QWidget* parent = parentWidget() ? parentWidget()->window() : this;
    services_.openMailLink(static_cast<std::intptr_t>(parent->winId()), link);
}
