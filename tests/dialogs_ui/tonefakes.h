#pragma once
// A fake time line for the roger-beep player: a clock the test advances by
// hand and an output that records what it is told, both stamped with the
// fake time. The player owns the clock and the output; they report to a
// FakeToneTime the test owns, so it outlives them.

#include "platform/toneclock.h"
#include "platform/toneoutput.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class FakeToneTime {
public:
    struct Event {
        enum Kind { Begin, Tone, Silence, EndDrain, EndAtOnce } kind;
        int hz;
        int atMs;
    };

    int now = 0;
    std::vector<Event> log;

    // Runs every call that falls due within the next `ms` milliseconds.
    void Advance(int ms)
    {
        const int until = now + ms;
        while (pending_.fn && pending_.due <= until) {
            now = pending_.due;
            auto fn = std::move(pending_.fn);
            pending_.fn = nullptr;
            fn();
        }
        now = until;
    }
    bool HasPending() const { return bool(pending_.fn); }

    // The (hz, ms) steps sounded, 0 Hz for a silence, each lasting until the
    // next call to the output.
    std::vector<std::pair<int, int>> Steps() const
    {
        std::vector<std::pair<int, int>> steps;
        for (size_t i = 0; i < log.size(); ++i) {
            const Event& e = log[i];
            if (e.kind != Event::Tone && e.kind != Event::Silence)
                continue;
            const int end = i + 1 < log.size() ? log[i + 1].atMs : now;
            steps.emplace_back(e.kind == Event::Tone ? e.hz : 0, end - e.atMs);
        }
        return steps;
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
    void Begin() override { Add(FakeToneTime::Event::Begin, 0); }
    void Tone(int hz) override { Add(FakeToneTime::Event::Tone, hz); }
    void Silence() override { Add(FakeToneTime::Event::Silence, 0); }
    void End(bool atOnce) override
    {
        Add(atOnce ? FakeToneTime::Event::EndAtOnce : FakeToneTime::Event::EndDrain, 0);
    }

private:
    void Add(FakeToneTime::Event::Kind kind, int hz) { time_.log.push_back({kind, hz, time_.now}); }
    FakeToneTime& time_;
};
