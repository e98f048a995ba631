#pragma once

#include <QObject>

// A repeating 1 ms timer for windows of which many may exist at once, each ticking for its whole
// life (the element pickers). All running SharedTimers are driven by a single QTimer: the event
// loop wakes and books one timer per tick however many there are, and each SharedTimer costs one
// signal emission per tick. Used like a QTimer: start, stop, isActive, timeout.
class SharedTimer : public QObject {
    Q_OBJECT
public:
    // Qt's shortest interval; Windows would round it up to its own minimum.
    static constexpr int kInterval = 1;

    explicit SharedTimer(QObject* parent = nullptr);
    ~SharedTimer() override;

    bool isActive() const { return active_; }
    // Joins the shared clock. A running timer keeps running: the ticks' phase belongs to the
    // clock, so there is nothing to restart.
    void start();
    void stop();

signals:
    void timeout();

private:
    bool active_ = false;
};
