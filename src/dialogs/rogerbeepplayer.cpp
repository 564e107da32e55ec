#include "dialogs/rogerbeepplayer.h"

#include "data/rogerpatterns.h"

#include "data/records.h"
#include "data/state.h"
#include "platform/audio/audiotoneoutput.h"
#include "platform/toneclock.h"

#include <algorithm>

namespace {

constexpr int kToneCount = RogerBeepPattern::ToneCount;
constexpr int kIntervalStep = kToneCount;
constexpr int kPassOver = kToneCount + 1;

// Lengths of 5 ms and less are passed over; frequencies below 50 Hz are
// silences.
constexpr int kShortestMs = 5;
constexpr int kLowestHz = 50;

}  // namespace

RogerBeepPlayer::RogerBeepPlayer(std::function<int()> patternNo, std::unique_ptr<ToneOutput> output,
                                 std::unique_ptr<ToneClock> clock, QObject* parent)
    : QObject(parent), patternNo_(std::move(patternNo)), output_(std::move(output)),
      clock_(std::move(clock))
{
    if (!output_)
        output_ = std::make_unique<AudioToneOutput>();
    if (!clock_)
        clock_ = std::make_unique<TimerToneClock>();
}

RogerBeepPlayer::~RogerBeepPlayer()
{
    Stop();
}

bool RogerBeepPlayer::PreparePatternPlay(int n)
{
    const RogerBeepPattern* p = RogerPattern(n);
    playRepeatCount_ = p ? p->RepeatCount : 0;
    playIntervalMs_ = p ? p->RepeatInterval * 10 : 0;
    return GetPatternLength(n) >= kShortestMs;
}

void RogerBeepPlayer::PlayPattern()
{
    Stop();
    if (playRepeatCount_ <= 0) {
        emit Finished();
        return;
    }
    playing_ = true;
    allPlanned_ = false;
    planMs_ = 0;
    passes_ = 0;
    nextTone_ = 0;
    output_->Begin();
    Step();
}

void RogerBeepPlayer::Stop()
{
    if (!playing_)
        return;
    playing_ = false;
    clock_->Cancel();
    output_->Stop();
}

// Plans every tone that starts within kPlanAheadMs of what has been heard,
// then sleeps until the next one does, or, once all is planned, until the
// end has been heard. A late wake-up only shortens the time planned ahead.
void RogerBeepPlayer::Step()
{
    if (!playing_)
        return;
    const qint64 heard = output_->HeardMs();
    while (!allPlanned_ && planMs_ < heard + kPlanAheadMs)
        allPlanned_ = !PlanNext();
    if (allPlanned_) {
        if (heard >= planMs_) {
            Finish();
            return;
        }
        clock_->CallAfter(int(planMs_ - heard), [this] { Step(); });
        return;
    }
    // Never sooner than a few ms: a clock that stands still is no busy loop.
    constexpr qint64 kShortestWaitMs = 20;
    clock_->CallAfter(int(std::max(planMs_ - kPlanAheadMs - heard + 1, kShortestWaitMs)),
                      [this] { Step(); });
}

// Plans the next tone or interval. False when the last pass is planned. A
// loop, not recursion: passes whose tones all have no length take no time.
bool RogerBeepPlayer::PlanNext()
{
    for (;;) {
        if (nextTone_ < kToneCount) {
            const RogerBeepPattern* p = RogerPattern(patternNo_());
            const RogerBeepTone tone = p ? p->Tones[size_t(nextTone_)] : RogerBeepTone{};
            ++nextTone_;
            const int ms = tone.Duration * 10;
            if (ms <= kShortestMs)
                continue;
            const int hz = tone.Freq * 10;
            output_->Plan(planMs_, ms, hz >= kLowestHz ? hz : 0);
            planMs_ += ms;
            return true;
        }
        if (nextTone_ == kIntervalStep) {
            nextTone_ = kPassOver;
            // The interval follows every pass, the last one included.
            if (playIntervalMs_ > 0) {
                output_->Plan(planMs_, playIntervalMs_, 0);
                planMs_ += playIntervalMs_;
                return true;
            }
            continue;
        }
        ++passes_;
        if (passes_ >= playRepeatCount_) {
            output_->Finish();
            return false;
        }
        nextTone_ = 0;
    }
}

void RogerBeepPlayer::Finish()
{
    playing_ = false;
    emit Finished();
}
