#pragma once

#include "control_styles.h"
#include "window.h"

#include <functional>
#include <string>

namespace win32 {

// The seven kinds of control the three windows are made of. Each takes what a layout row and
// a style row say about it in its CreateArgs and calls its handler members on its events.

struct CreateArgs {
    HWND parent = nullptr;
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::wstring text;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    const tamrik::ControlStyle* style = nullptr; // nullptr: the window's font and colours
    HFONT windowFont = nullptr;
};

// A font of the style table, made once for the whole run.
HFONT fontFor(const tamrik::FontStyle& style);

// A plain panel with a raised one-pixel bevel; holds controls and lets Tab run through them.
class Panel : public Window {
public:
    explicit Panel(const CreateArgs& args);
    ~Panel() override;
    HBRUSH backgroundBrush() const override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void decorate(HDC dc, const RECT& client) const override;

private:
    HBRUSH background_ = nullptr; // own colour, or nullptr for the button face
};

// A text that sizes itself to its content, drawn by its parent; it may be clicked.
class Label : public DrawnControl {
public:
    explicit Label(const CreateArgs& args);
    void setText(const std::u32string& text);
    // What is drawn: the text, or of a long line the part that can show inside the parent.
    const std::wstring& shownText() const { return shown_; }
    void draw(HDC dc) const override;
    bool showsHand() const override;

private:
    // The part of a one-line text that can show inside the parent from where the label stands.
    std::wstring visiblePart(const std::wstring& text) const;
    const tamrik::ControlStyle* style_;
    HFONT font_;
    std::wstring shown_;
};

// A single-line edit box.
class EditBox : public Window {
public:
    explicit EditBox(const CreateArgs& args);
    std::u32string text() const;
    void setText(const std::u32string& text);

protected:
    HBRUSH onControlColor(HDC dc) override;

private:
    const tamrik::ControlStyle* style_;
};

// A multi-line edit box. Its lines are those of its text (see MemoLines), never the EDIT
// control's wrapped display lines. A click is a left press and release on it.
class Memo : public Window {
public:
    explicit Memo(const CreateArgs& args);
    std::wstring wideText() const;
    void setText(const std::u32string& text);
    std::function<void()> onClick;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH onControlColor(HDC dc) override;

private:
    const tamrik::ControlStyle* style_;
    bool pressed_ = false;
};

class Button : public Window {
public:
    explicit Button(const CreateArgs& args);
    std::function<void()> onClick;

protected:
    void onCommand(WORD notification) override;
};

// A picture drawn by its parent, blended (32-bit with alpha) over the parent's background and
// over the pictures stacked below it, as if it had no background of its own.
class Picture : public DrawnControl {
public:
    explicit Picture(const CreateArgs& args);
    ~Picture() override;
    // Takes the bitmap (32 bits per pixel, premultiplied alpha).
    void setBitmap(HBITMAP bitmap);
    void draw(HDC dc) const override;

private:
    HBITMAP bitmap_ = nullptr;
};

// SetTimer on the owner window. Switching on a running timer changes nothing; the interval
// is rounded up by Windows to its minimum (about 10 ms).
class Timer {
public:
    Timer(HWND owner, UINT intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    std::function<void()> onTimer;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    HWND owner_;
    UINT interval_;
    bool enabled_ = false;
};

} // namespace win32
