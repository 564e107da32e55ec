#pragma once
// What every test program sets up once: the scripted message service (so no
// test can block on a modal box) and the UHF build constants.

#include "platform/scriptedmessageservice.h"
#include "support/qtprint.h"

#include <functional>

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
};

// The scripted service every test program installs; tests queue answers on it
// and read what was shown. Cleared before each test.
ScriptedMessageService& Script();

// Runs the event loop for `ms` milliseconds (timers, replies, queued calls).
void RunEventsFor(int ms);

// How long a test waits for the event it checks. A test that passes never
// waits it out, so it is long enough for a machine whose every core is busy.
constexpr int LongWaitMs = 30000;

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
bool WaitUntil(const std::function<bool()>& done, int ms = LongWaitMs);
