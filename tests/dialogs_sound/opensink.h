#pragma once
// Waits for the real audio output to open its sink, as the roger-beep
// editor's output has by the time Play is clicked. A playback begun before
// that, or on an output whose sink never opened, keeps its time line on the
// wall clock and sounds nothing, so a test of the sound waits for this first.

#include "platform/audio/audiotoneoutput.h"
#include "support/testenv.h"

// Whether `output` opened its sink: waits until it has opened or failed to
// (within LongWaitMs).
inline bool WaitForOpenSink(const AudioToneOutput& output)
{
    return WaitUntil([&output] { return !output.IsOpening(); }) && output.IsOpen();
}
