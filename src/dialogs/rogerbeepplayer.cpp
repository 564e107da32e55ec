#include "dialogs/rogerbeepplayer.h"

#include "data/rogerpatterns.h"

#include "data/records.h"
#include "data/state.h"
#include "platform/audio/audiotoneoutput.h"
#include "platform/toneclock.h"

namespace {

constexpr int kToneCount = RogerBeepPattern::ToneCount;
constexpr int kIntervalStep = kToneCount;
constexpr int kPassOver = kToneCount + 1;

// Lengths of 5 ms and less are passed over; frequencies below 50 Hz are
// silences.
constexpr int kShortestMs = 5;
constexpr int kLowestHz = 50;

}  // namespace

int GetPatternLength(int n)
{
    const RogerBeepPattern* p = RogerPattern(n);
    if (!p)
        return 0;
    int ms = 0;
    // Negative lengths from odd files would cancel real tones out of the sum.
    for (const RogerBeepTone& t : p->Tones)
        if (t.Duration > 0)
            ms += t.Duration * 10;
    return ms;
}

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
    output_->End(true);
}

// Sounds the next step and asks the clock to come back at its end. A loop,
// not recursion: passes whose tones all have no length take no time.
void RogerBeepPlayer::Step()
{
    while (playing_) {
        if (nextTone_ < kToneCount) {
            const RogerBeepPattern* p = RogerPattern(patternNo_());
            const RogerBeepTone tone = p ? p->Tones[size_t(nextTone_)] : RogerBeepTone{};
            ++nextTone_;
            const int ms = tone.Duration * 10;
            if (ms <= kShortestMs)
                continue;
            const int hz = tone.Freq * 10;
            if (hz >= kLowestHz)
                output_->Tone(hz);
            else
                output_->Silence();
            clock_->CallAfter(ms, [this] { Step(); });
            return;
        }
        if (nextTone_ == kIntervalStep) {
            nextTone_ = kPassOver;
            // The interval follows every pass, the last one included.
            if (playIntervalMs_ > 0) {
                output_->Silence();
                clock_->CallAfter(playIntervalMs_, [this] { Step(); });
                return;
            }
            continue;
        }
        ++passes_;
        if (passes_ >= playRepeatCount_) {
            Finish();
            return;
        }
        nextTone_ = 0;
    }
}

void RogerBeepPlayer::Finish()
{
    playing_ = false;
    output_->End(false);
    emit Finished();
}
