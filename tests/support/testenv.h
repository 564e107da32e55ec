#pragma once
// What every test program sets up once: the scripted message service (so no
// test can block on a modal box) and the UHF build constants.

#include "platform/scriptedmessageservice.h"
#include "support/qtprint.h"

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
