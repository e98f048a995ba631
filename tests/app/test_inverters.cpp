/*
 * Drives the number inverter (Edit1, Button1, Label3, Label4 inside Panel1) and the array inverter
 * (Memo1, Memo2 inside Panel2) through mouse clicks, key events and the clipboard, then checks the
 * texts the form shows. Each slot works on a fresh form from MainWindowTest, so no state carries
 * from one test to the next. The private helpers send input the way a user would: clicks land on a
 * memo's viewport, pastes go through the clipboard and Ctrl+V, and typing goes one key event per
 * character. startOfMemo1 holds Memo1's opening text, which several tests compare against or
 * expect to see echoed in Memo2.
 */
#include "Unit3.h"
#include "app_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

// The number inverter (Panel1) and the array inverter (Panel2), driven by real clicks.
class TestInverters : public MainWindowTest {
    Q_OBJECT

    void clickMemo(const char* name) {
        // The click goes to the viewport because that widget, not the QPlainTextEdit itself,
        // receives a scroll area's mouse events.
        clickOn(form.get(), control<QPlainTextEdit>(name)->viewport());
    }

    // Focus is set before Ctrl+V so that the paste reaches this memo and not whichever widget held
    // the focus before.
    void pasteByKeyboard(QPlainTextEdit* memo, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    }

    // keyClicks takes Latin-1 only; this types any character.
    static void typeText(QWidget* target, const QString& text) {
        // Each QChar goes out as one key event with Key_unknown, so the widget inserts the event's
        // text and not a mapped key.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Memo1's start text is seven lines with no final line break, and
    // memo2ClickOnStartTextCountsSevenLines relies on that count.
    static QString startOfMemo1() {
        return QStringLiteral("Вставьте сюда массив \n"
                              "     двоичных чисел.\n"
                              " \n"
                              "Массив может содер-\n"
                              "  жать посторонние\n"
                              "символы, они не вли-\n"
                              "   яют на результат.");
    }

private slots:
    // The check covers the start texts of both panels and also the memo set-up: no wrapping, both
    // scroll bars shown, editable, an orange text colour on Memo1 and a blue one on Memo2.
    void startTexts() {
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
        QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Инвертировать"));
        QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Исходное число:"));
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Инвертированное число:"));
        QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("0b00000000"));
        QCOMPARE(control<QLabel>("Label4")->text(), QStringLiteral("0b00000000"));
        QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), startOfMemo1());
        QCOMPARE(control<QPlainTextEdit>("Memo2")->toPlainText(),
                 QStringLiteral("Нажмите здесь для за-\n      пуска операции."));
        for (const char* name : {"Memo1", "Memo2"}) {
            auto* memo = control<QPlainTextEdit>(name);
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
            QVERIFY(memo->horizontalScrollBar()->isVisible());
            QVERIFY(memo->verticalScrollBar()->isVisible());
            QVERIFY(!memo->isReadOnly());
        }
        QCOMPARE(control("Memo1")->palette().color(QPalette::Text), QColor(255, 128, 0));
        QCOMPARE(control("Memo2")->palette().color(QPalette::Text), QColor(Qt::blue));
    }

    // A row holds the text typed into Edit1, the expected Label3 and the expected inverted text,
    // which is expected in both Label4 and Edit1. For example, bare 10100101 gets the 0b prefix in
    // Label3 and each bit flipped, giving 0b01011010. With a separator only 1010 is inverted,
    // giving 0b0101. Empty input gives a bare 0b.
    void button1InvertsIntoThreeControls_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("inverted");
        QTest::newRow("bare") << "10100101"
                              << "0b10100101"
                              << "0b01011010";
        QTest::newRow("prefixed") << "0b1111000011110000"
                                  << "0b1111000011110000"
                                  << "0b0000111100001111";
        QTest::newRow("separator") << "0b1010 0101"
                                   << "0b1010 0101"
                                   << "0b0101";
        QTest::newRow("empty") << ""
                               << "0b"
                               << "0b";
        QTest::newRow("cyrillic counts once") << "б1010101"
                                              << "0bб1010101"
                                              << "0b0101010";
    }

    // The text is typed key by key rather than set, so Edit1 receives it the way a user enters it.
    void button1InvertsIntoThreeControls() {
        QFETCH(QString, typed);
        QFETCH(QString, label3);
        QFETCH(QString, inverted);
        auto* edit1 = control<QLineEdit>("Edit1");
        auto* label3Box = control<QLabel>("Label3");
        auto* label4Box = control<QLabel>("Label4");
        typeText(edit1, typed);
        QCOMPARE(edit1->text(), typed);
        // Edit1 is written last: both labels already show the outcome when it changes.
        QStringList labelsWhenEdit1Changed;
        // The lambda copies the two label texts each time Edit1's text changes, which records what
        // they showed at the moment Button1's handler wrote Edit1.
        connect(edit1, &QLineEdit::textChanged, this, [&] {
            labelsWhenEdit1Changed = {label3Box->text(), label4Box->text()};
        });
        QTest::mouseClick(control("Button1"), Qt::LeftButton);
        QCOMPARE(label3Box->text(), label3);
        QCOMPARE(label4Box->text(), inverted);
        QCOMPARE(edit1->text(), inverted);
        // When the result equals the typed text, Edit1 does not change and the lambda never runs,
        // so the order check applies only to rows where the text changes.
        if (inverted != typed)
            QCOMPARE(labelsWhenEdit1Changed, (QStringList{label3, inverted}));
        // The labels size themselves to their texts.
        for (QLabel* label : {label3Box, label4Box})
            QCOMPARE(label->size(), label->sizeHint());
    }

    // Each press inverts what the previous press wrote, so the texts alternate. For example,
    // 1101001 gives 0b0010110, then 0b1101001, and so on.
    void repeatedPressesToggle() {
        auto* edit1 = control<QLineEdit>("Edit1");
        QTest::keyClicks(edit1, "1101001");
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(control("Button1"), Qt::LeftButton);
            seen << edit1->text();
        }
        QCOMPARE(seen, (QStringList{"0b0010110", "0b1101001", "0b0010110", "0b1101001"}));
        // After the fourth press, Label3 shows that press's input, 0b0010110, and not the text
        // typed at the start.
        QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("0b0010110"));
    }

    // 100 000 digits are set directly, and both the inverted Edit1 text and Label3 must keep every
    // one of them.
    void longNumberIsNotCut() {
        auto* edit1 = control<QLineEdit>("Edit1");
        const QString number = QStringLiteral("0b") + QString(100'000, QLatin1Char('1'));
        edit1->setText(number);
        QCOMPARE(edit1->text(), number);
        QTest::mouseClick(control("Button1"), Qt::LeftButton);
        QCOMPARE(edit1->text(), QStringLiteral("0b") + QString(100'000, QLatin1Char('0')));
        QCOMPARE(control<QLabel>("Label3")->text(), number);
        // Label3 sizes itself to its text and ends up wider than its panel instead of being cut to
        // the panel's width.
        QVERIFY(control("Label3")->width() > control("Panel1")->width());
    }

    // Only a left click on the text area clears Memo1. Pasting adds text to it and does not clear
    // it.
    void memo1ClickEmptiesItAndPasteDoesNot() {
        auto* memo1 = control<QPlainTextEdit>("Memo1");
        // Other buttons and the scroll bars do nothing.
        QTest::mouseClick(memo1->viewport(), Qt::RightButton);
        QTest::mouseClick(memo1->viewport(), Qt::MiddleButton);
        clickOn(form.get(), memo1->verticalScrollBar());
        QCOMPARE(memo1->toPlainText(), startOfMemo1());

        clickMemo("Memo1");
        QCOMPARE(memo1->toPlainText(), QString());

        // After the clearing click Memo1 is empty, so the pasted text becomes its whole content.
        pasteByKeyboard(memo1, QStringLiteral("0b00111111,      // 0\n"));
        QCOMPARE(memo1->toPlainText(), QStringLiteral("0b00111111,      // 0\n"));

        // The context menu's paste, as the right button offers it.
        QGuiApplication::clipboard()->setText(QStringLiteral("0b00000110"));
        // The menu is built directly instead of being popped up, so the test can trigger its paste
        // action without a modal menu. "edit-paste" is the object name Qt gives that action.
        std::unique_ptr<QMenu> menu(memo1->createStandardContextMenu());
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        // The context-menu paste inserts at the cursor, which sits after the earlier paste's final
        // line break, so the text becomes two lines.
        QCOMPARE(memo1->toPlainText(), QStringLiteral("0b00111111,      // 0\n0b00000110"));

        // Every left click empties it again, whatever it holds.
        clickMemo("Memo1");
        QCOMPARE(memo1->toPlainText(), QString());
        clickMemo("Memo1");
        QCOMPARE(memo1->toPlainText(), QString());
    }

    // Memo2 shows Memo1's text, here with no 0 or 1 to flip, followed by a blank line and the line
    // count. Memo1's seven start lines give the count 7.
    void memo2ClickOnStartTextCountsSevenLines() {
        const QString expected =
            startOfMemo1() + QStringLiteral("\n\nКоличество\n           элементов: 7");
        clickMemo("Memo2");
        QCOMPARE(control<QPlainTextEdit>("Memo2")->toPlainText(), expected);
        // Memo1 is unchanged, so a second click gives the same text, not a doubled one.
        clickMemo("Memo2");
        QCOMPARE(control<QPlainTextEdit>("Memo2")->toPlainText(), expected);
        QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), startOfMemo1());
    }

    void memo2ClickInvertsPastedArray_data() {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("LF") << "\n";
        QTest::newRow("CRLF") << "\r\n";
    }

    // LF and CRLF pastes must give the same output, so a CR before a line break leaves no trace in
    // the lines Memo2 reports.
    void memo2ClickInvertsPastedArray() {
        QFETCH(QString, lineBreak);
        QStringList array{"flash char buf[ ] = {", "0b00111111,      // 0", "0b00000110,      // 1",
                          "0b01011011       // 2", "};"};
        clickMemo("Memo1");
        // As copied from the array text: the last line ends with a line break.
        pasteByKeyboard(control<QPlainTextEdit>("Memo1"), array.join(lineBreak) + lineBreak);
        clickMemo("Memo2");
        // The bits after each line's leading 0b are flipped, for example 0b00111111 into
        // 0b11000000, while the digits in the // comments stay as they are. The trailing break
        // leaves five lines, so a single empty line comes before the count.
        QCOMPARE(control<QPlainTextEdit>("Memo2")->toPlainText(),
                 QStringLiteral("flash char buf[ ] = {\n"
                                "0b11000000,      // 0\n"
                                "0b11111001,      // 1\n"
                                "0b10100100       // 2\n"
                                "};\n"
                                "\n"
                                "Количество\n"
                                "           элементов: 5"));
    }

    // An empty Memo1 gives no array lines, only the empty line and the count 0.
    void memo2ClickOnEmptyMemo1() {
        clickMemo("Memo1");
        clickMemo("Memo2");
        QCOMPARE(control<QPlainTextEdit>("Memo2")->toPlainText(),
                 QStringLiteral("\nКоличество\n           элементов: 0"));
    }

    // The paste mixes CRLF, a lone CR and LF breaks with a surrogate-pair emoji, eight CJK
    // characters, a tab, a NUL and an escape sequence. It checks that each Memo1 line yields
    // exactly one Memo2 line.
    void oddCharactersGiveOneLinePerLine() {
        auto* memo1 = control<QPlainTextEdit>("Memo1");
        clickMemo("Memo1");
        const QString pasted = QStringLiteral("😀0b01100110\r\n猫猫猫猫猫猫猫猫\r\t") +
                               QChar(u'\0') + QStringLiteral("0110\n\n\x1b[0m");
        pasteByKeyboard(memo1, pasted);
        // The four breaks (CRLF, CR, LF, LF) give five blocks.
        QCOMPARE(memo1->blockCount(), 5);
        clickMemo("Memo2");
        auto* memo2 = control<QPlainTextEdit>("Memo2");
        // The five array lines, plus one empty line and two count lines, give 8 blocks.
        QCOMPARE(memo2->blockCount(), 5 + 3);
        // The expected lines in turn: the emoji line with its 0 and 1 characters flipped, 0b for
        // the CJK line, the tab and NUL kept with 0110 flipped to 1001, the empty line, and the
        // escape sequence with 0 flipped to 1.
        QCOMPARE(memo2->toPlainText(), QStringLiteral("😀1b10011001\n0b\n\t") + QChar(u'\0') +
                                           QStringLiteral("1001\n\n\x1b[1m\n\nКоличество\n"
                                                          "           элементов: 5"));
    }
};

TAMRIK_TEST_MAIN(TestInverters)
#include "test_inverters.moc"
