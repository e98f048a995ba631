/*
 * Makes Return or Enter on a focused push button click it, through one filter shared by the
 * buttons the window has when this is called.
 */
#include "enter_clicks.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Installed only on push buttons, so the cast holds; returning true keeps the key from the
        // button itself.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void clickButtonsOnEnter(QWidget* window) {
    auto* filter = new EnterClicks(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}
