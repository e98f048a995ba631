#pragma once

#include <QObject>

#include <functional>

// A repeating 1 ms timer for windows of which many may exist at once, each ticking for its whole
// life (the element pickers). All running SharedTimers are driven by a single QTimer: the event
// loop wakes and books one timer per tick however many there are. The owner's handler is called
// directly, since a signal to it cost more than the rest of a hidden picker's tick; timeout is
// still emitted after it, for observers (with none connected it costs a check). A handler may
// stop or delete other timers, but not delete its own while it runs (deleteLater may). Otherwise
// used like a QTimer: start, stop, isActive.
class SharedTimer : public QObject {
    Q_OBJECT
public:
    // Qt's shortest interval; Windows would round it up to its own minimum.
    static constexpr int kInterval = 1;

    explicit SharedTimer(QObject* parent = nullptr, std::function<void()> onTimeout = {});
    ~SharedTimer() override;

    bool isActive() const { return active_; }
    // Joins the shared clock. A running timer keeps running: the ticks' phase belongs to the
    // clock, so there is nothing to restart.
    void start();
    void stop();

signals:
    void timeout();

private:
    friend class SharedClock;

    std::function<void()> onTimeout_;
    bool active_ = false;
};
