#pragma once
// Where the roger-beep player sends its tones. A playback has its own time
// line in ms, starting at 0 with Begin(); the player plans each tone and
// silence on it ahead of time, and the output sounds them sample-exact at
// those places, whatever its timers do. The output also keeps the clock of
// what has been heard, so the player knows when the sound has ended.
// The program's output is the audio device (platform/audio/audiotoneoutput.h);
// tests record the calls instead.

#include <QtGlobal>

class ToneOutput {
public:
    virtual ~ToneOutput() = default;

    // A playback starts: its time 0 is the first moment the output can sound.
    virtual void Begin() = 0;
    // Sound `hz` (0 = silence) from `atMs` for `ms` milliseconds of the
    // playback's time. Calls come in order, each starting where the last
    // one ended.
    virtual void Plan(qint64 atMs, int ms, int hz) = 0;
    // Nothing more follows: the sound ends where the plan ends, after all
    // that was planned has been heard.
    virtual void Finish() = 0;
    // The playback is over now: silence at once, the rest of the plan dropped.
    virtual void Stop() = 0;
    // How far the playback has been heard, in ms of its time (the audio
    // clock; a playback with no sound to make follows the wall clock).
    virtual qint64 HeardMs() const = 0;
};
