#include "platform/audio/sinkfeeder.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMutexLocker>
#include <limits>
#include <vector>

namespace {
// Asked of the sink. PulseAudio keeps about half of it as the stream's own
// buffer (the rest goes to the device's latency), here about 420 ms: room
// for all that the player plans ahead. On a machine busy several times
// over this thread can wait a few hundred ms for a processor; the stream
// must not run dry meanwhile, or the server pauses it and every later tone
// sounds late.
constexpr int kBufferMs = 800;
// How often the sink is topped up.
constexpr int kFeedMs = 10;
// Silence at the start of each stream: a sound server that starts a stream
// may lose its first few ms, and they are better silence than tone.
constexpr int kLeadInMs = 20;

// Stopping a sink may not end the sound library's use of it. On an underrun
// Qt's PulseAudio sink asks the server, by itself, to drain the stream, and
// the answer is handed to the sink object. What was seen: in one run of the
// play-and-end test on a loaded machine, one child of 240 ended with a
// segmentation fault while it played; with the library's debug log on, such
// drain answers addressed to the sink arrived, some shortly before the output
// closed. Whether one ever came after a stop, and whether that was the
// crash, is not known: the crash could not be made to come again. An answer
// after the sink was freed would land in freed memory, so a sink, once
// stopped, is kept until the process ends, and such an answer finds a live
// object: well under a kilobyte for each opening of the output.
void KeepUntilTheProcessEnds(std::unique_ptr<QAudioSink> sink)
{
    static QBasicMutex mutex;
    // Never freed, on purpose; reachable, so no leak check counts it.
    static auto* kept = new std::vector<std::unique_ptr<QAudioSink>>;
    QMutexLocker lock(&mutex);
    kept->push_back(std::move(sink));
}
}  // namespace

SinkFeeder::SinkFeeder(AudioToneOutput::Shared& shared) : shared_(shared) {}

qint64 SinkFeeder::FrameOf(qint64 ms) const
{
    return (ms + kLeadInMs) * sampleRate_ / 1000;
}

SinkFeeder::~SinkFeeder()
{
    Close();
}

void SinkFeeder::Open(const QAudioDevice& device)
{
    feedTimer_.setTimerType(Qt::PreciseTimer);
    connect(&feedTimer_, &QTimer::timeout, this, &SinkFeeder::Feed);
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
    if (!Restart()) {
        Fail();
        return;
    }
    {
        QMutexLocker lock(&shared_.mutex);
        shared_.status = AudioToneOutput::Shared::Open;
    }
    // A playback may have begun while the sink was opening.
    Feed();
    feedTimer_.start(kFeedMs);
}

// A fresh stream: what the last one still held is dropped unheard.
bool SinkFeeder::Restart()
{
    if (device_)
        sink_->stop();
    // Asked anew each time: the sink keeps the size granted last time.
    sink_->setBufferSize(format_.bytesForDuration(kBufferMs * 1000));
    device_ = sink_->start();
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
    KeepUntilTheProcessEnds(std::move(sink_));
    device_ = nullptr;
}

// Follows the player: a new playback, and a stop, get a fresh stream, so
// nothing the old one still held is heard. The stream is topped up with what
// is planned, never past it; before and after a playback with silence, so it
// never runs dry while the output is open. The playing position of a
// playback's stream is published as what has been heard.
void SinkFeeder::Feed()
{
    if (!sink_)
        return;
    const QAudio::Error error = sink_->error();
    if ((error != QAudio::NoError && error != QAudio::UnderrunError) || !device_) {
        Fail();
        return;
    }
    std::deque<AudioToneOutput::Shared::Piece> pieces;
    qint64 limit = std::numeric_limits<qint64>::max();
    {
        QMutexLocker lock(&shared_.mutex);
        if (shared_.generation != generation_) {
            generation_ = shared_.generation;
            playing_ = shared_.playing;
            endFrame_ = -1;
            if (!Restart()) {
                lock.unlock();
                Fail();
                return;
            }
            generator_.Start(format_);
            if (playing_) {
                shared_.streamGeneration = generation_;
                shared_.heardUs = 0;
            }
        }
        if (playing_) {
            pieces.swap(shared_.plan);
            if (shared_.finished && endFrame_ < 0) {
                endFrame_ = FrameOf(shared_.plannedToMs);
                pieces.push_back({shared_.plannedToMs, 0});
            }
            if (endFrame_ < 0)
                limit = FrameOf(shared_.plannedToMs);
        }
    }
    for (const auto& piece : pieces)
        generator_.ChangeAt(FrameOf(piece.atMs), piece.hz);

    const qint64 frames = std::min<qint64>(format_.framesForBytes(sink_->bytesFree()),
                                           limit - generator_.SamplesRendered());
    if (frames > 0) {
        generator_.Render(piece_, frames);
        device_->write(piece_);
    }
    if (playing_) {
        const qint64 heardUs = sink_->processedUSecs() - kLeadInMs * 1000LL;
        QMutexLocker lock(&shared_.mutex);
        if (shared_.streamGeneration == generation_)
            shared_.heardUs = std::max(shared_.heardUs, heardUs);
    }
}
