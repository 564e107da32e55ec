#pragma once
// The roger-beep player's timer: one pending call at a time, so the player
// waits for its next tone to plan, or for the end to be heard, without
// blocking the window. The program uses
// TimerToneClock; tests drive a fake one.

#include <QTimer>
#include <functional>

class ToneClock {
public:
    virtual ~ToneClock() = default;

    // Calls `fn` once, `ms` milliseconds from now (on the next turn of the
    // event loop when ms is 0 or less). Replaces a call still pending.
    virtual void CallAfter(int ms, std::function<void()> fn) = 0;
    // Drops the pending call, if any.
    virtual void Cancel() = 0;
};

// A precise single-shot QTimer on the calling thread's event loop.
class TimerToneClock : public ToneClock {
public:
    TimerToneClock();
    void CallAfter(int ms, std::function<void()> fn) override;
    void Cancel() override;

private:
    QTimer timer_;
    std::function<void()> pending_;
};
