#pragma once
// The part of AudioToneOutput that runs on its own thread: opens the sink,
// starts a fresh stream for each playback, renders what the player planned
// into it and publishes the stream's playing position.

#include "platform/audio/audiotoneoutput.h"
#include "platform/audio/tonegenerator.h"

#include <QObject>
#include <QTimer>

class QAudioDevice;
class QAudioSink;
class QIODevice;

class SinkFeeder : public QObject {
    Q_OBJECT
public:
    explicit SinkFeeder(AudioToneOutput::Shared& shared);
    ~SinkFeeder() override;

    // Slots run on the feeding thread.
    void Open(const QAudioDevice& device);
    void Feed();
    void Close();

private:
    bool Restart();
    void Fail();
    // The stream's frame for a moment of the playback's time.
    qint64 FrameOf(qint64 ms) const;

    AudioToneOutput::Shared& shared_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;  // the sink's, valid while the stream runs
    QTimer feedTimer_{this};
    ToneGenerator generator_;
    QAudioFormat format_;
    QByteArray piece_;
    int sampleRate_ = 0;
    int generation_ = -1;   // the playback the stream plays (or was stopped for)
    bool playing_ = false;  // the stream plays a playback, not only silence
    qint64 endFrame_ = -1;  // where its sound ends, once it is known
};
