#include "platform/audio/audiotoneoutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace {
constexpr int kBufferMs = 50;      // asked of the sink: short, so Stop is quick
constexpr int kFeedMs = 10;        // how often the sink is topped up
constexpr int kLeadMarginMs = 30;  // on top of the sink's buffer and a feed
// A sink that has not played the end this long after it was sounded is
// closed anyway.
constexpr int kGiveUpMs = 3000;
}  // namespace

AudioToneOutput::AudioToneOutput()
{
    feedTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&feedTimer_, &QTimer::timeout, [this] { Feed(); });
    giveUpTimer_.setSingleShot(true);
    QObject::connect(&giveUpTimer_, &QTimer::timeout, [this] { Close(); });
}

AudioToneOutput::~AudioToneOutput()
{
    Close();
}

void AudioToneOutput::Open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    const int preferredRate = device.preferredFormat().sampleRate();
    format.setSampleRate(preferredRate > 0 ? preferredRate : 48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Float)
            format.setSampleFormat(QAudioFormat::Int16);
    }
    if (!generator_.Start(format))
        return;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    sinceOpen_.start();
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) {
        Close();
        return;
    }
    sampleRate_ = format.sampleRate();
    bytesPerFrame_ = format.bytesPerFrame();
    bufferFrames_ = format.framesForBytes(sink_->bufferSize());
    leadNs_ = (format.durationForBytes(sink_->bufferSize()) / 1000 + kFeedMs + kLeadMarginMs) * 1000000LL;
    ending_ = false;
    Feed();
    feedTimer_.start(kFeedMs);
}

void AudioToneOutput::Close()
{
    feedTimer_.stop();
    giveUpTimer_.stop();
    ending_ = false;
    if (!sink_)
        return;
    // Drop what the sink still holds: the sound ends now.
    sink_->reset();
    sink_->stop();
    sink_.reset();
    device_ = nullptr;
}

// Tops the sink up to its buffer size; closes it once the end has played,
// or when it has failed (the server went away).
void AudioToneOutput::Feed()
{
    if (!sink_)
        return;
    // Running dry for a moment (the window was busy) is no failure: the
    // sound goes on from where it was.
    const QAudio::Error error = sink_->error();
    if ((error != QAudio::NoError && error != QAudio::UnderrunError)
        || sink_->state() == QAudio::StoppedState) {
        Close();
        return;
    }
    if (ending_ && generator_.SamplesRendered() >= endSample_ + bufferFrames_) {
        Close();
        return;
    }
    const qint64 frames = sink_->bytesFree() / bytesPerFrame_;
    if (frames <= 0)
        return;
    generator_.Render(piece_, frames);
    device_->write(piece_);
}

void AudioToneOutput::Begin()
{
    if (sink_ && ending_) {
        // The end of the last playback is still playing: go on from there.
        giveUpTimer_.stop();
        ending_ = false;
    }
    if (!sink_)
        Open();
}

qint64 AudioToneOutput::ChangeNow(int hz)
{
    const qint64 at = (sinceOpen_.nsecsElapsed() + leadNs_) * sampleRate_ / 1000000000LL;
    generator_.ChangeAt(at, hz);
    return at;
}

void AudioToneOutput::Tone(int hz)
{
    if (sink_)
        ChangeNow(hz);
}

void AudioToneOutput::Silence()
{
    if (sink_)
        ChangeNow(0);
}

void AudioToneOutput::End(bool atOnce)
{
    if (!sink_)
        return;
    if (atOnce) {
        Close();
        return;
    }
    endSample_ = ChangeNow(0);
    ending_ = true;
    giveUpTimer_.start(kGiveUpMs);
}
