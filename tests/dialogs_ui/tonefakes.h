#pragma once
// A fake time line for the roger-beep player: a clock the test advances by
// hand and an output that records what it is told, both on the fake time.
// The output hears its playback exactly as the fake time passes. The player
// owns the clock and the output; they report to a FakeToneTime the test
// owns, so it outlives them.

#include "platform/toneclock.h"
#include "platform/toneoutput.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class FakeToneTime {
public:
    struct Event {
        enum Kind { Begin, Plan, Finish, Stop } kind;
        int hz;       // Plan
        qint64 atMs;  // Plan: the place on the playback's time; Stop: what was heard
        int ms;       // Plan
        int madeAt;   // the fake time of the call
    };

    int now = 0;
    int beganAt = 0;
    std::vector<Event> log;

    // Runs every call that falls due within the next `ms` milliseconds; one
    // already overdue (the test moved `now` on by hand) runs late.
    void Advance(int ms)
    {
        const int until = now + ms;
        while (pending_.fn && pending_.due <= until) {
            now = std::max(now, pending_.due);
            auto fn = std::move(pending_.fn);
            pending_.fn = nullptr;
            fn();
        }
        now = until;
    }
    bool HasPending() const { return bool(pending_.fn); }

    // The (hz, ms) steps heard, 0 Hz for a silence: what was planned, cut
    // where a playback was stopped.
    std::vector<std::pair<int, int>> Steps() const
    {
        std::vector<std::pair<int, int>> steps;
        for (size_t i = 0; i < log.size(); ++i) {
            const Event& e = log[i];
            if (e.kind != Event::Plan)
                continue;
            qint64 cut = e.atMs + e.ms;
            for (size_t j = i + 1; j < log.size() && log[j].kind != Event::Begin; ++j)
                if (log[j].kind == Event::Stop)
                    cut = std::min(cut, log[j].atMs);
            if (cut > e.atMs)
                steps.emplace_back(e.hz, int(cut - e.atMs));
        }
        return steps;
    }

    // The fake time at which the last Plan call was made for a tone starting
    // at `atMs` of the playback.
    int PlannedAt(qint64 atMs) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == Event::Plan && it->atMs == atMs)
                return it->madeAt;
        return -1;
    }

    void Schedule(int due, std::function<void()> fn) { pending_ = {due, std::move(fn)}; }
    void Unschedule() { pending_ = {}; }

private:
    struct Pending {
        int due = 0;
        std::function<void()> fn;
    } pending_;
};

class FakeToneClock : public ToneClock {
public:
    explicit FakeToneClock(FakeToneTime& time) : time_(time) {}
    ~FakeToneClock() override { time_.Unschedule(); }
    void CallAfter(int ms, std::function<void()> fn) override
    {
        time_.Schedule(time_.now + std::max(ms, 0), std::move(fn));
    }
    void Cancel() override { time_.Unschedule(); }

private:
    FakeToneTime& time_;
};

class RecordingToneOutput : public ToneOutput {
public:
    explicit RecordingToneOutput(FakeToneTime& time) : time_(time) {}
    void Begin() override
    {
        time_.beganAt = time_.now;
        Add(FakeToneTime::Event::Begin, 0, 0, 0);
    }
    void Plan(qint64 atMs, int ms, int hz) override { Add(FakeToneTime::Event::Plan, hz, atMs, ms); }
    void Finish() override { Add(FakeToneTime::Event::Finish, 0, HeardMs(), 0); }
    void Stop() override { Add(FakeToneTime::Event::Stop, 0, HeardMs(), 0); }
    qint64 HeardMs() const override { return time_.now - time_.beganAt; }

private:
    void Add(FakeToneTime::Event::Kind kind, int hz, qint64 atMs, int ms)
    {
        time_.log.push_back({kind, hz, atMs, ms, time_.now});
    }
    FakeToneTime& time_;
};
