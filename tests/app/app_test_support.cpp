/*
 * Each main-window test gets a new recorder and a shown main window, destroyed afterwards.
 */
#include "app_test_support.h"

void MainWindowTest::init() {
    recorder = {};
    form = std::make_unique<TForm3>(nullptr, recorder);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::cleanup() {
    form.reset();
}
