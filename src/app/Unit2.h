#pragma once

#include "about_window.h"
#include "platform.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm2;
}

// The About window: the program's name, a picture, a credit line and the contact mail link.
// Owned by the main window, which creates a new one at every click on its thumbnail; closing
// one only hides it.
class TForm2 : public QWidget, private behaviour::AboutView {
    Q_OBJECT
public:
    TForm2(QWidget* owner, platform::Services& services);
    ~TForm2() override;

public slots:
    void Button1Click();
    void Label3Click();

public:
    std::unique_ptr<Ui::TForm2> ui;

private:
    void closeWindow() override;
    void openMailLink(const std::string& link) override;

    platform::Services& services_;
    behaviour::AboutWindow behaviour_{*this};
};
