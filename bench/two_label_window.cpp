// The floor of any window with text: one window of the main window's size with two labels, one
// in "Times New Roman" 17 px and one in "Tahoma" 11 px, the Tahoma face registered as the
// program registers it. The program's start-up and memory are measured against it.

#include "tamrik_application.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

QLabel* label(QWidget* parent, const char* family, int pixelHeight, int top) {
    auto* shown = new QLabel(QStringLiteral("Исходное число:"), parent);
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelHeight);
    shown->setFont(font);
    shown->move(8, top);
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    registerWindowFonts();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Two labels"));
    window.resize(686, 384);
    label(&window, "Times New Roman", 17, 8);
    label(&window, "Tahoma", 11, 40);
    window.show();
    return QApplication::exec();
}
