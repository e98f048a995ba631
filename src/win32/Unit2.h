#pragma once

#include "Unit2_layout.h"
#include "about_window.h"
#include "form.h"
#include "platform.h"

// The About window: the program's name, a picture, a credit line and the contact address.
class TForm2 : public win32::Form,
               public win32::Unit2_layout::Controls,
               private behaviour::AboutView {
public:
    TForm2(HWND owner, platform::Services& services);

    void Button1Click();
    void Label3Click();

private:
    void closeWindow() override;
    void openMailLink(const std::string& link) override;

    platform::Services& services_;
    behaviour::AboutWindow behaviour_{*this};
};
