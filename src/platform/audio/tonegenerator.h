#pragma once
// The sound of the tone output: a sine wave of the current frequency or
// silence, rendered piece by piece for the audio sink. Changes are queued
// with the sample at which they take effect, so a tone is exactly as long as
// asked however large the pieces are that the sink takes.

#include <QAudioFormat>
#include <QByteArray>
#include <deque>

class ToneGenerator {
public:
    // Starts over in `format` (16-bit integer or float samples, any number of
    // channels), at sample 0, silent. False for another sample format.
    bool Start(const QAudioFormat& format);
    // From sample `sample` on, sound `hz` (0 = silence). A change for a sample
    // already rendered takes effect at the next sample rendered.
    void ChangeAt(qint64 sample, int hz);
    // Renders the next `frames` samples (all channels) into `out`.
    void Render(QByteArray& out, qint64 frames);
    // The number of samples rendered since Start().
    qint64 SamplesRendered() const { return rendered_; }

private:
    struct Change {
        qint64 sample;
        int hz;
    };
    QAudioFormat format_;
    std::deque<Change> changes_;
    qint64 rendered_ = 0;
    int hz_ = 0;
    double phase_ = 0;
};
