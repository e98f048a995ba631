/*
 * Checks keyboard behaviour across the main form and the two dialogs it opens: Tab order, Enter
 * and Space on buttons, Enter in line edits, and line breaks in Memo3. The helpers send keys to
 * whatever widget holds the focus, so focusOn must put the focus in place before each press.
 * openPicker and openAbout open the dialogs through the same controls a user would use and wait
 * until the dialogs are on screen. init makes the main form the active window before each test,
 * because key events depend on the focus.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "memo_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

// The keyboard as a Windows user knows it: Tab and Shift+Tab walk the tab order and leave the
// memos, Enter clicks the focused button and nothing else, a memo's lines break only at real
// line breaks.
class TestKeyboard : public MainWindowTest {
    Q_OBJECT

    // Keys go where the focus is, as they would from the keyboard.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // QVERIFY returns early from this void helper when nothing has focus, which fails the
        // calling test.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }

    // The widget's window is activated first, because setFocus on a widget in an inactive window
    // does not make it the application's focus widget. QTRY_COMPARE then waits for the focus to
    // arrive.
    void focusOn(QWidget* widget) {
        widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    // No focus is set here, and callers call focusOn first when the focus matters.
    static void paste(QPlainTextEdit* memo, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    }

    // Button2 opens the picker as a direct child of the form, and the last such child is taken as
    // the newest one. A nullptr return, when the window never becomes exposed, is caught by the
    // caller's QVERIFY.
    TForm1* openPicker() {
        control<QPushButton>("Button2")->click();
        TForm1* picker = form->findChildren<TForm1*>(Qt::FindDirectChildrenOnly).last();
        return QTest::qWaitForWindowExposed(picker) ? picker : nullptr;
    }

    // A click on Image2 opens the about window, which is found the same way as the picker.
    TForm2* openAbout() {
        clickOn(form.get(), control("Image2"));
        TForm2* about = form->findChildren<TForm2*>(Qt::FindDirectChildrenOnly).last();
        return QTest::qWaitForWindowExposed(about) ? about : nullptr;
    }

private slots:
    // The base class init runs first to build the form, and then the form is activated so that
    // focus and key events can reach it.
    void init() {
        MainWindowTest::init();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Each row gives a memo and the controls that Tab and Shift+Tab reach from it. Memo3's row
    // shows the order wrapping from Memo3 to Edit1.
    void tabLeavesTheMemos_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("Memo1") << "Memo1"
                               << "Memo2"
                               << "Button1";
        QTest::newRow("Memo2") << "Memo2"
                               << "Edit2"
                               << "Memo1";
        QTest::newRow("Memo3") << "Memo3"
                               << "Edit1"
                               << "Button4";
    }

    void tabLeavesTheMemos() {
        QFETCH(QString, from);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        // Memo3 and Button4 take the focus once the array builder has switched them on.
        control("Memo3")->setEnabled(true);
        control("Button4")->setEnabled(true);
        // control takes a char pointer, so the fetched name is converted to Latin-1.
        auto* memo = control<QPlainTextEdit>(from.toLatin1().constData());
        const QString before = memo->toPlainText();

        focusOn(memo);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        focusOn(memo);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), previous);
        // Both presses must move the focus and leave the memo's text unchanged.
        QCOMPARE(memo->toPlainText(), before); // no tab typed
    }

    // With Memo3 and Button4 disabled, Button2 is the last control that can take focus, so
    // Shift+Tab from Edit1 wraps around to it.
    void shiftTabFromTheFirstControlWrapsToTheLast() {
        focusOn(control("Edit1"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button2"));
        // With the array builder on, the last control is Memo3.
        control("Memo3")->setEnabled(true);
        focusOn(control("Edit1"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo3"));
    }

    // A tab pasted into Memo1 is inserted as a character and does not move the focus.
    void pastedTabStaysText() {
        auto* memo1 = control<QPlainTextEdit>("Memo1");
        memo1->clear();
        focusOn(memo1);
        paste(memo1, QStringLiteral("0b0011\t1111"));
        QCOMPARE(memo1->toPlainText(), QStringLiteral("0b0011\t1111"));
        QCOMPARE(QApplication::focusWidget(), memo1);
    }

    void enterAndSpaceClickTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Five buttons times three keys gives 15 rows. The key is stored as an int so the data
        // column needs no Qt::Key meta-type.
        for (const auto& [window, button] : {std::pair{"main", "Button1"},
                                             {"main", "Button2"},
                                             {"main", "Button4"},
                                             {"picker", "Button1"},
                                             {"about", "Button1"}}) {
            for (const auto& [keyName, key] : {std::pair{"Enter", Qt::Key_Return},
                                               {"keypad Enter", Qt::Key_Enter},
                                               {"Space", Qt::Key_Space}}) {
                QTest::addRow("%s %s %s", window, button, keyName)
                    << QString::fromLatin1(window) << QString::fromLatin1(button)
                    << static_cast<int>(key);
            }
        }
    }

    void enterAndSpaceClickTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QWidget* owner = form.get();
        // owner stays the main form unless the row names the picker or the about window.
        if (window == QLatin1String("picker"))
            owner = openPicker();
        else if (window == QLatin1String("about"))
            owner = openAbout();
        QVERIFY(owner);
        auto* target = control<QPushButton>(owner, button.toLatin1().constData());
        // The button is enabled because Button4 starts disabled.
        target->setEnabled(true);
        // Exactly one click counts, so a key that fired the button twice fails the test as well.
        QSignalSpy clicks(target, &QPushButton::clicked);
        focusOn(target);
        press(static_cast<Qt::Key>(key));
        QCOMPARE(clicks.count(), 1);
    }

    // Enter in Edit1 and in Edit8 must leave the text unchanged, fire none of the form's buttons
    // and leave Label4 as it was.
    void enterInAnEditBoxClicksNothing() {
        const QString shown = control<QLabel>("Label4")->text();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // findChildren searches all descendants, so every push button in the form's panels is
        // watched.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        for (const char* box : {"Edit1", "Edit8"}) {
            auto* edit = control<QLineEdit>(box);
            edit->setText(QStringLiteral("0b00001111"));
            focusOn(edit);
            press(Qt::Key_Return);
            QCOMPARE(edit->text(), QStringLiteral("0b00001111"));
        }
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(control<QLabel>("Label4")->text(), shown);
    }

    // Shift+Enter and pasted line or paragraph separators make real lines in Memo3, the lines
    // the array builder counts.
    void memoLinesBreakOnlyAtRealLineBreaks() {
        // Memo3 starts disabled and must be enabled before it can take focus.
        auto* memo3 = control<QPlainTextEdit>("Memo3");
        memo3->setEnabled(true);
        focusOn(memo3);
        QTest::keyClicks(memo3, QStringLiteral("one"));
        press(Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo3, QStringLiteral("two"));
        // The pasted U+2028 and U+2029 separators come out of toPlainText as plain line feeds.
        paste(memo3, QStringLiteral("\u2028three\u2029four"));
        QCOMPARE(memo3->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour"));
        MemoLines lines(memo3);
        QCOMPARE(lines.count(), 4);
        // line takes a zero-based index, so index 2 is the third line.
        QCOMPARE(lines.line(2), std::u32string(U"three"));
    }
};

TAMRIK_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
