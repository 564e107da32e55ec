#include "platform/audio/sinkfeeder.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMutexLocker>

namespace {
// Asked of the sink: what it holds covers a busy moment of this thread or
// of the sound server. (A sound server may grant less.)
constexpr int kBufferMs = 400;
// How often the sink is topped up while a playback runs.
constexpr int kFeedMs = 10;
// Silence rendered after the end, so the last tone plays out whole and the
// playing position passes the end.
constexpr int kTailMs = 100;
}  // namespace

SinkFeeder::SinkFeeder(AudioToneOutput::Shared& shared) : shared_(shared) {}

SinkFeeder::~SinkFeeder()
{
    Close();
}

void SinkFeeder::Open()
{
    feedTimer_.setTimerType(Qt::PreciseTimer);
    connect(&feedTimer_, &QTimer::timeout, this, &SinkFeeder::Feed);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Fail();
        return;
    }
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
    if (!generator_.Start(format)) {
        Fail();
        return;
    }
    format_ = format;
    sampleRate_ = format.sampleRate();
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    if (!Restart()) {
        Fail();
        return;
    }
    tailFrames_ = format.framesForBytes(sink_->bufferSize()) + FrameOf(kTailMs);
    {
        QMutexLocker lock(&shared_.mutex);
        shared_.status = AudioToneOutput::Shared::Open;
    }
    // A playback may have begun while the sink was opening.
    Feed();
}

// A fresh stream: what the last one still held is dropped unheard.
bool SinkFeeder::Restart()
{
    if (device_)
        sink_->stop();
    device_ = sink_->start();
    written_ = false;
    return device_ && sink_->error() == QAudio::NoError;
}

// Without a usable sink the player's time line runs on the wall clock.
void SinkFeeder::Fail()
{
    Close();
    QMutexLocker lock(&shared_.mutex);
    shared_.status = AudioToneOutput::Shared::Closed;
}

void SinkFeeder::Close()
{
    feedTimer_.stop();
    playing_ = false;
    if (!sink_)
        return;
    sink_->stop();
    sink_.reset();
    device_ = nullptr;
}

// Follows the player: a new playback gets a fresh stream, a stopped one
// silences the stream at once; then the stream is topped up with what is
// planned, never past it, and its playing position is published.
void SinkFeeder::Feed()
{
    if (!sink_)
        return;
    // Running dry for a moment is no failure; a stopped or broken stream
    // (the server went away) is.
    const QAudio::Error error = sink_->error();
    if ((error != QAudio::NoError && error != QAudio::UnderrunError) || !device_) {
        Fail();
        return;
    }
    std::deque<AudioToneOutput::Shared::Piece> pieces;
    qint64 limit = 0;
    {
        QMutexLocker lock(&shared_.mutex);
        if (shared_.generation != generation_) {
            generation_ = shared_.generation;
            playing_ = shared_.playing;
            endFrame_ = -1;
            if (written_ && !Restart()) {
                lock.unlock();
                Fail();
                return;
            }
            if (playing_) {
                generator_.Start(format_);
                shared_.streamGeneration = generation_;
                shared_.heardUs = 0;
            }
        }
        if (!playing_) {
            feedTimer_.stop();
            return;
        }
        pieces.swap(shared_.plan);
        limit = FrameOf(shared_.plannedToMs);
        if (shared_.finished && endFrame_ < 0) {
            endFrame_ = limit;
            pieces.push_back({shared_.plannedToMs, 0});
        }
    }
    for (const auto& piece : pieces)
        generator_.ChangeAt(FrameOf(piece.atMs), piece.hz);
    if (endFrame_ >= 0)
        limit = endFrame_ + tailFrames_;

    const qint64 frames = std::min<qint64>(format_.framesForBytes(sink_->bytesFree()),
                                           limit - generator_.SamplesRendered());
    if (frames > 0) {
        generator_.Render(piece_, frames);
        device_->write(piece_);
        written_ = true;
    }
    const qint64 heardUs = written_ ? sink_->processedUSecs() : 0;
    {
        QMutexLocker lock(&shared_.mutex);
        if (shared_.streamGeneration == generation_)
            shared_.heardUs = std::max(shared_.heardUs, heardUs);
    }
    // Once the whole playback and its tail have been heard, the stream
    // idles until the next one.
    if (endFrame_ >= 0 && heardUs * sampleRate_ / 1000000 >= endFrame_ + tailFrames_) {
        playing_ = false;
        feedTimer_.stop();
        return;
    }
    if (!feedTimer_.isActive())
        feedTimer_.start(kFeedMs);
}
