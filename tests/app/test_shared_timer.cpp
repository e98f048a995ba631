#include "app_test_support.h"
#include "shared_timer.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <vector>

class TestSharedTimer : public QObject {
    Q_OBJECT

    // The clocks that drive SharedTimers and are running.
    static int runningClocks() {
        int running = 0;
        for (QTimer* timer : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            running += timer->isActive() && timer->interval() == SharedTimer::kInterval;
        return running;
    }

private slots:
    // Many timers run on one clock, each gets every tick, and the clock stops
    // when the last of them does.
    void timersOfOneIntervalShareOneClock() {
        std::vector<std::unique_ptr<SharedTimer>> timers;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 20; ++i) {
            timers.push_back(std::make_unique<SharedTimer>());
            spies.push_back(
                std::make_unique<QSignalSpy>(timers.back().get(), &SharedTimer::timeout));
            timers.back()->start();
            QVERIFY(timers.back()->isActive());
        }
        QCOMPARE(runningClocks(), 1);
        QTRY_VERIFY(spies.back()->count() >= 3);
        for (const auto& spy : spies)
            QVERIFY(spy->count() >= 2);

        timers[0]->stop();
        QVERIFY(!timers[0]->isActive());
        const int stoppedAt = spies[0]->count();
        timers.erase(timers.begin() + 1); // destroyed while running
        const int before = spies.back()->count();
        QTRY_VERIFY(spies.back()->count() > before + 2);
        QCOMPARE(spies[0]->count(), stoppedAt);
        QCOMPARE(runningClocks(), 1);

        timers.clear();
        QCOMPARE(runningClocks(), 0);
    }

    // A tick's slot may stop, delete or start timers of the same clock.
    void timersMayComeAndGoDuringATick() {
        auto first = std::make_unique<SharedTimer>();
        auto second = std::make_unique<SharedTimer>();
        SharedTimer third;
        QSignalSpy thirdTicks(&third, &SharedTimer::timeout);
        int firstTicks = 0;
        connect(first.get(), &SharedTimer::timeout, this, [&] {
            if (++firstTicks == 1) {
                second.reset();
                third.start();
            } else if (firstTicks == 3) {
                first->stop();
            }
        });
        first->start();
        second->start();
        QTRY_VERIFY(thirdTicks.count() >= 5);
        QVERIFY(!second);
        QCOMPARE(firstTicks, 3);
        QVERIFY(!first->isActive());
        QCOMPARE(runningClocks(), 1);
        third.stop();
        QCOMPARE(runningClocks(), 0);
    }

    // The owner's handler is called at every tick, before the observers of timeout; a timer
    // that a handler deletes during the tick is neither called nor observed again.
    void theHandlerRunsBeforeTheObservers() {
        std::vector<char> order;
        auto* doomed = new SharedTimer(nullptr, [&] { order.push_back('d'); });
        QSignalSpy doomedTicks(doomed, &SharedTimer::timeout);
        SharedTimer owner(nullptr, [&] {
            order.push_back('h');
            if (order.size() == 7) {
                delete doomed;
                doomed = nullptr;
            }
        });
        connect(&owner, &SharedTimer::timeout, this, [&] { order.push_back('o'); });
        owner.start();
        doomed->start();
        QTRY_VERIFY(order.size() >= 10);
        owner.stop();
        // Two whole ticks; in the third the owner's handler deletes the doomed timer.
        QCOMPARE(QByteArray(order.data(), 10), QByteArray("hodhodhoho"));
        QCOMPARE(doomedTicks.count(), 2);
        QVERIFY(!doomed);
        QCOMPARE(runningClocks(), 0);
    }

    void startAndStopAreChangesOfValue() {
        SharedTimer timer;
        QSignalSpy ticks(&timer, &SharedTimer::timeout);
        timer.start();
        timer.start();
        QCOMPARE(runningClocks(), 1);
        QTRY_VERIFY(ticks.count() >= 2);
        timer.stop();
        timer.stop();
        QVERIFY(!timer.isActive());
        QCOMPARE(runningClocks(), 0);
        // Started again, it joins a clock again.
        timer.start();
        QVERIFY(timer.isActive());
        QCOMPARE(runningClocks(), 1);
        const int before = ticks.count();
        QTRY_VERIFY(ticks.count() > before);
    }
};

TAMRIK_TEST_MAIN(TestSharedTimer)
#include "test_shared_timer.moc"
