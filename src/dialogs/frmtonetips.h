#pragma once
// The roger-beep pattern editor: eight patterns on eight tabs, each with its
// repeat count, interval and fourteen tones (frequency and length), a drawing
// of the pattern and Play/Stop. It has no OK or Cancel: every change goes
// into RadioData's RogerBeepTable at once, and a change that makes a pattern
// invalid switches the channels' references to it off in the same step.
// With exactly one valid pattern left, the editor refuses the changes that
// would leave none.

#include "platform/toneclock.h"
#include "platform/toneoutput.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class RogerBeepPlayer;

class FrmToneTips : public QDialog {
    Q_OBJECT
public:
    // Null output or clock: the audio device and a precise timer.
    explicit FrmToneTips(QWidget* parent = nullptr, std::unique_ptr<ToneOutput> output = nullptr,
                         std::unique_ptr<ToneClock> clock = nullptr);
    ~FrmToneTips() override;

    // The pattern shown, 1..8: the selected tab.
    int CurrentPatternNo = 1;

    QTabBar* TabStrip1 = nullptr;
    QFrame* Frame1_0 = nullptr;
    QFrame* Frame2_0 = nullptr;
    QComboBox* Combo1_0 = nullptr;  // repeat count
    QComboBox* Combo2_0 = nullptr;  // interval
    std::array<QComboBox*, 14> Combo3{};  // tone frequency
    std::array<QComboBox*, 14> Combo4{};  // tone length
    QComboBox* Combo5 = nullptr;          // hidden: stored frequency value -> text
    QLabel* Label1_0 = nullptr;
    QLabel* Label2_0 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label4{};
    std::array<QLabel*, 14> Label5{};
    QWidget* Picture1_0 = nullptr;
    QPushButton* Command1_0 = nullptr;  // Play
    QPushButton* Command2_0 = nullptr;  // Stop
    QPushButton* CommandClose = nullptr;

    RogerBeepPlayer& Player() { return *player_; }

    void TabStrip1_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click(int tone);
    void Combo4_Click(int tone);
    void Command1_Click();
    void Command2_Click();
    void CommandClose_Click();

    // Closing the dialog any way stops a playback first.
    void done(int result) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void SetRogerBeepCaptions();
    void FillRogerBeepLists();
    void ShowRogerBeepPattern();
    void ShowRepeatCount(int stored);
    void ShowLength(int tone, int stored);
    void StopRogerBeepPlay();
    void TurnPattern(int step);

    std::unique_ptr<RogerBeepPlayer> player_;
};
