#pragma once

#include <QApplication>
#include <QString>
#include <exception>

// The application object. An exception that escapes an event handler ends up here and is shown
// in the error box; the event loop then goes on.
class TamrikApplication : public QApplication {
    Q_OBJECT
public:
    TamrikApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Makes "Tahoma" resolve to its metric twin from Wine's fonts when that package is installed;
// fontconfig does not search Wine's folder, and without it "Tahoma" falls back to DejaVu Sans.
// Called by the application object.
void registerWindowFonts();

// Modal box with the stop icon and one OK button, owned by the active window (else the main
// window, while there is one) and titled with the program file's name.
void showErrorBox(const QString& message);

// Runs f, showing any exception in the error box; a thrown value that is not an exception
// shows an empty message. Returns whether f ran to its end.
template <typename F> bool runGuarded(F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(QString());
    }
    return false;
}
