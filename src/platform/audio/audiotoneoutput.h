#pragma once
// Tones on the default audio output through Qt Multimedia. The output is
// opened when this object is made (the editor opening) and kept until it goes
// away, so the first playback does not wait for the sound system. Without a
// usable output (no sound server, no device, the sink does not open or fails
// later) the calls are silently ignored and the playback's clock follows the
// wall clock: the player keeps its time line all the same.
//
// A thread of its own feeds the sink, so a busy window does not starve it.
// The planned tones are rendered sample-exact at their places on the
// playback's time line; each playback gets a fresh stream, whose first sample
// is the playback's time 0, and the stream's playing position is the clock of
// what has been heard.

#include "platform/toneoutput.h"

#include <QElapsedTimer>
#include <QMutex>
#include <deque>
#include <memory>

class QThread;
class SinkFeeder;

class AudioToneOutput : public ToneOutput {
public:
    AudioToneOutput();
    ~AudioToneOutput() override;

    void Begin() override;
    void Plan(qint64 atMs, int ms, int hz) override;
    void Finish() override;
    void Stop() override;
    qint64 HeardMs() const override;

    // True while a sink is open (tests and diagnostics).
    bool IsOpen() const;
    // True until the sink has opened or failed to open.
    bool IsOpening() const;
    // True when the sink is open and the feeding thread has started a stream
    // for the playback begun last: its tones go through the sound system,
    // not only along the wall clock.
    bool PlaysOnStream() const;

    // What the player and the feeding thread share, under `mutex`.
    struct Shared {
        enum Status { Opening, Open, Closed };
        mutable QMutex mutex;
        Status status = Opening;
        // Set by the player.
        int generation = 0;  // counts Begin and Stop
        bool playing = false;
        struct Piece {
            qint64 atMs;
            int hz;
        };
        std::deque<Piece> plan;   // not yet handed to the renderer
        qint64 plannedToMs = 0;   // the end of what is planned
        bool finished = false;    // nothing more will be planned
        // Set by the feeding thread.
        int streamGeneration = -1;  // the playback the stream plays
        qint64 heardUs = 0;         // its playing position
    };

private:
    void Wake();

    Shared shared_;
    QElapsedTimer sinceBegin_;
    std::unique_ptr<QThread> thread_;
    SinkFeeder* feeder_ = nullptr;  // lives in thread_
};
