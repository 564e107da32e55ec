#include "platform/audio/audiotoneoutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace {
constexpr int kBufferMs = 40;      // asked of the sink: short, so Stop is quick
constexpr int kLeadMarginMs = 30;  // on top of the sink's buffer
}  // namespace

AudioToneOutput::AudioToneOutput()
{
    closeTimer_.setSingleShot(true);
    QObject::connect(&closeTimer_, &QTimer::timeout, [this] { Close(); });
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
    format.setSampleRate(device.preferredFormat().sampleRate() > 0
                             ? device.preferredFormat().sampleRate() : 48000);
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
    sink_->start(&generator_);
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        Close();
        return;
    }
    // A sink that fails later (the server goes away) turns the output silent.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State s) {
        if (s == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)
            closeTimer_.start(0);
    });
    sampleRate_ = format.sampleRate();
    const qint64 bufferUs = format.durationForBytes(sink_->bufferSize());
    leadNs_ = (bufferUs / 1000 + kLeadMarginMs) * 1000000LL;
}

void AudioToneOutput::Close()
{
    closeTimer_.stop();
    if (sink_) {
        // Never reached from the sink's own signal (that goes through the
        // close timer), so the sink can go at once.
        sink_->disconnect();
        sink_->reset();
        sink_->stop();
        sink_.reset();
    }
    generator_.close();
}

void AudioToneOutput::Begin()
{
    closeTimer_.stop();
    if (!sink_)
        Open();
}

void AudioToneOutput::ChangeNow(int hz)
{
    if (!sink_)
        return;
    const qint64 atNs = sinceOpen_.nsecsElapsed() + leadNs_;
    generator_.ChangeAt(atNs * sampleRate_ / 1000000000LL, hz);
}

void AudioToneOutput::Tone(int hz)
{
    ChangeNow(hz);
}

void AudioToneOutput::Silence()
{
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
    ChangeNow(0);
    // Keep the sink until the lead and its buffer have played out.
    closeTimer_.start(int(leadNs_ / 1000000) + kBufferMs + 100);
}
