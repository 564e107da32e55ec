// The roger-beep player through the real audio output: a pattern plays on
// the default sink of a private sound server while parec records the sink's
// monitor, and the recording must hold each tone at its frequency and each
// tone and silence at its length.
//
// scripts/test.sh starts the server and names its sink in ZR_SOUND_TEST_SINK;
// run by hand without it the test is skipped. Under test.sh a sound that does
// not come out fails it.
#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kRate = 48000;

struct Segment {
    bool tone;      // false: silence
    double hz;      // tones only
    double ms;
};

// Runs the event loop until `done` is emitted or `ms` have passed.
template <typename Sender, typename Signal>
void RunUntil(Sender* sender, Signal done, int ms)
{
    QEventLoop loop;
    QObject::connect(sender, done, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Splits a recording into tones and silences. A tone is a run of samples
// whose rising zero crossings come at a steady period; a new period more than
// 5 % off starts a new tone; a gap of more than 5 ms without a crossing ends
// a tone.
std::vector<Segment> Segments(const std::vector<qint16>& s)
{
    const int threshold = 1000;  // the output plays at a quarter of full scale
    std::vector<double> crossings;   // rising zero crossings, in samples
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
        out.push_back({true, hz, (span + span / periods) * 1000.0 / kRate});
    };
    for (size_t i = 1; i < crossings.size(); ++i) {
        const double period = crossings[i] - crossings[i - 1];
        const double typical = i - start >= 2 ? (crossings[i - 1] - crossings[start]) / double(i - 1 - start) : period;
        const bool gap = period > maxGap;
        const bool newPitch = !gap && i - start >= 3 && std::abs(period - typical) > 0.05 * typical;
        if (gap || newPitch) {
            closeTone(i - 1);
            if (gap) {
                const double silence = (crossings[i] - crossings[i - 1] - typical) * 1000.0 / kRate;
                out.push_back({false, 0, silence});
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
            continue;
        }
        merged.push_back(out[i]);
    }
    return merged;
}

// Records the monitor of the test sink with parec while it lives.
class MonitorRecording {
public:
    explicit MonitorRecording(const QByteArray& sink)
    {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QString::fromLocal8Bit(sink) + QStringLiteral(".monitor"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10")});
        // Recording runs once the first samples arrive.
        running_ = parec_.waitForStarted(5000) && parec_.waitForReadyRead(5000);
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                         [this] { recorded_ += parec_.readAllStandardOutput(); });
    }
    ~MonitorRecording()
    {
        if (parec_.state() != QProcess::NotRunning) {
            parec_.kill();
            parec_.waitForFinished(3000);
        }
    }
    bool Running() const { return running_; }

    // Stops recording; the tones and silences recorded.
    std::vector<Segment> Stop()
    {
        parec_.terminate();
        parec_.waitForFinished(3000);
        recorded_ += parec_.readAllStandardOutput();
        std::vector<qint16> samples(size_t(recorded_.size() / 2));
        std::memcpy(samples.data(), recorded_.constData(), samples.size() * 2);
        return Segments(samples);
    }

private:
    QProcess parec_;
    QByteArray recorded_;
    bool running_ = false;
};

void Print(const std::vector<Segment>& got)
{
    for (const Segment& g : got)
        std::printf("  %s %7.1f Hz %7.1f ms\n", g.tone ? "tone   " : "silence", g.hz, g.ms);
}

// Plays pattern 1 on the test sink; skipped without the sound server.
class RealSink : public ::testing::Test {
protected:
    void SetUp() override
    {
        sink = qgetenv("ZR_SOUND_TEST_SINK");
        if (sink.isEmpty())
            GTEST_SKIP() << "no private sound server (scripts/test.sh starts one)";
        p = RogerBeepPattern{};
    }

    QByteArray sink;
    RogerBeepPattern& p = RadioData.RogerBeepTable[0];
};

}  // namespace

TEST_F(RealSink, PatternSoundsWithItsFrequenciesAndLengths)
{
    p.Tones[0] = {80, 15};   // 800 Hz, 150 ms
    p.Tones[1] = {0, 10};    // silence, 100 ms
    p.Tones[2] = {150, 10};  // 1500 Hz, 100 ms
    p.Tones[3] = {100, 12};  // 1000 Hz, 120 ms, right after the last one
    p.Tones[4] = {120, 0};   // no length: passed over
    p.RepeatCount = 2;
    p.RepeatInterval = 25;   // 250 ms

    MonitorRecording recording(sink);
    ASSERT_TRUE(recording.Running()) << "parec does not record";
    RogerBeepPlayer player([] { return 1; });
    bool finished = false;
    QObject::connect(&player, &RogerBeepPlayer::Finished, [&] { finished = true; });
    ASSERT_TRUE(player.PreparePatternPlay(1));
    player.PlayPattern();
    RunUntil(&player, &RogerBeepPlayer::Finished, 10000);
    ASSERT_TRUE(finished);
    // What was sounded last plays out; then some silence.
    RunEventsFor(500);
    const std::vector<Segment> got = recording.Stop();

    const std::vector<Segment> want = {
        {true, 800, 150}, {false, 0, 100}, {true, 1500, 100}, {true, 1000, 120}, {false, 0, 250},
        {true, 800, 150}, {false, 0, 100}, {true, 1500, 100}, {true, 1000, 120},
    };
    std::printf("roger-beep timing through the real sink:\n");
    Print(got);
    ASSERT_EQ(got.size(), want.size()) << "the recording does not hold the pattern's tones";
    double worst = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].tone, want[i].tone);
        if (want[i].tone) {
            EXPECT_NEAR(got[i].hz, want[i].hz, 0.02 * want[i].hz);
        }
        EXPECT_NEAR(got[i].ms, want[i].ms, 20.0);
        worst = std::max(worst, std::abs(got[i].ms - want[i].ms));
    }
    std::printf("largest length error: %.1f ms\n", worst);
}

TEST_F(RealSink, StopAndClosingEndTheSoundAtOnce)
{
    p.Tones[0] = {100, 200};  // 1000 Hz, 2 s
    p.RepeatCount = 3;

    // Stop, then the player going away while it plays (the dialog closing).
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        MonitorRecording recording(sink);
        ASSERT_TRUE(recording.Running()) << "parec does not record";
        auto player = std::make_unique<RogerBeepPlayer>([] { return 1; });
        ASSERT_TRUE(player->PreparePatternPlay(1));
        player->PlayPattern();
        RunUntil<QObject>(nullptr, &QObject::destroyed, 300);
        if (destroy)
            player.reset();
        else
            player->Stop();
        RunUntil<QObject>(nullptr, &QObject::destroyed, 700);
        const std::vector<Segment> got = recording.Stop();
        Print(got);
        // One tone, cut short: at most the 300 ms until the stop.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NEAR(got[0].hz, 1000, 20);
        EXPECT_GT(got[0].ms, 100);
        EXPECT_LE(got[0].ms, 300);
    }
}

TEST_F(RealSink, KeepsSoundingAfterTheWindowWasBusy)
{
    p.Tones[0] = {100, 60};  // 1000 Hz, 600 ms
    p.Tones[1] = {150, 30};  // 1500 Hz, 300 ms
    p.RepeatCount = 1;

    MonitorRecording recording(sink);
    ASSERT_TRUE(recording.Running()) << "parec does not record";
    RogerBeepPlayer player([] { return 1; });
    ASSERT_TRUE(player.PreparePatternPlay(1));
    player.PlayPattern();
    RunUntil<QObject>(nullptr, &QObject::destroyed, 200);
    // The window does something else for longer than the sink holds: the
    // sink runs dry for a moment.
    QThread::msleep(250);
    RunUntil(&player, &RogerBeepPlayer::Finished, 5000);
    RunEventsFor(500);
    const std::vector<Segment> got = recording.Stop();
    Print(got);
    // The second tone still sounds, whole.
    ASSERT_FALSE(got.empty());
    EXPECT_NEAR(got.back().hz, 1500, 30);
    EXPECT_NEAR(got.back().ms, 300, 20);
}
