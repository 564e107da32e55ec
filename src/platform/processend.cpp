#include "platform/processend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {
std::atomic<bool> g_soundStarted{false};
}  // namespace

void NoteSoundSystemStarted()
{
    g_soundStarted = true;
}

int EndProcess(int exitCode)
{
    if (!g_soundStarted)
        return exitCode;
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // The leak check that would run at exit runs now.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}
