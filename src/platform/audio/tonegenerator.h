#pragma once
// The sound of the tone output: a sine wave of the current frequency or
// silence, produced on demand for the audio sink. Changes are queued with the
// sample at which they take effect, so a tone is exactly as long as asked
// however large the pieces are that the sink pulls.

#include <QAudioFormat>
#include <QIODevice>
#include <QMutex>
#include <deque>

class ToneGenerator : public QIODevice {
public:
    // Opens the generator for reading in `format` (16-bit integer or float
    // samples, any number of channels), at sample 0, silent.
    bool Start(const QAudioFormat& format);
    // From sample `sample` on, sound `hz` (0 = silence). A change for a sample
    // already produced takes effect at the next sample produced.
    void ChangeAt(qint64 sample, int hz);
    // The number of samples produced so far.
    qint64 SamplesProduced() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    struct Change {
        qint64 sample;
        int hz;
    };
    mutable QMutex mutex_;
    QAudioFormat format_;
    std::deque<Change> changes_;
    qint64 produced_ = 0;
    int hz_ = 0;
    double phase_ = 0;
};
