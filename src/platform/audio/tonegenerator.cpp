#include "platform/audio/tonegenerator.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kAmplitude = 0.25;  // of full scale: audible, not loud
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

bool ToneGenerator::Start(const QAudioFormat& format)
{
    const auto f = format.sampleFormat();
    if (!format.isValid() || (f != QAudioFormat::Int16 && f != QAudioFormat::Float))
        return false;
    format_ = format;
    changes_.clear();
    rendered_ = 0;
    hz_ = 0;
    phase_ = 0;
    return true;
}

void ToneGenerator::ChangeAt(qint64 sample, int hz)
{
    // Changes arrive in time order; one that is not later than the last
    // queued one replaces what would have sounded from there on.
    while (!changes_.empty() && changes_.back().sample >= sample)
        changes_.pop_back();
    changes_.push_back({sample, hz});
}

void ToneGenerator::Render(QByteArray& out, qint64 frames)
{
    const int channels = format_.channelCount();
    const int rate = format_.sampleRate();
    const bool isFloat = format_.sampleFormat() == QAudioFormat::Float;
    out.resize(qsizetype(frames * format_.bytesPerFrame()));
    char* p = out.data();
    for (qint64 i = 0; i < frames; ++i, ++rendered_) {
        while (!changes_.empty() && changes_.front().sample <= rendered_) {
            if (hz_ <= 0)
                phase_ = 0;  // a tone after silence starts on a zero crossing
            hz_ = changes_.front().hz;
            changes_.pop_front();
        }
        // A frequency the device cannot reproduce stays silent rather than
        // sounding as some other, folded-back tone.
        double v = 0;
        if (hz_ > 0 && 2 * qint64(hz_) < rate) {
            v = kAmplitude * std::sin(phase_);
            phase_ += kTwoPi * hz_ / rate;
            if (phase_ >= kTwoPi)
                phase_ -= kTwoPi;
        }
        for (int c = 0; c < channels; ++c) {
            if (isFloat) {
                const float s = float(v);
                std::memcpy(p, &s, sizeof s);
                p += sizeof s;
            } else {
                const qint16 s = qint16(std::lround(v * 32767));
                std::memcpy(p, &s, sizeof s);
                p += sizeof s;
            }
        }
    }
}
