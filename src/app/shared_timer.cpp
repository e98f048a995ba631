#include "shared_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

// The one clock. Its QTimer belongs to the application object, so it goes with it; it is stopped
// while no SharedTimer runs.
class SharedClock {
public:
    static void join(SharedTimer* member) {
        if (!timer_) {
            // First use, or the application object that owned the previous one is gone.
            members_.clear();
            timer_ = new QTimer(QCoreApplication::instance());
            timer_->setInterval(SharedTimer::kInterval);
            QObject::connect(timer_, &QTimer::timeout, tick);
        }
        members_.push_back(member);
        if (!timer_->isActive())
            timer_->start();
    }

    static void leave(SharedTimer* member) {
        const auto found = std::find(members_.begin(), members_.end(), member);
        if (found == members_.end())
            return;
        if (ticking_) {
            *found = nullptr;
            return;
        }
        members_.erase(found);
        if (members_.empty() && timer_)
            timer_->stop();
    }

private:
    static void tick() {
        ticking_ = true;
        // By index: a handler may start further timers, which are appended and tick at once.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            SharedTimer* member = members_[i];
            if (!member)
                continue;
            if (member->onTimeout_)
                member->onTimeout_();
            // The handler may have stopped or deleted its own timer, which left a null here.
            if (members_[i] == member)
                emit member->timeout();
        }
        ticking_ = false;
        std::erase(members_, nullptr);
        if (members_.empty() && timer_)
            timer_->stop();
    }

    static inline QPointer<QTimer> timer_;
    // Running members in the order they started. A member that stops during a tick leaves a
    // null in its place until the tick is over.
    static inline std::vector<SharedTimer*> members_;
    static inline bool ticking_ = false;
};

SharedTimer::SharedTimer(QObject* parent, std::function<void()> onTimeout)
    : QObject(parent), onTimeout_(std::move(onTimeout)) {}

SharedTimer::~SharedTimer() {
    stop();
}

void SharedTimer::start() {
    if (active_)
        return;
    active_ = true;
    SharedClock::join(this);
}

void SharedTimer::stop() {
    if (!active_)
        return;
    active_ = false;
    SharedClock::leave(this);
}
