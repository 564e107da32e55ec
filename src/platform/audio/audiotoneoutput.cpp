#include "platform/audio/audiotoneoutput.h"

#include "platform/audio/sinkfeeder.h"
#include "platform/processend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>

namespace {
// A sink whose playing position does not move is given up on after this
// long: the playback's clock then follows the wall clock, this far behind.
constexpr qint64 kGiveUpMs = 1000;
}  // namespace

AudioToneOutput::AudioToneOutput() : thread_(std::make_unique<QThread>())
{
    NoteSoundSystemStarted();
    thread_->setObjectName(QStringLiteral("tone output"));
    feeder_ = new SinkFeeder(shared_);
    feeder_->moveToThread(thread_.get());
    thread_->start();
    // The sound system's own state lives on the window's thread, as with
    // every other use of it; only the sink is the feeding thread's.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QMetaObject::invokeMethod(feeder_, [this, device] { feeder_->Open(device); }, Qt::QueuedConnection);
}

AudioToneOutput::~AudioToneOutput()
{
    QMetaObject::invokeMethod(feeder_, &SinkFeeder::Close, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete feeder_;
}

void AudioToneOutput::Wake()
{
    QMetaObject::invokeMethod(feeder_, &SinkFeeder::Feed, Qt::QueuedConnection);
}

void AudioToneOutput::Begin()
{
    {
        QMutexLocker lock(&shared_.mutex);
        ++shared_.generation;
        shared_.playing = true;
        shared_.plan.clear();
        shared_.plannedToMs = 0;
        shared_.finished = false;
    }
    sinceBegin_.start();
    Wake();
}

void AudioToneOutput::Plan(qint64 atMs, int ms, int hz)
{
    bool first = false;
    {
        QMutexLocker lock(&shared_.mutex);
        first = shared_.plan.empty();
        shared_.plan.push_back({atMs, hz});
        shared_.plannedToMs = atMs + ms;
    }
    // The rest of a batch of tones is picked up with the first one or on
    // the feeding thread's next round.
    if (first)
        Wake();
}

void AudioToneOutput::Finish()
{
    {
        QMutexLocker lock(&shared_.mutex);
        shared_.finished = true;
    }
    Wake();
}

void AudioToneOutput::Stop()
{
    {
        QMutexLocker lock(&shared_.mutex);
        ++shared_.generation;
        shared_.playing = false;
        shared_.plan.clear();
    }
    Wake();
}

qint64 AudioToneOutput::HeardMs() const
{
    const qint64 wall = sinceBegin_.isValid() ? sinceBegin_.elapsed() : 0;
    QMutexLocker lock(&shared_.mutex);
    if (shared_.status == Shared::Closed)
        return wall;
    const qint64 audio = shared_.streamGeneration == shared_.generation ? shared_.heardUs / 1000 : 0;
    return std::max(audio, wall - kGiveUpMs);
}

bool AudioToneOutput::IsOpen() const
{
    QMutexLocker lock(&shared_.mutex);
    return shared_.status == Shared::Open;
}

bool AudioToneOutput::IsOpening() const
{
    QMutexLocker lock(&shared_.mutex);
    return shared_.status == Shared::Opening;
}

bool AudioToneOutput::PlaysOnStream() const
{
    QMutexLocker lock(&shared_.mutex);
    return shared_.status == Shared::Open && shared_.playing && shared_.streamGeneration == shared_.generation;
}
