#pragma once
// Tones on the default audio output through Qt Multimedia. The sink is
// opened when a playback begins and closed when it ends. Without a usable
// output (no sound server, no device, the sink does not open or fails later)
// every call is silently ignored: the player keeps its timeline all the same.
//
// The sound lags the calls by a fixed lead of a little more than the sink's
// buffer, so each change lands on the sample that matches the moment it was
// made; tone and silence lengths so follow the player's timer, not the size
// of the pieces the sink happens to pull.

#include "platform/audio/tonegenerator.h"
#include "platform/toneoutput.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

class QAudioSink;

class AudioToneOutput : public ToneOutput {
public:
    AudioToneOutput();
    ~AudioToneOutput() override;

    void Begin() override;
    void Tone(int hz) override;
    void Silence() override;
    void End(bool atOnce) override;

    // True while a sink is open and sounding (tests and diagnostics).
    bool IsOpen() const { return sink_ != nullptr; }

private:
    void Open();
    void Close();
    void ChangeNow(int hz);

    std::unique_ptr<QAudioSink> sink_;
    ToneGenerator generator_;
    QElapsedTimer sinceOpen_;
    qint64 leadNs_ = 0;
    int sampleRate_ = 0;
    QTimer closeTimer_;
};
