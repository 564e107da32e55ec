#pragma once
// Hears what the program sounds: parec records the monitor of the private
// sound server's sink, and the recording is split into tones and silences,
// each with its frequency, its length and the moment it started on this
// process's steady clock. Used by the real-sink tests and the sound timing
// benchmark, which also share the pattern they play and how they play it.

#include "data/records.h"
#include "dialogs/rogerbeepplayer.h"
#include "support/testenv.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace sound {

constexpr int kRate = 48000;

// This process's steady clock, in ms.
inline double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Segment {
    bool tone;        // false: silence
    double hz;        // tones only
    double ms;        // length
    double startMs;   // on NowMs()'s clock
};

// Splits a recording into tones and silences. A tone is a run of samples
// whose rising zero crossings come at a steady period; a new period more than
// 5 % off starts a new tone; a gap of more than 5 ms without a crossing ends
// a tone. `t0` is the time of sample 0.
inline std::vector<Segment> Segments(const std::vector<qint16>& s, double t0)
{
    const int threshold = 1000;  // the output plays at a quarter of full scale
    std::vector<double> crossings;  // rising zero crossings, in samples
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            // Only crossings inside a sounding wave: a peak above the
            // threshold within the next period.
            bool loud = false;
            for (size_t j = i; j < s.size() && j < i + kRate / 200; ++j)
                loud = loud || std::abs(int(s[j])) > threshold;
            if (loud)
                crossings.push_back(double(i - 1) + double(-s[i - 1]) / double(s[i] - s[i - 1]));
        }
    }
    auto at = [&](double sample) { return t0 + sample * 1000.0 / kRate; };
    std::vector<Segment> out;
    const double maxGap = 0.005 * kRate;
    size_t start = 0;  // first crossing of the current tone
    auto closeTone = [&](size_t last) {
        if (last <= start)
            return;
        const double periods = double(last - start);
        const double span = crossings[last] - crossings[start];
        const double hz = periods * kRate / span;
        // The tone's edges: the wave starts at its first crossing and ends
        // one period after its last one.
        out.push_back({true, hz, (span + span / periods) * 1000.0 / kRate, at(crossings[start])});
    };
    for (size_t i = 1; i < crossings.size(); ++i) {
        const double period = crossings[i] - crossings[i - 1];
        const double typical =
            i - start >= 2 ? (crossings[i - 1] - crossings[start]) / double(i - 1 - start) : period;
        const bool gap = period > maxGap;
        const bool newPitch = !gap && i - start >= 3 && std::abs(period - typical) > 0.05 * typical;
        if (gap || newPitch) {
            closeTone(i - 1);
            if (gap) {
                const double silence = (crossings[i] - crossings[i - 1] - typical) * 1000.0 / kRate;
                out.push_back({false, 0, silence, at(crossings[i - 1] + typical)});
                start = i;
            } else {
                start = i - 1;
            }
        }
    }
    if (!crossings.empty())
        closeTone(crossings.size() - 1);
    // Where one tone turns into the next, the wave has a period of neither
    // pitch; that sliver belongs to the tone it leads into.
    std::vector<Segment> merged;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i].tone && out[i].ms < 10 && i + 1 < out.size() && out[i + 1].tone) {
            out[i + 1].ms += out[i].ms;
            out[i + 1].startMs = out[i].startMs;
            continue;
        }
        merged.push_back(out[i]);
    }
    return merged;
}

// Records the monitor of `sink` with parec while it lives. The time of each
// sample is known from when the samples arrive: sample n arrives at the
// earliest n / rate after sample 0 was played, so the earliest arrival,
// less its share of samples, gives the time of sample 0 (a little late, if
// anything: sounds then seem late rather than early).
class MonitorRecording {
public:
    explicit MonitorRecording(const QByteArray& sink)
    {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QString::fromLocal8Bit(sink) + QStringLiteral(".monitor"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=5")});
        // Recording runs once the first samples arrive.
        running_ = parec_.waitForStarted(LongWaitMs) && parec_.waitForReadyRead(LongWaitMs);
        Read();
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Read(); });
    }
    ~MonitorRecording()
    {
        if (parec_.state() != QProcess::NotRunning) {
            parec_.kill();
            parec_.waitForFinished(3000);
        }
    }
    bool Running() const { return running_; }

    // Waits until the recording holds the sound up to `ms` on NowMs()'s
    // clock (within LongWaitMs): the monitor's samples reach this process
    // later than they are played, and a recording stopped before they came
    // would miss them. Whether it does.
    bool WaitUntilRecorded(double ms)
    {
        const QDeadlineTimer deadline(LongWaitMs);
        while (RecordedToMs() < ms) {
            if (!parec_.waitForReadyRead(int(deadline.remainingTime())))
                return false;
        }
        return true;
    }

    // Stops recording; the tones and silences recorded.
    std::vector<Segment> Stop()
    {
        Read();
        parec_.terminate();
        parec_.waitForFinished(3000);
        recorded_ += parec_.readAllStandardOutput();
        std::vector<qint16> samples(size_t(recorded_.size() / 2));
        std::memcpy(samples.data(), recorded_.constData(), samples.size() * 2);
        return Segments(samples, t0_);
    }

private:
    // The time of the end of what has been recorded, on NowMs()'s clock.
    double RecordedToMs() const
    {
        return recorded_.isEmpty() ? -1e300 : t0_ + double(recorded_.size() / 2) * 1000.0 / kRate;
    }

    void Read()
    {
        recorded_ += parec_.readAllStandardOutput();
        const double now = NowMs();
        t0_ = std::min(t0_, now - double(recorded_.size() / 2) * 1000.0 / kRate);
    }

    QProcess parec_;
    QByteArray recorded_;
    double t0_ = 1e300;
    bool running_ = false;
};

}  // namespace sound

namespace sound {

// How a recording compares with the pattern meant: the same tones and
// silences in the same order, each length's error, the gaps (silences that
// the pattern does not have) and where the sound started and ended.
struct Comparison {
    bool sameShape = false;
    double worstMs = 0;      // the largest error of a tone's or silence's length
    double worstStartMs = 0; // the largest error of a start, from the first one
    int gaps = 0;
    double firstMs = 0;      // start of the first tone, on NowMs()'s clock
    double endMs = 0;        // end of the last tone
};

inline Comparison Compare(const std::vector<Segment>& got, const std::vector<Segment>& want)
{
    Comparison c;
    auto silences = [](const std::vector<Segment>& v) {
        return int(std::count_if(v.begin(), v.end(), [](const Segment& s) { return !s.tone; }));
    };
    c.gaps = std::max(0, silences(got) - silences(want));
    if (got.empty())
        return c;
    c.firstMs = got.front().startMs;
    c.endMs = got.back().startMs + got.back().ms;
    c.sameShape = got.size() == want.size();
    double at = 0;
    for (size_t i = 0; c.sameShape && i < want.size(); ++i) {
        c.sameShape = got[i].tone == want[i].tone
                      && (!want[i].tone || std::abs(got[i].hz - want[i].hz) <= 0.02 * want[i].hz);
        c.worstMs = std::max(c.worstMs, std::abs(got[i].ms - want[i].ms));
        c.worstStartMs = std::max(c.worstStartMs, std::abs(got[i].startMs - c.firstMs - at));
        at += want[i].ms;
    }
    return c;
}

// The pattern played: 800 Hz 150 ms, silence 100 ms, 1500 Hz 100 ms,
// 1000 Hz 120 ms, an unused tone, three passes 250 ms apart. Sets `p` to it;
// the tones and silences it should sound as.
constexpr double kIntervalMs = 250;
inline std::vector<Segment> SetTestPattern(RogerBeepPattern& p)
{
    p = RogerBeepPattern{};
    p.Tones[0] = {80, 15};
    p.Tones[1] = {0, 10};
    p.Tones[2] = {150, 10};
    p.Tones[3] = {100, 12};
    p.Tones[4] = {120, 0};
    p.RepeatCount = 3;
    p.RepeatInterval = 25;
    const std::vector<Segment> pass = {{true, 800, 150, 0}, {false, 0, 100, 0}, {true, 1500, 100, 0},
                                       {true, 1000, 120, 0}, {false, 0, 250, 0}};
    std::vector<Segment> want;
    for (int i = 0; i < 3; ++i)
        want.insert(want.end(), pass.begin(), pass.end());
    want.pop_back();  // the last interval is silence like what follows
    return want;
}

// Runs this thread's events for `ms`.
inline void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Played {
    bool prepared = false;  // PreparePatternPlay's answer
    std::vector<Segment> got;
    double playMs = 0;      // when Play was called, on NowMs()'s clock
    double finishedMs = 0;  // when Finished came; 0: it did not (within LongWaitMs)
};

// Plays pattern 1 on `player` with `recording` running, and stops the
// recording once it holds the sound until 300 ms after Finished, so that what
// follows the end is heard as silence. The window's thread is busy for
// 150 ms from `busyAtMs` after Play (none when negative).
inline Played PlayAndRecord(MonitorRecording& recording, RogerBeepPlayer& player, int busyAtMs)
{
    Played r;
    QEventLoop loop;
    const auto finished = QObject::connect(&player, &RogerBeepPlayer::Finished, [&] {
        r.finishedMs = NowMs();
        loop.quit();
    });
    QTimer::singleShot(LongWaitMs, &loop, &QEventLoop::quit);
    if (busyAtMs >= 0)
        QTimer::singleShot(busyAtMs, [] { QThread::msleep(150); });
    r.prepared = player.PreparePatternPlay(1);
    r.playMs = NowMs();
    player.PlayPattern();
    loop.exec();
    QObject::disconnect(finished);
    recording.WaitUntilRecorded(r.finishedMs + 300);
    r.got = recording.Stop();
    return r;
}

}  // namespace sound
