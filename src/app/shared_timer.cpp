#include "shared_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// The one clock. Its QTimer belongs to the application object, so it goes with it; it is stopped
// while no SharedTimer runs.
struct Clock {
    QPointer<QTimer> timer;
    // Running members in the order they started. A member that stops during a tick leaves a
    // null in its place until the tick is over.
    std::vector<SharedTimer*> members;
    bool ticking = false;
};

Clock clock;

void tick() {
    clock.ticking = true;
    // By index: a slot may start further timers, which are appended and tick at once.
    for (std::size_t i = 0; i < clock.members.size(); ++i) {
        if (SharedTimer* member = clock.members[i])
            emit member->timeout();
    }
    clock.ticking = false;
    std::erase(clock.members, nullptr);
    if (clock.members.empty() && clock.timer)
        clock.timer->stop();
}

void join(SharedTimer* member) {
    if (!clock.timer) {
        // First use, or the application object that owned the previous one is gone.
        clock.members.clear();
        clock.timer = new QTimer(QCoreApplication::instance());
        clock.timer->setInterval(SharedTimer::kInterval);
        QObject::connect(clock.timer, &QTimer::timeout, tick);
    }
    clock.members.push_back(member);
    if (!clock.timer->isActive())
        clock.timer->start();
}

void leave(SharedTimer* member) {
    const auto found = std::find(clock.members.begin(), clock.members.end(), member);
    if (found == clock.members.end())
        return;
    if (clock.ticking) {
        *found = nullptr;
        return;
    }
    clock.members.erase(found);
    if (clock.members.empty() && clock.timer)
        clock.timer->stop();
}

} // namespace

SharedTimer::SharedTimer(QObject* parent) : QObject(parent) {}

SharedTimer::~SharedTimer() {
    stop();
}

void SharedTimer::start() {
    if (active_)
        return;
    active_ = true;
    join(this);
}

void SharedTimer::stop() {
    if (!active_)
        return;
    active_ = false;
    leave(this);
}
