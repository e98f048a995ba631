/*
 * Turns rows of the core's style table into Qt settings and keeps windows centred on the desktop.
 * apply maps one ControlStyle onto a widget: font, palette colours, tooltip and pointer shape,
 * then the flags that depend on the widget's type. The public functions choose rows by window
 * class and control name. centreOnDesktop centres with the frame margins known at the time and
 * installs FrameCentring, which centres again on later shows and moves until a non-empty frame has
 * been reported.
 */
#include "appearance.h"

#include "control_styles.h"
#include "desktop_centre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <limits>

namespace {

QFont fontOf(const tamrik::FontStyle& style) {
    QFont font(QString::fromUtf8(style.family.data(), static_cast<qsizetype>(style.family.size())));
    // A pixel size rather than a point size, so the style's height is the same on any screen
    // resolution setting.
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

QColor colorOf(tamrik::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Always on or always off, never as needed, so a memo's bars do not come and go with its text.
Qt::ScrollBarPolicy policy(bool shown) {
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

void applyMemoFlags(QPlainTextEdit* memo, const tamrik::ControlStyle& style) {
    memo->setReadOnly(style.readOnly);
    memo->setLineWrapMode(style.wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The vertical bar shows for any setting but None, the horizontal one only for Both.
    memo->setVerticalScrollBarPolicy(policy(style.scrollBars != tamrik::ScrollBars::None));
    memo->setHorizontalScrollBarPolicy(policy(style.scrollBars == tamrik::ScrollBars::Both));
}

void apply(QWidget* widget, const tamrik::ControlStyle& style) {
    if (style.font)
        widget->setFont(fontOf(*style.font));
    QPalette palette = widget->palette();
    if (style.textColor) {
        // WindowText colours labels and Text colours the text of edit boxes, so both take the
        // style's colour.
        palette.setColor(QPalette::WindowText, colorOf(*style.textColor));
        palette.setColor(QPalette::Text, colorOf(*style.textColor));
    }
    if (style.background) {
        palette.setColor(QPalette::Window, colorOf(*style.background));
        // A palette background is painted only when the widget fills its background itself.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
    if (!style.hint.empty())
        widget->setToolTip(QString::fromStdU32String(std::u32string(style.hint)));
    if (style.cursor == tamrik::Cursor::PointingHand)
        widget->setCursor(Qt::PointingHandCursor);

    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setReadOnly(style.readOnly);
        if (style.unlimitedText)
            box->setMaxLength(std::numeric_limits<int>::max());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        applyMemoFlags(memo, style);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && style.sizesToText) {
        // The map's sizes are those of the start texts; a label follows its text from here on.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->adjustSize();
    }
}

} // namespace

void applyWindowStyle(QWidget* window, std::string_view windowClass) {
    if (const tamrik::ControlStyle* style = tamrik::controlStyle(windowClass, windowClass))
        apply(window, *style);
}

void applyApplicationFont() {
    if (const tamrik::ControlStyle* style = tamrik::controlStyle("TForm3", "TForm3");
        style && style->font)
        QApplication::setFont(fontOf(*style->font));
}

void applyControlStyles(QWidget* window, std::string_view windowClass) {
    for (const tamrik::ControlStyle& style : tamrik::controlStyles()) {
        // Skips other windows' rows and the window's own row, which applyWindowStyle applies.
        if (style.window != windowClass || style.control == windowClass)
            continue;
        const QString name =
            QString::fromUtf8(style.control.data(), static_cast<qsizetype>(style.control.size()));
        auto* widget = window->findChild<QWidget*>(name);
        if (!widget)
            qFatal("the window %s has no control %s", windowClass.data(), qPrintable(name));
        apply(widget, style);
    }
}

namespace {

QMargins frameMargins(const QWidget* window) {
    // A window with no native handle yet reports zero margins.
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void centre(QWidget* window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The outer size counts the frame: a 400 by 300 window with margins of 1, 30, 1 and 1 is
    // centred as 402 by 331.
    const tamrik::DesktopPoint origin =
        tamrik::centredOrigin({window->width() + frame.left() + frame.right(),
                               window->height() + frame.top() + frame.bottom()},
                              {area.x(), area.y(), area.width(), area.height()});
    // move() places the outer frame's corner on a top-level window.
    window->move(origin.x, origin.y);
}

// The frame's size is known only once the window manager has framed the shown window, which
// Qt reports with a move. Until then the window is centred again whenever the frame it was
// centred with turns out different; after that the window is the user's to move.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only moves and shows matter; returning false lets the window still receive every event.
        if (event->type() != QEvent::Move && event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QMargins frame = frameMargins(window);
        // used_ starts as zero margins, so a show still without a frame centres nothing again;
        // only a changed frame does.
        if (frame != used_) {
            used_ = frame;
            centre(window, frame);
        }
        if (!frame.isNull())
            deleteLater();
        return false;
    }

private:
    QMargins used_;
};

} // namespace

void centreOnDesktop(QWidget* window) {
    centre(window, frameMargins(window));
    window->installEventFilter(new FrameCentring(window));
}
