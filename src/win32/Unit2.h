#pragma once

#include "about_window.h"
#include "form.h"

// The About window: the program's name, a picture, a credit line and the contact address.
class TForm2 : public win32::Form, private behaviour::AboutView {
public:
    explicit TForm2(HWND owner);

    void Button1Click();
    void Label3Click();

    win32::Label& Label1;
    win32::Picture& Image1;
    win32::Button& Button1;
    win32::Label& Label2;
    win32::Label& Label3;
    win32::Label& Label4;

private:
    void closeWindow() override;
    void openMailLink(const std::string& link) override;

    behaviour::AboutWindow behaviour_{*this};
};
