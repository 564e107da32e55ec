#include "platform/toneclock.h"

TimerToneClock::TimerToneClock()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The call may start the next wait, so take it out first.
        std::function<void()> fn = std::move(pending_);
        pending_ = nullptr;
        if (fn)
            fn();
    });
}

void TimerToneClock::CallAfter(int ms, std::function<void()> fn)
{
    pending_ = std::move(fn);
    timer_.start(ms > 0 ? ms : 0);
}

void TimerToneClock::Cancel()
{
    timer_.stop();
    pending_ = nullptr;
}
