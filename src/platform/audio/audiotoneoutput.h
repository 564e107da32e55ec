#pragma once
// Tones on the default audio output through Qt Multimedia. The sink is
// opened when a playback begins and closed once its end has played. Without
// a usable output (no sound server, no device, the sink does not open or
// fails later) every call is silently ignored: the player keeps its timeline
// all the same.
//
// The output feeds the sink itself from a short timer. The sound lags the
// calls by a fixed lead of a little more than what the sink holds, so each
// change lands on the sample that matches the moment it was made: tone and
// silence lengths follow the player's timer, not the size of the pieces the
// sink happens to take.

#include "platform/audio/tonegenerator.h"
#include "platform/toneoutput.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

class AudioToneOutput : public ToneOutput {
public:
    AudioToneOutput();
    ~AudioToneOutput() override;

    void Begin() override;
    void Tone(int hz) override;
    void Silence() override;
    void End(bool atOnce) override;

    // True while a sink is open (tests and diagnostics).
    bool IsOpen() const { return sink_ != nullptr; }

private:
    void Open();
    void Close();
    void Feed();
    qint64 ChangeNow(int hz);

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;  // the sink's, valid while sink_ is
    ToneGenerator generator_;
    QByteArray piece_;
    QElapsedTimer sinceOpen_;
    qint64 leadNs_ = 0;
    int sampleRate_ = 0;
    int bytesPerFrame_ = 0;
    qint64 bufferFrames_ = 0;
    bool ending_ = false;
    qint64 endSample_ = 0;
    QTimer feedTimer_;
    QTimer giveUpTimer_;
};
