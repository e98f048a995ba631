#pragma once

#include "Unit3_layout.h"
#include "form.h"
#include "main_window.h"
#include "memo_lines.h"
#include "platform.h"

#include <array>
#include <memory>
#include <vector>

// The main window: the number and array inverters, the digit picture with its code boxes,
// and the array text. Its handlers forward to the behaviour layer, for which it is the view.
class TForm3 : public win32::Form,
               public win32::Unit3_layout::Controls,
               private behaviour::MainView {
public:
    // The About windows it opens ask the same services for the mail link.
    explicit TForm3(platform::Services& services = platform::systemServices());
    ~TForm3() override;

    // Switches Timer1 on unless it already runs; a running timer keeps its period.
    void requestRefresh();

    // Number inverter and array inverter.
    void Button1Click();
    void Memo1Click();
    void Memo2Click();
    // Segment picker: a left click on Image1 lights the segments under the pointer position
    // recorded at the last move over Image1; a click on a lit picture darkens its segment.
    void Image1Click();
    void BClick();
    void FClick();
    void EClick();
    void GClick();
    void CClick();
    void Image1MouseMove(int x, int y);
    void AClick();
    void HClick();
    void DClick();
    void Timer1Timer();
    // Array builder and About window.
    void Button2Click();
    void Button4Click();
    void Image2Click();
    void FormClose();
    void FormCreate();

    // The layout's controls are members of Unit3_layout::Controls, by their names.
    win32::Timer Timer1;

    behaviour::MainWindow& behaviour() { return behaviour_; }

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onClose() override;

private:
    std::u32string controlText(behaviour::Control c) const override;
    void setControlText(behaviour::Control c, const std::u32string& text) override;
    void enableControl(behaviour::Control c, bool enabled) override;
    void showControl(behaviour::Control c, bool shown) override;
    tamrik::LineList& arrayLines() override;
    bool refreshTimerRunning() const override;
    void startRefreshTimer() override;
    void stopRefreshTimer() override;
    void openPicker() override;
    void openAbout() override;
    void activateKeyboardLayout(const std::string& layoutId) override;
    behaviour::Point windowOrigin() const override;

    std::array<win32::Window*, behaviour::kControlCount> controls_{};
    win32::MemoLines arrayLines_;
    platform::Services& services_;
    // The About and picker windows opened so far, shown or hidden; destroyed with this one.
    std::vector<std::unique_ptr<win32::Form>> secondary_;
    behaviour::MainWindow behaviour_{*this};
};

// The one main window, set as its construction begins; the picker reaches the main window
// through it.
extern TForm3* Form3;
