#pragma once

#include <QPlainTextEdit>

// The windows' multi-line text box. Its lines are only ever split by real line breaks, as in a
// Windows memo: Shift+Enter breaks the line like Enter, and a line or paragraph separator that
// is pasted becomes a line break, so the lines the user sees are the lines the array builder
// and the array inverter count. Tab moves the focus on; a pasted tab stays text.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
