#include "dialogs/frmtonetips.h"

#include "data/langtext.h"
#include "data/records.h"
#include "data/rogerpatterns.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "dialogs/rogerbeepplayer.h"
#include "platform/ui/dialoglayout.h"

#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The dialog's current pattern; its number always lies in 1..8.
RogerBeepPattern& Pattern(int n)
{
    return *RogerPattern(qBound(1, n, RogerBeepPatternCount));
}

// A stored value that no item of its list has is shown as an extra last
// item reading what it is; the item goes again once the list shows another
// value.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;

bool IsStoredOnlyItem(const QComboBox* combo, int index)
{
    return index >= 0 && combo->itemData(index, kStoredOnlyRole).toBool();
}

// Drops the extra item, unless it is the one selected.
void DropStoredOnlyItem(QComboBox* combo)
{
    const int last = combo->count() - 1;
    if (IsStoredOnlyItem(combo, last) && combo->currentIndex() != last) {
        const QSignalBlocker quiet(combo);
        combo->removeItem(last);
    }
}

// Shows a stored value without acting on it: item `index` when the list has
// it (an extra item aside), else the extra item reading `text`.
void ShowStoredValue(QComboBox* combo, int index, const QString& text)
{
    const QSignalBlocker quiet(combo);
    const int last = combo->count() - 1;
    if (IsStoredOnlyItem(combo, last))
        combo->removeItem(last);
    if (index < 0 || index >= combo->count()) {
        combo->addItem(text);
        index = combo->count() - 1;
        combo->setItemData(index, true, kStoredOnlyRole);
    }
    combo->setCurrentIndex(index);
}

// The text of a value stored in 10 ms or 10 Hz units.
QString TimesTen(int stored)
{
    return QString::number(10 * stored);
}

}  // namespace

FrmToneTips::FrmToneTips(QWidget* parent, std::unique_ptr<ToneOutput> output,
                         std::unique_ptr<ToneClock> clock)
    : QDialog(parent)
{
    player_ = std::make_unique<RogerBeepPlayer>([this] { return CurrentPatternNo; },
                                                std::move(output), std::move(clock));
    CreateControls();

    // Loading: the first tab, its captions, the lists and the pattern shown.
    CurrentPatternNo = TabStrip1->currentIndex() + 1;
    SetRogerBeepCaptions();
    FillRogerBeepLists();
    ShowRogerBeepPattern();

    ConnectHandlers();
    NoDefaultButtons(this);
}

FrmToneTips::~FrmToneTips()
{
    StopRogerBeepPlay();
}

void FrmToneTips::ConnectHandlers()
{
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // A list's handler runs on every change of its selection, from code or
    // the user, and also when the user picks the item already shown: a stored
    // value the list has no item for stays until the user picks one.
    auto onChoice = [this](QComboBox* combo, auto handler) {
        connect(combo, &QComboBox::currentIndexChanged, this, handler);
        connect(combo, &QComboBox::activated, this, handler);
    };
    onChoice(Combo1_0, [this] { Combo1_Click(); });
    onChoice(Combo2_0, [this] { Combo2_Click(); });
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k) {
        onChoice(Combo3[size_t(k)], [this, k] { Combo3_Click(k); });
        onChoice(Combo4[size_t(k)], [this, k] { Combo4_Click(k); });
    }
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2_0, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
    connect(player_.get(), &RogerBeepPlayer::Finished, this, [this] { StopRogerBeepPlay(); });

    // The page-turn keys of a tabbed window, wherever the focus is in the
    // editor. As shortcuts they are taken before a focused list sees them,
    // so Ctrl+PgDown never steps a list's value (and with it a stored tone).
    const struct {
        QKeySequence keys;
        int step;
    } turns[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
    };
    for (const auto& t : turns) {
        auto* shortcut = new QShortcut(t.keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int step = t.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { TurnPattern(step); });
    }
}

// Shows the next (step 1) or previous (step -1) pattern, round from the last
// to the first and back. A list left open is closed first without a choice,
// so nothing picked in it can land in the pattern turned to.
void FrmToneTips::TurnPattern(int step)
{
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->hidePopup();
    const int count = TabStrip1->count();
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + step + count) % count);
}

void FrmToneTips::FillRogerBeepLists()
{
    QStringList repeat{GetBuiltinText(29200)};
    for (int i = 1; i <= 10; ++i)
        repeat << QString::number(i);
    FillComboItems(Combo1_0, repeat);

    QStringList tenths;  // 0, 10 .. 2550
    for (int i = 0; i <= 255; ++i)
        tenths << QString::number(10 * i);
    FillComboItems(Combo2_0, tenths);

    QStringList freqs{GetBuiltinText(29201)};  // None, 400 .. 2550
    for (int i = 40; i <= 255; ++i)
        freqs << QString::number(10 * i);
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k) {
        FillComboItems(Combo3[size_t(k)], freqs);
        FillComboItems(Combo4[size_t(k)], tenths);
    }

    QStringList stored{GetBuiltinText(29201)};  // None, 10 .. 2550
    for (int i = 1; i <= 255; ++i)
        stored << QString::number(10 * i);
    FillComboItems(Combo5, stored);
}

// Shows pattern CurrentPatternNo. Showing never writes: the selections run
// with the handlers silenced, so a stored value without an item shows as
// what it is and stays stored.
void FrmToneTips::ShowRogerBeepPattern()
{
    const RogerBeepPattern& p = Pattern(CurrentPatternNo);
    ShowRepeatCount(p.RepeatCount);
    ShowStoredValue(Combo2_0, p.RepeatInterval, TimesTen(p.RepeatInterval));
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k) {
        const RogerBeepTone& t = p.Tones[size_t(k)];
        QComboBox* freq = Combo3[size_t(k)];
        const QString text = t.Freq == 0 ? ComboTextByIndex(Combo5, 0) : TimesTen(t.Freq);
        ShowStoredValue(freq, freq->findText(text), text);
        ShowLength(k, t.Duration);
    }
    Picture1_0->update();
}

void FrmToneTips::ShowRepeatCount(int stored)
{
    ShowStoredValue(Combo1_0, stored, QString::number(stored));
}

void FrmToneTips::ShowLength(int tone, int stored)
{
    ShowStoredValue(Combo4[size_t(tone)], stored, TimesTen(stored));
}

void FrmToneTips::TabStrip1_Click()
{
    const int n = TabStrip1->currentIndex() + 1;
    if (n < 1 || n == CurrentPatternNo)
        return;
    CurrentPatternNo = n;
    ShowRogerBeepPattern();
}

void FrmToneTips::Combo1_Click()
{
    const int v = Combo1_0->currentIndex();
    RogerBeepPattern& p = Pattern(CurrentPatternNo);
    if (v < 0 || IsStoredOnlyItem(Combo1_0, v) || v == p.RepeatCount)
        return;
    // The last valid pattern cannot be switched off.
    if (CountValidPatterns() == 1 && v == 0) {
        ShowRepeatCount(p.RepeatCount);
        return;
    }
    p.RepeatCount = qint16(v);
    DropStoredOnlyItem(Combo1_0);
    ValidateChannelPatterns();
}

void FrmToneTips::Combo2_Click()
{
    const int v = Combo2_0->currentIndex();
    if (v < 0 || IsStoredOnlyItem(Combo2_0, v))
        return;
    Pattern(CurrentPatternNo).RepeatInterval = qint16(v);
    DropStoredOnlyItem(Combo2_0);
}

void FrmToneTips::Combo3_Click(int tone)
{
    QComboBox* freq = Combo3[size_t(tone)];
    if (freq->currentIndex() < 0 || IsStoredOnlyItem(freq, freq->currentIndex()))
        return;
    SelectComboByText(Combo5, freq->currentText());
    Pattern(CurrentPatternNo).Tones[size_t(tone)].Freq = qint16(ComboIndexOrZero(Combo5));
    DropStoredOnlyItem(freq);
    Picture1_0->update();
}

void FrmToneTips::Combo4_Click(int tone)
{
    QComboBox* length = Combo4[size_t(tone)];
    const int v = length->currentIndex();
    RogerBeepPattern& p = Pattern(CurrentPatternNo);
    RogerBeepTone& t = p.Tones[size_t(tone)];
    if (v < 0 || IsStoredOnlyItem(length, v) || v == t.Duration)
        return;
    // With one valid pattern left, the shown pattern keeps a tone with a
    // length. Judged by the stored lengths of the other tones: a length the
    // list has no item for still counts.
    if (CountValidPatterns() == 1 && v == 0) {
        bool anyOther = false;
        for (int k = 0; k < RogerBeepPattern::ToneCount; ++k)
            anyOther = anyOther || (k != tone && p.Tones[size_t(k)].Duration > 0);
        if (!anyOther) {
            ShowLength(tone, t.Duration);
            return;
        }
    }
    t.Duration = qint16(v);
    DropStoredOnlyItem(length);
    Picture1_0->update();
    ValidateChannelPatterns();
}

void FrmToneTips::Command1_Click()
{
    if (!player_->PreparePatternPlay(CurrentPatternNo))
        return;
    Command1_0->setEnabled(false);
    player_->PlayPattern();
}

void FrmToneTips::StopRogerBeepPlay()
{
    player_->Stop();
    Command1_0->setEnabled(true);
}

void FrmToneTips::Command2_Click()
{
    StopRogerBeepPlay();
}

void FrmToneTips::CommandClose_Click()
{
    accept();
}

void FrmToneTips::done(int result)
{
    StopRogerBeepPlay();
    QDialog::done(result);
}
