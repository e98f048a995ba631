#pragma once

// Shared by the window tests: the program's own application object (so exceptions reach the
// error box as in the program) and a platform double that records what the windows asked for.

#include "Unit1.h"
#include "Unit3.h"
#include "platform.h"
#include "tamrik_application.h"

#include <QTest>
#include <QWidget>

#include <memory>

#include <string>
#include <vector>

class RecordingPlatform : public platform::Services {
public:
    std::vector<std::string> layouts;
    std::vector<std::string> mailLinks;
    std::vector<std::intptr_t> mailParents;

    void activateKeyboardLayout(const std::string& layoutId) override {
        layouts.push_back(layoutId);
    }
    void openMailLink(std::intptr_t parent, const std::string& link) override {
        mailParents.push_back(parent);
        mailLinks.push_back(link);
    }
};

// The control of that objectName inside window; a missing control stops the run at once, since
// every later check would be meaningless.
template <typename T = QWidget> T* findControl(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The fixture of the tests that drive the main window: before each test a fresh, shown main
// window, which brings the program's state at its start values, and the platform double recording
// what the windows ask for; after it, the window gone. A test class that needs more set-up declares
// its own init() or cleanup() and calls these first.
class MainWindowTest : public QObject {
    Q_OBJECT

protected:
    RecordingPlatform recorder;
    std::unique_ptr<TForm3> form;

    template <typename T = QWidget> T* control(const char* name) {
        return findControl<T>(form.get(), name);
    }
    template <typename T = QWidget> static T* control(QWidget* window, const char* name) {
        return findControl<T>(window, name);
    }

    // A click routed through the window's own hit test, so it reaches whatever lies on top at
    // that point (target's centre unless given, in target's coordinates).
    static void clickOn(QWidget* window, QWidget* target, Qt::MouseButton button = Qt::LeftButton,
                        QPoint at = {}) {
        if (at.isNull())
            at = target->rect().center();
        QTest::mouseClick(window->windowHandle(), button, {}, target->mapTo(window, at));
    }

protected slots:
    void init();
    void cleanup();
};

#define TAMRIK_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        TamrikApplication app(argc, argv);                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
