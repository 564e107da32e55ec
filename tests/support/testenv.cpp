/*
 * One scripted message service serves the whole process and is installed while a TestEnvironment
 * exists. The environment also registers a gtest listener that clears the script and selects the
 * UHF variant before each test. Both wait helpers run a nested event loop that a single-shot timer
 * ends.
 */
#include "support/testenv.h"

#include "variants/variant.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

ScriptedMessageService g_script;

// Each test starts with an empty script and the UHF build.
class ResetEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_script.clear();
        SelectVariant(UhfVariant());
    }
};

}  // namespace

ScriptedMessageService& Script()
{
    return g_script;
}

TestEnvironment::TestEnvironment()
{
    SetMessageService(&g_script);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEachTest);
}

TestEnvironment::~TestEnvironment()
{
    SetMessageService(nullptr);
}

void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;  // the condition may change without an event of its own
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The condition is polled every 5 ms.
    look.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // The condition is checked again here because the loop also ends on the timeout.
    return done();
}
