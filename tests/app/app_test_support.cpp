#include "app_test_support.h"

void MainWindowTest::init() {
    recorder = {};
    platform::setServicesForTests(&recorder);
    form = std::make_unique<TForm3>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::cleanup() {
    form.reset();
    platform::setServicesForTests(nullptr);
}
