#pragma once

#include "about_window.h"
#include "element_picker.h"
#include "main_window.h"
#include "memo_lines.h"
#include "views.h"

#include <emscripten/val.h>

#include <memory>
#include <string>
#include <vector>

namespace web {

// The three windows' views over the page. Each holds the page's JavaScript object for its window
// (page.js) and only reads and writes its elements through it; every rule is the behaviour
// layer's.

class PickerWindow : public behaviour::PickerView {
public:
    PickerWindow(emscripten::val page, behaviour::MainWindow& main)
        : page_(std::move(page)), behaviour_(*this, main) {}

    behaviour::ElementPicker& behaviour() { return behaviour_; }

    behaviour::Point windowOrigin() const override;
    void moveWindow(behaviour::Point origin) override;
    void closeWindow() override;
    void hideWindow() override;

private:
    emscripten::val page_;
    behaviour::ElementPicker behaviour_;
};

class AboutWindow : public behaviour::AboutView {
public:
    explicit AboutWindow(emscripten::val page) : page_(std::move(page)), behaviour_(*this) {}

    behaviour::AboutWindow& behaviour() { return behaviour_; }

    void closeWindow() override;
    void openMailLink(const std::string& link) override;

private:
    emscripten::val page_;
    behaviour::AboutWindow behaviour_;
};

// The main window, and the owner of every window it opens, as on the desktop.
class MainWindow : public behaviour::MainView {
public:
    explicit MainWindow(emscripten::val page);

    behaviour::MainWindow& behaviour() { return behaviour_; }
    PickerWindow& picker(int id);
    AboutWindow& about(int id);
    // The user changed the array text by hand.
    void arrayTextEdited() { arrayLines_.edited(); }

    std::u32string controlText(behaviour::Control c) const override;
    void setControlText(behaviour::Control c, const std::u32string& text) override;
    void enableControl(behaviour::Control c, bool enabled) override;
    void showControl(behaviour::Control c, bool shown) override;
    tamrik::LineList& arrayLines() override { return arrayLines_; }
    bool refreshTimerRunning() const override;
    void startRefreshTimer() override;
    void stopRefreshTimer() override;
    void openPicker() override;
    void openAbout() override;
    void activateKeyboardLayout(const std::string& layoutId) override;
    behaviour::Point windowOrigin() const override;

private:
    emscripten::val page_;
    MemoLines arrayLines_;
    behaviour::MainWindow behaviour_;
    std::vector<std::unique_ptr<PickerWindow>> pickers_;
    std::vector<std::unique_ptr<AboutWindow>> abouts_;
};

} // namespace web
