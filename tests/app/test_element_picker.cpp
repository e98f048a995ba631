/*
 * Drives the element picker that the main window's Button2 opens: a frameless tool window with two
 * picture strips, whose fields append the text of one of eight code boxes to the array in Memo3.
 * Before each test, init() fills the boxes with distinct texts, so each appended line shows which
 * box a click read. It also moves the main window, so the picker's position can be checked against
 * it. Most clicks go through clickStrip(), which moves the pointer before clicking, because the
 * picker takes the column from the last pointer move and acts on the click. Other tests check how
 * cancelling, closing, emptying Memo3 and the picker's timer end the array, and that every picker
 * follows the main window.
 */
#include "Unit1.h"
#include "Unit3.h"
#include "app_test_support.h"
#include "shared_timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Distinct texts in the eight code boxes show which box a click read.
const std::pair<const char*, const char*> kBoxTexts[] = {
    {"Edit2", "0b00000010"}, {"Edit3", "0b00000011"}, {"Edit4", "0b00000100"},
    {"Edit5", "0b00000101"}, {"Edit6", "0x06"},       {"Edit7", "0x07"},
    {"Edit8", "0x08"},       {"Edit9", "0x09"},
};

} // namespace

// Each test starts from the fixture's new main window, moved and with its boxes filled by init().
class TestElementPicker : public MainWindowTest {
    Q_OBJECT

    QPlainTextEdit* memo3() { return control<QPlainTextEdit>("Memo3"); }
    // Memo3's lines without the empty one that a trailing line break leaves, so comparisons do not
    // depend on how the text ends.
    QStringList memoLines() {
        QStringList lines = memo3()->toPlainText().split(QLatin1Char('\n'));
        // For an empty memo, split gives one empty string, so the result is an empty list.
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Each click on Button2 makes a new picker as a direct child of the main window, and the last
    // one listed is taken; a missing or unshown picker stops the run, since every later check
    // needs it.
    TForm1* openPicker() {
        QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
        const QList<TForm1*> pickers = form->findChildren<TForm1*>(Qt::FindDirectChildrenOnly);
        if (pickers.isEmpty())
            qFatal("no picker opened");
        TForm1* picker = pickers.last();
        if (!QTest::qWaitForWindowExposed(picker))
            qFatal("picker not shown");
        return picker;
    }

    // Moves the pointer to the strip's column and clicks there, through the window's own hit
    // test, as a user would.
    void clickStrip(TForm1* picker, const char* strip, int column) {
        QLabel* image = control<QLabel>(picker, strip);
        // Half the strip's height at the given column, mapped into the picker: column 40 on the
        // 36-pixel-high strip is point (40, 18) inside the label.
        const QPoint at = image->mapTo(picker, QPoint(column, image->height() / 2));
        // From off the strip first: Qt sends no move to where it saw the pointer last.
        QTest::mouseMove(picker->windowHandle(), QPoint(1, 1));
        QTest::mouseMove(picker->windowHandle(), at);
        // The click lands where the pointer was just moved, so the move sets the column that the
        // click then reads.
        QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {}, at);
    }

    void cancel(TForm1* picker) {
        // Cancelling is the picker's Button1.
        QTest::mouseClick(control<QPushButton>(picker, "Button1"), Qt::LeftButton);
    }

private slots:
    void init() {
        MainWindowTest::init();
        // A known main window position against which the picker's offset is checked.
        form->move(100, 100);
        for (const auto& [box, text] : kBoxTexts)
            control<QLineEdit>(box)->setText(QString::fromLatin1(text));
    }

    void windowAndControls() {
        TForm1* picker = openPicker();
        QCOMPARE(picker->parentWidget(), form.get());
        QVERIFY(picker->isWindow());
        QVERIFY(picker->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(picker->windowType(), Qt::Tool);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Добавление элемента в массив"));
        QCOMPARE(picker->size(), QSize(258, 170));
        // The picker sits at a fixed offset from the main window: the position (100, 100) set in
        // init() puts it at (305, 170).
        QCOMPARE(picker->pos(), form->pos() + QPoint(205, 70));

        auto* panel = control(picker, "Panel1");
        QCOMPARE(panel->geometry(), QRect(0, 0, 258, 169));
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 128, 0));
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = control<QLabel>(picker, name);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 255));
            QCOMPARE(label->font().pixelSize(), 17);
        }
        QCOMPARE(control<QLabel>(picker, "Label1")->text(), QStringLiteral("Общий катод:"));
        QCOMPARE(control<QLabel>(picker, "Label2")->text(), QStringLiteral("Общий анод:"));
        for (const auto& [name, rect] : {std::pair{"Image1", QRect(4, 25, 250, 36)},
                                         std::pair{"Image2", QRect(4, 100, 250, 36)}}) {
            auto* strip = control<QLabel>(picker, name);
            QCOMPARE(strip->geometry(), rect);
            QCOMPARE(strip->toolTip(),
                     QStringLiteral("Нажмите на соответствующий участок, для добавления в массив"));
            const QImage picture = strip->pixmap().toImage();
            QCOMPARE(picture.size(), QSize(250, 36));
            QVERIFY(picture.hasAlphaChannel());
            // The strip's corners are opaque black.
            QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(picture.pixelColor(249, 35), QColor(Qt::black));
            // The middle of each gap lets the orange panel through.
            for (int column : {87, 124, 216})
                QCOMPARE(picture.pixelColor(column, 18).alpha(), 0);
            // Inside the first field, column 40, the picture is opaque.
            QCOMPARE(picture.pixelColor(40, 5).alpha(), 255);
        }
        auto* cancelButton = control<QPushButton>(picker, "Button1");
        QCOMPARE(cancelButton->text(), QStringLiteral("Отмена"));
        QCOMPARE(cancelButton->geometry(), QRect(92, 142, 75, 25));
        // The shared timer's interval is 1, and a picker's timer is already running when it opens.
        QCOMPARE(SharedTimer::kInterval, 1);
        QVERIFY(picker->Timer1->isActive());
    }

    // Both strips, every boundary column: either the matching box's text is appended, or
    // nothing at all changes (no comma on the previous element, no line, no number, Button4).
    void columnBoundaries_data() {
        // Rows for both strips at the columns on each side of every field edge, plus the outer
        // columns.
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("box"); // empty: the click does nothing
        // Field 0 is a gap or an outer column, and 1 to 4 are the strip's fields from left to
        // right: columns 1 to 79, 93 to 114, 133 to 208 and 221 to 246.
        const struct {
            int column;
            int field;
        } columns[] = {{0, 0},   {1, 1},   {79, 1},  {80, 0},  {92, 0},  {93, 2},
                       {114, 2}, {115, 0}, {132, 0}, {133, 3}, {208, 3}, {209, 0},
                       {220, 0}, {221, 4}, {246, 4}, {247, 0}, {249, 0}};
        // Field n of Image1 reads cathode[n - 1] and field n of Image2 reads anode[n - 1]; for
        // example, field 3 of Image1 reads Edit4.
        const char* cathode[] = {"Edit2", "Edit6", "Edit4", "Edit8"};
        const char* anode[] = {"Edit3", "Edit7", "Edit5", "Edit9"};
        for (const char* strip : {"Image1", "Image2"}) {
            for (const auto& c : columns) {
                const char* box = "";
                if (c.field != 0)
                    box = (QByteArray(strip) == "Image1" ? cathode : anode)[c.field - 1];
                QTest::addRow("%s column %d", strip, c.column)
                    << QString::fromLatin1(strip) << c.column << QString::fromLatin1(box);
            }
        }
    }

    void columnBoundaries() {
        QFETCH(QString, strip);
        QFETCH(int, column);
        QFETCH(QString, box);
        const QByteArray stripName = strip.toLatin1();
        TForm1* picker = openPicker();
        // A first element at column 40 starts the array: header, element and closing line, three
        // lines in all.
        clickStrip(picker, stripName, 40);
        QCOMPARE(memoLines().size(), 3);
        const QString before = memo3()->toPlainText();
        auto* button4 = control<QPushButton>("Button4");
        // Disabled here so that an appending click can be seen to enable it again, while a click
        // that does nothing leaves it disabled.
        button4->setEnabled(false);

        clickStrip(picker, stripName, column);
        if (box.isEmpty()) {
            QCOMPARE(memo3()->toPlainText(), before);
            QVERIFY(!button4->isEnabled());
            // Still the one element from the first click.
            QCOMPARE(form->behaviour().state().array.elementCounter, 1);
        } else {
            const QString text = control<QLineEdit>(box.toLatin1().constData())->text();
            QCOMPARE(memoLines().size(), 4);
            // The new element is the last one, on the third line with index 1, and so has no
            // comma.
            QCOMPARE(memoLines().at(2), text + QStringLiteral("       // 1"));
            QVERIFY(button4->isEnabled());
        }
    }

    // A pointer that last crossed a gap of one strip leaves no field armed on the other.
    void gapOnOneStripDisarmsTheOther() {
        TForm1* picker = openPicker();
        // The strip handlers are called directly with columns in strip coordinates, without
        // pointer or hit test.
        picker->Image1MouseMove(40, 0);
        picker->Image2MouseMove(87, 0); // anode gap
        // The move over Image2's gap disarmed the field armed on Image1, so this click appends
        // nothing.
        picker->Image1Click();
        QVERIFY(memo3()->toPlainText().isEmpty());
        picker->Image2MouseMove(0, 0); // outer column: the flag stays as it was
        picker->Image1Click();
        QVERIFY(memo3()->toPlainText().isEmpty());
        // A field column on Image2 clears the gap flag; the Image1 click then reads Image1's own
        // last column, 40, which is Edit2's field.
        picker->Image2MouseMove(150, 0);
        picker->Image1Click();
        QCOMPARE(memoLines(),
                 (QStringList{QStringLiteral("flash char buf[ ] = {"),
                              QStringLiteral("0b00000010       // 0"), QStringLiteral("};")}));
    }

    void bothStripsFeedOneArray() {
        TForm1* picker = openPicker();
        clickStrip(picker, "Image1", 230); // Edit8
        clickStrip(picker, "Image2", 10);  // Edit3
        clickStrip(picker, "Image2", 87);  // gap: nothing
        clickStrip(picker, "Image1", 150); // Edit4
        // Each append puts a comma at position 10 of the previous element's line: right after a
        // ten-character binary text, or in the padding after a four-character hex text; the gap
        // click adds no line.
        QCOMPARE(
            memoLines(),
            (QStringList{QStringLiteral("flash char buf[ ] = {"), QStringLiteral("0x08      ,// 0"),
                         QStringLiteral("0b00000011,      // 1"),
                         QStringLiteral("0b00000100       // 2"), QStringLiteral("};")}));
    }

    // The box's text as it stands at the click, typed text in Edit8 included.
    void clickReadsTheBoxAsItStands() {
        TForm1* picker = openPicker();
        auto* edit8 = control<QLineEdit>("Edit8");
        // The box changes between the clicks, so each line must hold the text as it was at its own
        // click.
        edit8->setText(QStringLiteral("0x3F"));
        clickStrip(picker, "Image1", 230);
        edit8->setText(QStringLiteral("0x5B"));
        clickStrip(picker, "Image1", 230);
        QCOMPARE(memoLines().mid(1, 2), (QStringList{QStringLiteral("0x3F      ,// 0"),
                                                     QStringLiteral("0x5B       // 1")}));
    }

    // Opening disables Button2 and enables Memo3, which starts disabled; Button4 stays disabled
    // until an element is appended.
    void openingAndCancelSwitchTheMainWindowsButtons() {
        auto* button2 = control<QPushButton>("Button2");
        QVERIFY(!memo3()->isEnabled());
        TForm1* picker = openPicker();
        QVERIFY(picker->isVisible());
        QVERIFY(!button2->isEnabled());
        QVERIFY(memo3()->isEnabled());
        QVERIFY(!control("Button4")->isEnabled());

        // Becomes null if cancelling deletes the picker.
        QPointer<TForm1> guard(picker);
        cancel(picker);
        QVERIFY(guard); // hidden, not destroyed
        QVERIFY(picker->isHidden());
        QVERIFY(button2->isEnabled());
        QVERIFY(memo3()->isEnabled()); // never disabled again
        QVERIFY(!memo3()->isReadOnly());
    }

    // A close from outside (a window manager's close key) ends like "Отмена", so Button2 does
    // not stay disabled with no picker to be seen.
    void closeFromOutsideEndsLikeCancel() {
        TForm1* picker = openPicker();
        clickStrip(picker, "Image1", 40);
        // A close request after one element has started an array.
        picker->close();
        QVERIFY(picker->isHidden());
        QVERIFY(control("Button2")->isEnabled());
        // The array is ended as by cancelling, so the next picker starts a new one.
        QVERIFY(!form->behaviour().state().array.arrayStarted);
    }

    void cancelThenNewPickerStartsANewArrayBelow() {
        TForm1* first = openPicker();
        clickStrip(first, "Image1", 40);
        clickStrip(first, "Image1", 87); // gap
        clickStrip(first, "Image2", 40);
        // Cancelling ends the array, although Memo3 keeps its lines.
        cancel(first);
        QVERIFY(!form->behaviour().state().array.arrayStarted);

        TForm1* second = openPicker();
        QVERIFY(second != first);
        QVERIFY(first->isHidden()); // a hidden picker is never shown again
        QVERIFY(second->isVisible());
        // Set after the second picker opens, so the click reads the box as it stands.
        control<QLineEdit>("Edit8")->setText(QStringLiteral("0x3F"));
        clickStrip(second, "Image1", 230);
        // The new array goes below the old one, whose last element, 0b00000011, keeps no comma.
        QCOMPARE(memoLines(),
                 (QStringList{QStringLiteral("flash char buf[ ] = {"),
                              QStringLiteral("0b00000010,      // 0"),
                              QStringLiteral("0b00000011       // 1"), QStringLiteral("};"),
                              QStringLiteral("flash char buf[ ] = {"),
                              QStringLiteral("0x3F       // 0"), QStringLiteral("};")}));
        QVERIFY(first->isHidden());
    }

    // Emptying Memo3 (by Button4 or by hand) ends the array at the next tick of a picker, even
    // a hidden one; the next append starts afresh.
    void emptiedBoxEndsTheArrayAtTheNextTick_data() {
        // Button4 with the picker cancelled or shown, and emptying by hand with the picker shown.
        QTest::addColumn<bool>("byButton4");
        QTest::addColumn<bool>("pickerHidden");
        QTest::newRow("Button4, picker hidden") << true << true;
        QTest::newRow("Button4, picker shown") << true << false;
        QTest::newRow("by hand, picker shown") << false << false;
    }

    void emptiedBoxEndsTheArrayAtTheNextTick() {
        QFETCH(bool, byButton4);
        QFETCH(bool, pickerHidden);
        TForm1* picker = openPicker();
        clickStrip(picker, "Image1", 40);
        clickStrip(picker, "Image1", 100);
        if (pickerHidden)
            cancel(picker);
        // Two elements have been appended, so the next insertion no longer follows the header
        // line.
        QVERIFY(form->behaviour().state().array.precedingLine != tamrik::kHeaderLine);

        // Stop the clock so that the tick is seen to do the work.
        picker->Timer1->stop();
        auto* button4 = control<QPushButton>("Button4");
        if (byButton4) {
            // Button4 empties Memo3 and disables itself, but leaves the array state alone.
            QTest::mouseClick(button4, Qt::LeftButton);
            QVERIFY(!button4->isEnabled());
        } else {
            // Emptied by hand: select all, then delete, as a user would.
            memo3()->setFocus();
            QTest::keyClick(memo3(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo3(), Qt::Key_Delete);
        }
        QVERIFY(memo3()->toPlainText().isEmpty());
        QCOMPARE(form->behaviour().state().array.arrayStarted,
                 !pickerHidden); // Button4 leaves it alone

        // The timer is restarted, and QTRY waits until at least one timeout has been seen.
        QSignalSpy ticks(picker->Timer1, &SharedTimer::timeout);
        picker->Timer1->start();
        QTRY_VERIFY(ticks.count() > 0);
        QVERIFY(!form->behaviour().state().array.arrayStarted);
        // The tick found Memo3 empty and reset the array: it is not started, and the next
        // insertion follows the header line again.
        QCOMPARE(form->behaviour().state().array.precedingLine, tamrik::kHeaderLine);

        // A cancelled picker is never shown again, so a new one is opened for the next click.
        if (pickerHidden)
            picker = openPicker();
        // Column 230 of Image2 is field 4, which reads Edit9; the new array starts at index 0.
        clickStrip(picker, "Image2", 230);
        QCOMPARE(memoLines(),
                 (QStringList{QStringLiteral("flash char buf[ ] = {"),
                              QStringLiteral("0x09       // 0"), QStringLiteral("};")}));
        QVERIFY(button4->isEnabled());
    }

    void pickersFollowTheMainWindow() {
        TForm1* hidden = openPicker();
        cancel(hidden);
        TForm1* shown = openPicker();
        form->move(300, 250);
        // QTRY because the pickers follow only once the main window's move has been processed.
        QTRY_COMPARE(shown->pos(), form->pos() + QPoint(205, 70));
        // A hidden picker keeps the same offset as the shown one.
        QTRY_COMPARE(hidden->pos(), form->pos() + QPoint(205, 70));
        form->move(40, 30);
        // The main window at (40, 30) plus the offset (205, 70) puts the shown picker at (245,
        // 100).
        QTRY_COMPARE(shown->pos(), QPoint(245, 100));
    }

    // A hidden picker keeps ticking for the whole life of the main window.
    void hiddenPickerKeepsTicking() {
        TForm1* picker = openPicker();
        cancel(picker);
        QSignalSpy ticks(picker->Timer1, &SharedTimer::timeout);
        // The timer keeps running after cancelling: five timeouts arrive while the picker stays
        // hidden.
        QTRY_VERIFY(ticks.count() >= 5);
        QVERIFY(picker->isHidden());
    }
};

// Runs the tests under the program's own application object.
TAMRIK_TEST_MAIN(TestElementPicker)
#include "test_element_picker.moc"
