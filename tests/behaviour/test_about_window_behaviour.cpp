/*
 * Checks that clicking the address label records its mail link without closing the window, and
 * that the button then closes it once.
 */
#include "about_window.h"
#include "recording_views.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutWindowBehaviour, CloseButtonClosesAndAddressOpensItsMailLink) {
    behaviour::RecordingAboutView view;
    behaviour::AboutWindow about{view};
    about.Label3Click();
    EXPECT_EQ(view.mailLinks, std::vector<std::string>{"mailto:support@example.org"});
    EXPECT_EQ(view.closes, 0);
    about.Button1Click();
    EXPECT_EQ(view.closes, 1);
}

} // namespace
