/*
 * Checks the main window's frame, control geometry, start state, refresh timer, fonts and error
 * handling on a fresh form for each slot. Input goes to the form and its refresh timer through
 * requestRefresh, Timer1 and the controls, and the results are read back from the same objects.
 * The error tests answer the modal message box from a zero-delay timer, because the box blocks the
 * call that raised the error until it is closed. recorder and runGuarded come from MainWindowTest
 * and record the layout switches and wrap a call that may throw.
 */
#include "Unit3.h"
#include "app_test_support.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

class TestMainWindow : public MainWindowTest {
    Q_OBJECT

private slots:
    // The window has a fixed 686 by 384 size and offers minimize and close but no maximize button.
    void frame() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(form->size(), QSize(686, 384));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The global Form3 pointer must refer to the same form the test created.
        QCOMPARE(Form3, form.get());
    }

    // Each rectangle is relative to the control's parent. For example, Memo1's {2, 3} is an offset
    // inside Panel2, not inside the form.
    void controlsInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        const struct {
            const char* name;
            QRect rect;
        } map[] = {
            {"Panel1", {7, 8, 185, 186}},    {"Edit1", {8, 8, 169, 25}},
            {"Button1", {47, 39, 90, 25}},   {"Panel2", {198, 8, 314, 186}},
            {"Memo1", {2, 3, 150, 179}},     {"Memo2", {160, 3, 150, 179}},
            {"Image1", {7, 200, 134, 180}},  {"A", {42, 205, 84, 25}},
            {"B", {100, 213, 33, 77}},       {"C", {90, 291, 33, 77}},
            {"D", {22, 351, 84, 25}},        {"E", {15, 290, 32, 78}},
            {"F", {25, 212, 34, 77}},        {"G", {37, 279, 74, 22}},
            {"H", {113, 349, 25, 25}},       {"Panel3", {148, 200, 364, 180}},
            {"Edit2", {12, 34, 113, 25}},    {"Edit6", {127, 34, 50, 25}},
            {"Edit4", {187, 34, 113, 25}},   {"Edit8", {302, 34, 50, 25}},
            {"Edit3", {12, 98, 113, 25}},    {"Edit7", {127, 98, 50, 25}},
            {"Edit5", {187, 98, 113, 25}},   {"Edit9", {302, 98, 50, 25}},
            {"Button2", {48, 129, 105, 32}}, {"Button4", {187, 129, 105, 32}},
            {"Image2", {312, 137, 48, 40}},  {"Memo3", {514, 8, 167, 372}},
        };
        for (const auto& entry : map)
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << entry.rect;
    }

    void controlsInPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QCOMPARE(control(name.toLatin1().constData())->geometry(), rect);
        // Enlarging the window only shows more background.
        form->resize(900, 600);
        QCOMPARE(control(name.toLatin1().constData())->geometry(), rect);
    }

    // In the start state the focus is in Edit1, the array builder's Memo3 and Button4 are off,
    // every overlay A to H is hidden and the refresh timer is idle with a 100 ms interval.
    void startState() {
        QTRY_COMPARE(QApplication::focusWidget(), control("Edit1"));
        QVERIFY(!control("Memo3")->isEnabled());
        QVERIFY(control<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
        QVERIFY(!control("Button4")->isEnabled());
        QVERIFY(control("Button2")->isEnabled());
        for (const char* overlay : {"A", "B", "C", "D", "E", "F", "G", "H"})
            QVERIFY2(control(overlay)->isHidden(), overlay);
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 100);
        const std::pair<const char*, const char*> texts[] = {
            {"Edit2", "0b00000000"}, {"Edit3", "0b11111111"}, {"Edit4", "0b00000000"},
            {"Edit5", "0b11111111"}, {"Edit6", "0x00"},       {"Edit7", "0xFF"},
            {"Edit8", "0x00"},       {"Edit9", "0xFF"},
        };
        for (const auto& [box, text] : texts) {
            QCOMPARE(control<QLineEdit>(box)->text(), QString::fromLatin1(text));
            // Only Edit8 is editable, and the other seven boxes are read-only.
            QCOMPARE(control<QLineEdit>(box)->isReadOnly(), QByteArray(box) != "Edit8");
        }
        QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("Общий катод:"));
        QCOMPARE(control<QLabel>("Label6")->text(), QStringLiteral("Общий анод:"));
        // Tooltips only on the pictures.
        QVERIFY(control("Edit1")->toolTip().isEmpty());
        QVERIFY(form->toolTip().isEmpty());
        QVERIFY(!control("Image1")->toolTip().isEmpty());
    }

    // The recorder holds one layout switch made when the form was created and a second one made
    // when it closed.
    void layoutSwitchesOnCreateAndClose() {
        QCOMPARE(recorder.layouts, std::vector<std::string>{"00000409"});
        form->close();
        QCOMPARE(recorder.layouts, (std::vector<std::string>{"00000409", "00000419"}));
    }

    // A second refreshRequest while the timer is running must not restart it, and the timer fires
    // once and then stops.
    void secondRefreshRequestKeepsThePeriod() {
        QSignalSpy ticks(form->Timer1, &QTimer::timeout);
        form->requestRefresh();
        QVERIFY(form->Timer1->isActive());
        // Time passes with no event processed, so the timer cannot tick meanwhile: it is still
        // running with at most 60 ms left (a coarse timer may run 5 % late), and a restarted
        // one would have about 100 again.
        QTest::qSleep(40);
        const int remaining = form->Timer1->remainingTime();
        QVERIFY2(remaining >= 0 && remaining <= 65, QByteArray::number(remaining).constData());
        form->requestRefresh();
        QVERIFY(form->Timer1->isActive());
        // A restarted timer would report about 100 ms again, so a value no larger than the earlier
        // one shows the timer kept running.
        QVERIFY(form->Timer1->remainingTime() <= remaining);
        QTRY_COMPARE(ticks.count(), 1);
        QVERIFY(!form->Timer1->isActive());
        // Waiting 250 ms after the tick shows the timer does not repeat.
        QTest::qWait(250);
        QCOMPARE(ticks.count(), 1);
    }

    // A tick overwrites text typed into Edit8 with the computed value.
    void tickReplacesTypedText() {
        auto* edit8 = control<QLineEdit>("Edit8");
        edit8->clear();
        QTest::keyClicks(edit8, "hello");
        QCOMPARE(edit8->text(), QStringLiteral("hello"));
        form->requestRefresh();
        QTRY_COMPARE(edit8->text(), QStringLiteral("0x00"));
    }

    // The form and the application share an 11-pixel font. Edit2 uses a 19-pixel serif face and
    // Edit8 a 20-pixel font.
    void fontsResolveToMetricTwins() {
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(form->font()).pixelSize(), 11);
        // Tooltips, message boxes and a line edit's first layout use the application's font.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 11);
        const QFontInfo times(control("Edit2")->font());
        QCOMPARE(times.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(times.pixelSize(), 19);
        QCOMPARE(QFontInfo(control("Edit8")->font()).pixelSize(), 20);
    }

    void exceptionInHandlerShowsErrorBoxAndGoesOn() {
        auto* button = control<QPushButton>("Button1");
        // The extra handler throws a std::runtime_error on each click, after Button1's own handler
        // has run.
        connect(button, &QPushButton::clicked, form.get(),
                [] { throw std::runtime_error("Сбой в обработчике"); });
        QString shownText, shownTitle;
        // The lambda runs inside the message box's modal loop, reads the box's text, title and
        // icon, and clicks OK so that mouseClick can return.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shownText = box->text();
            shownTitle = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(shownText, QStringLiteral("Сбой в обработчике"));
        // The box's title is the application name, and its text is the exception's message.
        QCOMPARE(shownTitle, QCoreApplication::applicationName());
        // The program goes on: the window still works.
        form->requestRefresh();
        QTRY_VERIFY(!form->Timer1->isActive());
        QVERIFY(form->isVisible());
    }

    // A failure outside the event loop, with no window active: the main window owns the box.
    void topLevelErrorBoxIsOwnedByTheMainWindow() {
        // Clearing the active window makes the error path choose an owner for the box on its own.
        QApplication::setActiveWindow(nullptr);
        QWidget* owner = nullptr;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            owner = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        // runGuarded reports the thrown exception by returning false after the box has been
        // closed.
        QVERIFY(!runGuarded([] { throw std::runtime_error("Сбой при запуске"); }));
        QCOMPARE(owner, form.get());
    }
};

TAMRIK_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
