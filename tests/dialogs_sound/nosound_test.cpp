// Without a sound server the player keeps the same timeline in silence: it
// ends when the pattern would have ended, shows no message and does not spin.
// The check runs in a child process of this program, whose sound library
// meets no server (a missing socket); the parent only starts it.
#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "platform/audio/audiotoneoutput.h"
#include "support/testenv.h"
#include "childtest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

TEST(NoSoundServer, PlaysTheSameTimelineSilently)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("PULSE_SERVER"), runtime.filePath(QStringLiteral("no-server")));
    ExpectChildPasses(QStringLiteral("NoSoundServer.Child"), env);
}

TEST(NoSoundServer, Child)
{
    if (!IsSoundChild())
        GTEST_SKIP() << "runs as the child of PlaysTheSameTimelineSilently";

    RogerBeepPattern& p = RadioData.RogerBeepTable[0];
    p = RogerBeepPattern{};
    p.Tones[0] = {100, 20};  // 200 ms
    p.Tones[1] = {0, 10};    // 100 ms
    p.Tones[2] = {150, 20};  // 200 ms
    p.RepeatCount = 2;
    p.RepeatInterval = 10;   // 100 ms: 1200 ms in all

    auto output = std::make_unique<AudioToneOutput>();
    AudioToneOutput* audio = output.get();
    RogerBeepPlayer player([] { return 1; }, std::move(output));
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&player, &RogerBeepPlayer::Finished, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    ASSERT_TRUE(player.PreparePatternPlay(1));

    QElapsedTimer wall;
    const std::clock_t cpu0 = std::clock();
    wall.start();
    player.PlayPattern();
    loop.exec();
    EXPECT_FALSE(audio->IsOpen());
    const qint64 ms = wall.elapsed();
    const double cpuMs = double(std::clock() - cpu0) * 1000.0 / CLOCKS_PER_SEC;

    ASSERT_TRUE(finished);
    EXPECT_GE(ms, 1200);
    EXPECT_LT(ms, 1400);
    // Waiting on timers, not polling: a small share of one core.
    EXPECT_LT(cpuMs, 0.25 * double(ms)) << cpuMs << " ms of CPU in " << ms << " ms";
    EXPECT_TRUE(Script().shown.empty());
}
