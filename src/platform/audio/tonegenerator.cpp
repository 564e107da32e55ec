#include "platform/audio/tonegenerator.h"

#include <QMutexLocker>
#include <cmath>
#include <cstring>

namespace {
constexpr double kAmplitude = 0.25;  // of full scale: audible, not loud
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

bool ToneGenerator::Start(const QAudioFormat& format)
{
    if (isOpen())
        close();
    const auto f = format.sampleFormat();
    if (!format.isValid() || (f != QAudioFormat::Int16 && f != QAudioFormat::Float))
        return false;
    QMutexLocker lock(&mutex_);
    format_ = format;
    changes_.clear();
    produced_ = 0;
    hz_ = 0;
    phase_ = 0;
    // Unbuffered: QIODevice must not read ahead of what the sink asks for.
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ToneGenerator::ChangeAt(qint64 sample, int hz)
{
    QMutexLocker lock(&mutex_);
    // Changes arrive in time order; one that is not later than the last
    // queued one replaces what would have sounded from there on.
    while (!changes_.empty() && changes_.back().sample >= sample)
        changes_.pop_back();
    changes_.push_back({sample, hz});
}

qint64 ToneGenerator::SamplesProduced() const
{
    QMutexLocker lock(&mutex_);
    return produced_;
}

qint64 ToneGenerator::bytesAvailable() const
{
    // An endless stream: always a second's worth ready.
    QMutexLocker lock(&mutex_);
    return format_.bytesForDuration(1000000) + QIODevice::bytesAvailable();
}

qint64 ToneGenerator::readData(char* data, qint64 maxSize)
{
    QMutexLocker lock(&mutex_);
    const int frameBytes = format_.bytesPerFrame();
    if (frameBytes <= 0)
        return -1;
    const qint64 frames = maxSize / frameBytes;
    const int channels = format_.channelCount();
    const int rate = format_.sampleRate();
    const bool isFloat = format_.sampleFormat() == QAudioFormat::Float;
    char* out = data;
    for (qint64 i = 0; i < frames; ++i, ++produced_) {
        while (!changes_.empty() && changes_.front().sample <= produced_) {
            const int hz = changes_.front().hz;
            changes_.pop_front();
            if (hz_ <= 0)
                phase_ = 0;  // a tone after silence starts on a zero crossing
            hz_ = hz;
        }
        // A frequency the device cannot reproduce stays silent rather than
        // sounding as some other, folded-back tone.
        double v = 0;
        if (hz_ > 0 && 2 * hz_ < rate) {
            v = kAmplitude * std::sin(phase_);
            phase_ += kTwoPi * hz_ / rate;
            if (phase_ >= kTwoPi)
                phase_ -= kTwoPi;
        }
        for (int c = 0; c < channels; ++c) {
            if (isFloat) {
                const float s = float(v);
                std::memcpy(out, &s, sizeof s);
                out += sizeof s;
            } else {
                const qint16 s = qint16(std::lround(v * 32767));
                std::memcpy(out, &s, sizeof s);
                out += sizeof s;
            }
        }
    }
    return frames * frameBytes;
}

qint64 ToneGenerator::writeData(const char*, qint64)
{
    return -1;
}
