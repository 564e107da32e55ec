// How exactly the roger-beep preview sounds: plays a pattern of tones,
// silences and three passes on the private sound server's sink (named in
// ZR_SOUND_TEST_SINK, as scripts/test.sh sets up) while parec records the
// sink's monitor, and prints the largest error of a tone's or silence's
// length, the gaps, the time from Play to the first sound (the first Play
// of a fresh start and later ones) and from Stop to silence.
//
//   tonetips_sound [plays]     (20 by default; every other play has the
//                               window's thread busy for 150 ms mid-pattern)

#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "monitorrecording.h"
#include "platform/processend.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using sound::Segment;
using sound::Wait;

struct Result {
    sound::Comparison c;
    double latencyMs = 0;
};

// One play of the test pattern on `player`, the window busy 150 ms from
// `busyAtMs` (none when negative).
Result PlayOnce(const QByteArray& sink, RogerBeepPlayer& player, const std::vector<Segment>& want, int busyAtMs)
{
    sound::MonitorRecording recording(sink);
    const sound::Played played = sound::PlayAndRecord(recording, player, busyAtMs);
    Result r;
    r.c = sound::Compare(played.got, want);
    r.latencyMs = r.c.firstMs - played.playMs;
    return r;
}

void PrintRange(const char* what, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    std::printf("%-34s min %6.1f  median %6.1f  max %6.1f ms  (%zu)\n", what, v.front(), v[v.size() / 2],
                v.back(), v.size());
}

}  // namespace

static int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray sink = qgetenv("ZR_SOUND_TEST_SINK");
    if (sink.isEmpty()) {
        std::fprintf(stderr, "ZR_SOUND_TEST_SINK names no sink: start the private sound server first\n");
        return 2;
    }
    const std::vector<Segment> want = sound::SetTestPattern(RadioData.RogerBeepTable[0]);

    // A fresh start: the output opens with the player, Play follows at once.
    if (app.arguments().contains(QStringLiteral("--first"))) {
        auto player = std::make_unique<RogerBeepPlayer>([] { return 1; });
        const Result r = PlayOnce(sink, *player, want, -1);
        player.reset();
        std::printf("%.3f %.3f %d %d\n", r.latencyMs, r.c.worstMs, r.c.gaps, r.c.sameShape ? 1 : 0);
        return 0;
    }

    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    double worst = 0, worstStart = 0;
    int gaps = 0, wrongShape = 0;
    std::vector<double> first, later, stop;
    for (int i = 0; i < plays; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first")});
        child.waitForFinished(30000);
        double latency = 0, err = 0;
        int g = 0, shape = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %d %d", &latency, &err, &g,
                        &shape) == 4) {
            first.push_back(latency);
            worst = std::max(worst, err);
            gaps += g;
            wrongShape += shape ? 0 : 1;
        }
    }
    {
        RogerBeepPlayer player([] { return 1; });
        Wait(200);
        for (int i = 0; i < plays; ++i) {
            const Result r = PlayOnce(sink, player, want, i % 2 ? 600 : -1);
            later.push_back(r.latencyMs);
            worst = std::max(worst, r.c.worstMs);
            worstStart = std::max(worstStart, r.c.worstStartMs);
            gaps += r.c.gaps;
            wrongShape += r.c.sameShape ? 0 : 1;
        }
    }
    {
        RogerBeepPattern& p = RadioData.RogerBeepTable[0];
        p = RogerBeepPattern{};
        p.Tones[0] = {100, 200};
        p.RepeatCount = 1;
        RogerBeepPlayer player([] { return 1; });
        Wait(200);
        for (int i = 0; i < plays; ++i) {
            sound::MonitorRecording recording(sink);
            player.PreparePatternPlay(1);
            player.PlayPattern();
            Wait(300);
            const double stopAt = sound::NowMs();
            player.Stop();
            Wait(300);
            const std::vector<Segment> got = recording.Stop();
            if (!got.empty())
                stop.push_back(got.back().startMs + got.back().ms - stopAt);
        }
    }
    std::printf("pattern plays: %d fresh starts, %d with the output open (every other one with the "
                "window busy 150 ms)\n", plays, plays);
    std::printf("largest length error            %6.1f ms (start error %.1f ms)\n", worst, worstStart);
    std::printf("gaps                            %6d\n", gaps);
    std::printf("recordings not as the pattern   %6d\n", wrongShape);
    PrintRange("Play to sound, first after start", first);
    PrintRange("Play to sound, later plays", later);
    PrintRange("Stop to silence", stop);
    return 0;
}

int main(int argc, char** argv)
{
    return EndProcess(Run(argc, argv));
}
