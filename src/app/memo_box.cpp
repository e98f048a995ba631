/*
 * Gives the windows' multi-line box line splitting by real line breaks only, both when typing and
 * when pasting.
 */
#include "memo_box.h"

#include <QKeyEvent>
#include <QMimeData>

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves the focus instead of typing a tab character.
    setTabChangesFocus(true);
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // A plain text box would put a soft line break (U+2028) inside the line.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // Both separators become line breaks, e.g. "a", U+2028, "b" pastes as two lines.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    textCursor().insertText(text);
    ensureCursorVisible();
}
