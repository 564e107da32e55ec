#pragma once
// Where the roger-beep player sends its tones. The player decides when each
// tone starts and ends; an output only sounds the current tone or silence.
// The program's output is the audio device (platform/audio/audiotoneoutput.h);
// tests record the calls instead.

class ToneOutput {
public:
    virtual ~ToneOutput() = default;

    // A playback starts: get ready to sound, silent until the first Tone().
    virtual void Begin() = 0;
    // Sound `hz` from now until the next call.
    virtual void Tone(int hz) = 0;
    // Be silent from now until the next call.
    virtual void Silence() = 0;
    // The playback is over. With atOnce the sound stops now, else what was
    // sounded before this call still plays out.
    virtual void End(bool atOnce) = 0;
};
