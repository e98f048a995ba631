#pragma once

#include "main_window.h"
#include "memo_lines.h"
#include "platform.h"

#include <QWidget>

#include <array>
#include <memory>

class QTimer;

namespace Ui {
class TForm3;
}

// The main window: the number and array inverters, the digit picture with its code boxes,
// and the array text. Its handlers forward to the behaviour layer, for which it is the view.
class TForm3 : public QWidget, private behaviour::MainView {
    Q_OBJECT
public:
    // The About windows it opens ask the same services for the mail link.
    explicit TForm3(QWidget* owner = nullptr,
                    platform::Services& services = platform::systemServices());
    ~TForm3() override;

    // Switches Timer1 on unless it already runs; a running timer keeps its period.
    void requestRefresh();

public slots:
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

    behaviour::MainWindow& behaviour() { return behaviour_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectInverters();
    void connectSegmentPicker();
    void connectArrayBuilder();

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

public:
    std::unique_ptr<Ui::TForm3> ui;
    QTimer* Timer1;

private:
    std::array<QWidget*, behaviour::kControlCount> controls_{};
    std::unique_ptr<MemoLines> arrayLines_;
    platform::Services& services_;
    behaviour::MainWindow behaviour_{*this};
};

// The one main window, set as its construction begins; the picker window reaches the main
// window through it.
extern TForm3* Form3;
