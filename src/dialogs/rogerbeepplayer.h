#pragma once
// Plays a roger-beep pattern: each tone of the pattern for its length (a tone
// below 50 Hz as silence, a length of 5 ms or less passed over), then the
// pattern's interval, exactly as many passes as its repeat count. The player
// never blocks: a timer wakes it while the window stays responsive.
//
// The tones are planned on the playback's own time line, each one starting
// exactly where the last one ended, a little ahead of what has been heard
// (kPlanAheadMs): a late timer or a busy window neither stretches a tone nor
// leaves a gap. The pattern number is asked anew before every tone is
// planned, and the tone is read from RadioData at that moment, so edits and a
// change of the shown pattern take effect from the first tone not yet
// planned. The repeat count and the interval are those of the pattern when
// the playback was prepared. Finished comes once the output's clock says the
// last tone has been heard.

#include "platform/toneclock.h"
#include "platform/toneoutput.h"

#include <QObject>
#include <functional>
#include <memory>

class RogerBeepPlayer : public QObject {
    Q_OBJECT
public:
    // `patternNo` gives the number of the pattern to play (1..8). Null output
    // or clock: the audio device and a precise timer.
    RogerBeepPlayer(std::function<int()> patternNo, std::unique_ptr<ToneOutput> output = nullptr,
                    std::unique_ptr<ToneClock> clock = nullptr, QObject* parent = nullptr);
    ~RogerBeepPlayer() override;

    // Latches the repeat count and the interval of pattern n. True when the
    // pattern has a tone to play.
    bool PreparePatternPlay(int n);
    // Starts the prepared playback and returns at once; Finished follows once
    // the output has sounded every pass (at once for a repeat count of 0 or
    // less). A playback still running is stopped first.
    void PlayPattern();
    // Ends a running playback at once, silencing the output. No Finished.
    void Stop();

    bool IsPlaying() const { return playing_; }

    // How far ahead of what has been heard the tones are planned: more than
    // the window may be busy (150 ms), so the sound device never runs out of
    // planned sound; the device holds what is planned, up to its buffer.
    static constexpr int kPlanAheadMs = 400;

signals:
    void Finished();

private:
    void Step();
    bool PlanNext();
    void Finish();

    std::function<int()> patternNo_;
    std::unique_ptr<ToneOutput> output_;
    std::unique_ptr<ToneClock> clock_;
    qint32 playRepeatCount_ = 0;
    qint32 playIntervalMs_ = 0;
    bool playing_ = false;
    bool allPlanned_ = false;
    qint64 planMs_ = 0;  // where the next tone is planned, on the playback's time
    qint32 passes_ = 0;  // passes planned completely
    int nextTone_ = 0;   // 0..13 a tone, 14 the interval, 15 the pass is over
};
