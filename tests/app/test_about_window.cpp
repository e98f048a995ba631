/*
 * Drives the about window that a click on the main window's thumbnail opens, as a user would: real
 * mouse clicks and key presses go through the window system's hit test. Each click must add
 * exactly one about window as a direct child of the main window, so clickThumbnail() counts those
 * children before and after the click and returns nullptr on any other outcome. The mail link is
 * checked two ways. One way uses the fixture's recording platform double. The other uses a main
 * window on the desktop services, whose mailto handler is MailCatcher, set by one test and unset
 * in cleanup() after every test.
 */
#include "Unit2.h"
#include "Unit3.h"
#include "app_test_support.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>

// Stands in for the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // Every mailto link handed over, in order; the catcher is one member for the whole run, so the
    // test that installs it empties this list first.
    QStringList urls;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, so it must stay a slot
    // with this signature.
    void open(const QUrl& url) { urls << url.toString(); }
};

class TestAboutWindow : public MainWindowTest {
    Q_OBJECT

    MailCatcher catcher;

    // Only direct children, which include hidden about windows, so a closed window still counts
    // here.
    QList<TForm2*> aboutWindows() const {
        return form->findChildren<TForm2*>(Qt::FindDirectChildrenOnly);
    }

    // A real click on the thumbnail, through the main window's hit test.
    TForm2* clickThumbnail() {
        auto* image2 = form->findChild<QLabel*>(QStringLiteral("Image2"));
        // Counted before the click, so a click that opens no window, or more than one, returns
        // nullptr and the caller's QVERIFY fails instead of a stale window being used.
        const int before = static_cast<int>(aboutWindows().size());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          image2->mapTo(form.get(), image2->rect().center()));
        if (aboutWindows().size() != before + 1)
            return nullptr;
        // With exactly one more child, the last one listed is taken as the new window.
        TForm2* about = aboutWindows().last();
        // Waits until the window is exposed, so geometry, focus and clicks in later checks act on
        // a mapped window.
        if (!QTest::qWaitForWindowExposed(about))
            return nullptr;
        return about;
    }

    // A main window on the operating system's own services in place of the recorder's.
    void openWithDesktopServices() {
        // The old main window is deleted first, so only one main window exists when the new one is
        // made without the recorder.
        form.reset();
        form = std::make_unique<TForm3>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void cleanup() {
        MainWindowTest::cleanup();
        // Unset after every test, so a mailto handler set by one test never catches the clicks of
        // a later one.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    // Before any click: the thumbnail's picture size and hint, an arrow pointer although it is
    // clickable, and no about window yet.
    void thumbnailOnMainWindow() {
        auto* image2 = control<QLabel>(form.get(), "Image2");
        QCOMPARE(image2->pixmap().size(), QSize(48, 40));
        QCOMPARE(image2->toolTip(), QStringLiteral("Нажмите для получегия свединей о программе"));
        QCOMPARE(image2->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(aboutWindows().isEmpty());
    }

    // Two clicks without closing anything: the second must add a window rather than raise the
    // first.
    void eachClickOpensOneMoreWindow() {
        TForm2* first = clickThumbnail();
        QVERIFY(first);
        QCOMPARE(aboutWindows().size(), 1);
        QVERIFY(first->isVisible());
        // Not modal: the main window stays usable.
        QVERIFY(!first->isModal());
        // No application-modal widget either, so input to the main window is not blocked.
        QVERIFY(!QApplication::activeModalWidget());

        TForm2* second = clickThumbnail();
        QVERIFY(second);
        QCOMPARE(aboutWindows().size(), 2);
        QVERIFY(second != first);
        QVERIFY(first->isVisible() && second->isVisible());
        // Both at the same centred place, the newer one over the older.
        QCOMPARE(second->geometry(), first->geometry());
    }

    void frame() {
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе..."));
        QCOMPARE(about->size(), QSize(262, 396));
        const Qt::WindowFlags flags = about->windowFlags();
        // WindowType_Mask keeps only the window type bits, so the type must be exactly a dialog,
        // while the hint bits are tested one by one below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Resizable: no fixed size.
        QVERIFY(about->minimumSize() != about->maximumSize());
        // Owned by the main window: the window system sees it as the main window's transient.
        QCOMPARE(about->parentWidget(), form.get());
        QCOMPARE(about->windowHandle()->transientParent(), form->windowHandle());
        // The frame geometry is compared, so title bar and borders count in the centring.
        QCOMPARE(about->frameGeometry().center(),
                 QGuiApplication::primaryScreen()->availableGeometry().center());
        const QList<QSize> iconSizes = about->windowIcon().availableSizes();
        // Each of these sizes must be among the icon's own sizes; a failure prints the missing
        // size.
        for (int size : {16, 24, 32, 48, 256})
            QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Equal cache keys mean both windows use the same icon data, not merely pictures that look
        // alike.
        QCOMPARE(form->windowIcon().cacheKey(), about->windowIcon().cacheKey());
    }

    // One row per label of the about window; controls() opens a fresh about window for each row
    // and checks name, position, text, font, underline and colour.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");
        const QString times = QStringLiteral("Liberation Serif");
        QTest::newRow("Label1") << "Label1" << QPoint(6, 8) << "Тамрик V1.0" << times << 16 << true
                                << false << QColor(255, 128, 0);
        QTest::newRow("Label4") << "Label4" << QPoint(10, 288)
                                << "Разработка: команда «Тамрик», 2026" << times << 13 << false
                                << false << QColor(128, 0, 0);
        QTest::newRow("Label2") << "Label2" << QPoint(1, 315)
                                << "С вопросами и предложениями обращаться на" << times << 13
                                << false << false << QColor(255, 0, 0);
        QTest::newRow("Label3") << "Label3" << QPoint(68, 336) << "support@example.org" << times
                                << 20 << false << true << QColor(0, 0, 255);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        // Object names are plain ASCII, so the Latin-1 bytes give findChild the same name.
        auto* label = control<QLabel>(about, name.toLatin1().constData());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        // QFontInfo reports the font actually resolved on this system, so a missing family fails
        // here instead of passing on the requested name.
        const QFontInfo font(label->font());
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // Sized to its text, so nothing is clipped.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        QVERIFY(label->geometry().right() < about->width());
    }

    void pictureButtonAndPointer() {
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        auto* image1 = control<QLabel>(about, "Image1");
        // The label's geometry equals its picture's size, so the picture fills it exactly.
        QCOMPARE(image1->geometry(), QRect(4, 35, 253, 238));
        QCOMPARE(image1->pixmap().size(), QSize(253, 238));
        auto* button = control<QPushButton>(about, "Button1");
        QCOMPARE(button->geometry(), QRect(93, 364, 75, 25));
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
        // The mail link label shows a hand pointer, unlike the main window's thumbnail.
        QCOMPARE(control(about, "Label3")->cursor().shape(), Qt::PointingHandCursor);
    }

    void okHasTheFocusAndEscLeavesTheWindowOpen() {
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        auto* button = control<QPushButton>(about, "Button1");
        // QTRY_ because the focus arrives with window activation, which can come after the
        // exposure.
        QTRY_COMPARE(QApplication::focusWidget(), button);
        // The only control that takes the focus, and not a default button.
        for (QWidget* child : about->findChildren<QWidget*>())
            QVERIFY2(child == button || child->focusPolicy() == Qt::NoFocus,
                     qPrintable(child->objectName()));
        QVERIFY(!button->isDefault());
        // Escape goes to the about window; the window must still be visible afterwards.
        QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
        QVERIFY(about->isVisible());
    }

    // One row per way of closing: the OK button, and the window system's close request.
    void closingHidesAndNeverReuses_data() {
        QTest::addColumn<bool>("viaOk");
        QTest::newRow("OK button") << true;
        QTest::newRow("close box") << false;
    }

    void closingHidesAndNeverReuses() {
        QFETCH(bool, viaOk);
        // QPointer turns null if the window is deleted, which tells hiding apart from destroying.
        QPointer<TForm2> about = clickThumbnail();
        QVERIFY(about);
        if (viaOk)
            QTest::mouseClick(control(about, "Button1"), Qt::LeftButton);
        else
            about->windowHandle()->close(); // the path the window system's close box takes
        // Closing only hides: the object lives on and still counts among the main window's
        // children.
        QVERIFY(!about.isNull());
        QVERIFY(about->isHidden());
        QCOMPARE(aboutWindows().size(), 1);

        // A new click makes a new window instead of showing the hidden one again, which stays
        // hidden.
        TForm2* next = clickThumbnail();
        QVERIFY(next);
        QVERIFY(next != about);
        QCOMPARE(aboutWindows().size(), 2);
        QVERIFY(about->isHidden());
    }

    void mainWindowDestroysItsAboutWindows() {
        // One about window stays shown and the other is closed, so deleting the main window must
        // take both, visible or not.
        QPointer<TForm2> shown = clickThumbnail();
        QPointer<TForm2> hidden = clickThumbnail();
        QVERIFY(shown && hidden);
        hidden->close();
        // Deleting the main window deletes its child windows with it, so both QPointers become
        // null.
        form.reset();
        QVERIFY(shown.isNull());
        QVERIFY(hidden.isNull());
    }

    void mailLinkOpensExactlyTheContactAddress() {
        // A main window on the desktop services, so the link reaches the mailto handler set below.
        openWithDesktopServices(); // QDesktopServices
        // The catcher lives for the whole run, so it is emptied before the handler is set.
        catcher.urls.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        auto* label3 = control<QLabel>(about, "Label3");
        // A left click at the link label's centre, through the about window's hit test.
        clickOn(about, label3);
        QCOMPARE(catcher.urls, QStringList{QStringLiteral("mailto:support@example.org")});
        // The link is exactly the prefix plus the label's shown text, with nothing added.
        QCOMPARE(QStringLiteral("mailto:") + label3->text(), catcher.urls.first());
        // Only a left click opens it; the window stays open.
        clickOn(about, label3, Qt::RightButton);
        // A left click on the neighbouring label must not open the link.
        clickOn(about, control(about, "Label2"));
        // Still one link: neither the right click nor the other label added one.
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(about->isVisible());
    }

    // With the recorder, the platform receives the link and, as its parent, the main window's
    // native handle, not the about window's.
    void mailLinkParentIsTheMainWindow() {
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        clickOn(about, control(about, "Label3"));
        // Exactly one link, from the one left click.
        QCOMPARE(recorder.mailLinks, std::vector<std::string>{"mailto:support@example.org"});
        QCOMPARE(recorder.mailParents,
                 std::vector<std::intptr_t>{static_cast<std::intptr_t>(form->winId())});
    }

    void mailLinkFailureReportsNothing() {
        // No mail program: the offscreen desktop cannot open the link.
        openWithDesktopServices();
        TForm2* about = clickThumbnail();
        QVERIFY(about);
        clickOn(about, control(about, "Label3"));
        // Lets any queued error report or close arrive before the checks.
        QCoreApplication::processEvents();
        // No modal widget means no error box was shown.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(about->isVisible());
    }
};

// Runs the tests under the program's own application object.
TAMRIK_TEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
