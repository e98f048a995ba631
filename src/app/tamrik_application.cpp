#include "tamrik_application.h"

#include "appearance.h"
#include "program_icon.h"

#include "Unit3.h"

#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>

// The pictures are compiled into the windows library, whose unreferenced objects the linker
// would drop, so they are registered by hand. Q_INIT_RESOURCE must be used outside any namespace.
static void loadResources() {
    Q_INIT_RESOURCE(about);
    Q_INIT_RESOURCE(digit);
    Q_INIT_RESOURCE(picker);
    Q_INIT_RESOURCE(pixels);
    Q_INIT_RESOURCE(program_icon);
}

void registerWindowFonts() {
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    for (const QString& file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")}) {
        if (wineFonts.exists(file))
            QFontDatabase::addApplicationFont(wineFonts.filePath(file));
    }
}

TamrikApplication::TamrikApplication(int& argc, char** argv) : QApplication(argc, argv) {
    loadResources();
    registerWindowFonts();
    applyApplicationFont();
    // Setting the icon decodes every size of it for the window system; the first window is
    // shown without waiting for that.
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
}

bool TamrikApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void showErrorBox(const QString& message) {
    // Outside the event loop there may be no active window; the main window owns the box then.
    QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : Form3;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok, owner);
    box.exec();
}
