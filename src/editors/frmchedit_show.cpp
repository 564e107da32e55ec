// The channel edit dialog: showing a channel and the rules between fields.
// Setting a control from code runs the same rule as the user's change, so
// the order of ShowChannelRecord decides what the dialog finally shows.
#include "editors/frmchedit.h"

#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const kSignallingNames[] = {"DTMF", "2Tone", "5Tone"};

// The list index of a display mode: 3 is not a mode of its own.
int DisplayModeIndex(int mode)
{
    // Stored modes 0 to 2 keep their list index, and 4 to 10 move down one (mode 5 shows as index
    // 4). Mode 3 and any value outside these ranges show the first item. ModifyUFreData2 reverses
    // this by adding one to any index above 2.
    if (mode >= 0 && mode <= 2)
        return mode;
    if (mode >= 4 && mode <= 10)
        return mode - 1;
    return 0;
}

void SetChecked(QCheckBox* box, int value)
{
    box->setChecked(value != 0);
}

}  // namespace

void FrmCHEdit::LoadChannelRecord()
{
    // A negative index means the channel has no record. The buffer then starts from EmptyChannel,
    // and the table is left untouched until OK.
    const int at = ChannelIndexOf(CurrentChannelNo);
    ChannelEditBuffer = at >= 0 ? ChannelTable[size_t(at)] : EmptyChannel(CurrentChannelNo);
    ShowChannelRecord();
}

void FrmCHEdit::ShowChannelRecord()
{
    ChannelRecord& b = ChannelEditBuffer;

    // Every code list, invert box and PTT-ID flag box is hidden first. The steps below show only
    // the ones the stored types call for. The master squelch list Combo1[11] and its label stay
    // hidden for good, because that list only supplies the item texts.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                      Combo4[1], Combo4[2], Check2[0], Check2[1], Check3,
                                                      Label2[3], Combo1[3], Combo1[11], Label2[11]})
        w->hide();

    const bool used = b.ChannelUsed != 0;
    {
        const FreqTextReportBatch once;
        // An unused channel shows an empty receive box. The change rule for that box runs here,
        // but the enable step at the end has the final word.
        Text1[0]->setText(used ? StoredToFreqText(TrimFixedString(b.RxFreq)) : QString());
        Text1[10]->setText(used ? StoredToFreqText(TrimFixedString(b.TxFreq)) : QString());
    }

    SelectComboByIndex(Combo2, b.OffsetDir);
    // The offset is held in units with two decimal places, so 500 shows as "5.00". ModifyUFreData2
    // parses it back with the same scale.
    Text1[1]->setText(FormatUnits(b.OffsetFreq, 2, QStringLiteral("#0.00")));
    const QString name = TrimFixedString(b.ChannelName);
    // The name is spread one character per box over Text1[2] to Text1[8]. For example, "ABC" fills
    // boxes 2 to 4 and leaves boxes 5 to 8 empty. Characters past the seventh are not shown.
    for (int k = 0; k < 7; ++k)
        Text1[size_t(2 + k)]->setText(k < name.size() ? QString(name.at(k)) : QString());

    // Call tone and roger are chosen by item text, not by index, so the stored number must match
    // an item's text to be selected.
    SelectComboByText(Combo1[0], QString::number(b.CallTonePattern));
    SelectComboByText(Combo1[14], QString::number(b.RogerPattern));
    SelectComboByIndex(Combo1[1], b.Bandwidth);
    // A stored power of 3 is folded to 2 in the buffer, so OK stores the folded value.
    if (b.TxPower == 3)
        b.TxPower = 2;
    SelectComboByIndex(Combo1[2], b.TxPower);

    // Selecting the signalling item runs Combo1_Click(4). That shows the matching code list reset
    // to its first item, so the switch further down must set the stored code after this step.
    if (b.SignallingType >= 1 && b.SignallingType <= 3)
        SelectComboByText(Combo1[4], QLatin1String(kSignallingNames[b.SignallingType - 1]));
    else
        SelectComboByIndex(Combo1[4], 0);

    // Each tone type runs toneRowChanged, which resets that row's code lists to their first item.
    // The loop below the switch therefore loads the stored codes afterwards.
    SelectComboByIndex(Combo1[5], b.ToneType1);
    SelectComboByIndex(Combo1[10], b.ToneType2);
    SelectComboByIndex(Combo1[6], b.Scrambler);
    SelectComboByIndex(Combo1[7], b.DtmfPttId);
    SelectComboByIndex(Combo1[8], b.FiveTonePttId);

    // SquelchMode indexes the master list. The visible list holds only the offered subset of those
    // items, so it is selected by the master item's text.
    SelectComboByText(Combo1[9], ComboTextByIndex(Combo1[11], b.SquelchMode));

    SelectComboByIndex(Combo1[12], DisplayModeIndex(b.DisplayMode));
    SelectComboByIndex(Combo1[13], b.BusyLock);

    SetChecked(Check1, b.TxInhibit);
    SetChecked(Check4[0], b.Reverse);
    SetChecked(Check4[1], b.TalkAround);
    // Reverse decides which tone type governs the offered squelch modes. The list is therefore
    // rebuilt after both reverse and talk-around are set.
    RebuildSquelchModeList();

    SetChecked(Check5, b.Compander);
    SetChecked(Check6, b.ScanAdd);
    SetChecked(Check7, b.PttIdDecode);
    Text2->setText(TrimFixedString(b.PttIdCode));

    // The stored code is set after Combo1_Click(4) has reset it. Two-tone and five-tone codes are
    // matched by item text, while DTMF uses the list index. Only DTMF and five-tone load the
    // PTT-ID flag.
    switch (b.SignallingType) {
    case 1:
        Combo4[0]->show();
        SelectComboByIndex(Combo4[0], b.DtmfCodeNo);
        SetChecked(Check3, b.PttIdFlag);
        break;
    case 2:
        Combo4[1]->show();
        SelectComboByText(Combo4[1], QString::number(b.TwoToneCodeNo));
        break;
    case 3:
        Combo4[2]->show();
        SelectComboByText(Combo4[2], QString::number(b.FiveToneCodeNo));
        SetChecked(Check3, b.PttIdFlag);
        break;
    default:
        break;
    }

    // The tone rows: the code list of the stored type is shown; both lists
    // and the invert box are loaded whatever the type.
    const struct { int type, ctcss, dcs, invert; } rows[] = {
        {b.ToneType1, b.CtcssIndex1, b.DcsCode1, b.DcsInvert1},
        {b.ToneType2, b.CtcssIndex2, b.DcsCode2, b.DcsInvert2}};
    // Type 1 shows the CTCSS list, and type 2 shows the DCS list with its invert box. Both lists
    // and the invert box are loaded whatever the type, so OK stores all of them.
    for (size_t row = 0; row < 2; ++row) {
        const auto& r = rows[row];
        if (r.type == 1)
            Combo3[row]->show();
        if (r.type == 2) {
            Combo3[row + 2]->show();
            Check2[row]->show();
        }
        SelectComboByIndex(Combo3[row], r.ctcss);
        SelectComboByIndex(Combo3[row + 2], r.dcs);
        SetChecked(Check2[row], r.invert);
    }

    // The trimmed receive text is written back into the buffer. Fields are enabled only for a
    // non-empty receive text other than FFFFFFFFF when ChannelUsed is exactly 1. This runs last,
    // so it overrides what the earlier change rules did, and it sees the final visibility of the
    // code lists.
    const QString rx = TrimFixedString(b.RxFreq);
    b.RxFreq = rx;
    if (!rx.isEmpty() && rx != QLatin1String("FFFFFFFFF") && b.ChannelUsed == 1)
        EnableChannelFields();
    else
        DisableChannelFields();
}

int FrmCHEdit::signallingOfItem(const QString& item)
{
    // A name's position plus one gives its type, so "2Tone" gives 2. No match gives 0.
    for (int s = 0; s < 3; ++s)
        if (item == QLatin1String(kSignallingNames[s]))
            return s + 1;
    return 0;
}

void FrmCHEdit::setCodeListsVisible(int signalling)
{
    // The PTT-ID flag box is hidden here and not shown again. For a type from 1 to 3, only that
    // type's code list is shown, enabled and reset to its first item.
    for (QComboBox* c : Combo4)
        c->hide();
    Check3->hide();
    if (signalling < 1 || signalling > 3)
        return;
    QComboBox* list = Combo4[size_t(signalling - 1)];
    list->show();
    list->setEnabled(true);
    SelectComboByIndex(list, 0);
}

void FrmCHEdit::toneRowChanged(int row)
{
    // Row 0 is governed by Combo1[5] and row 1 by Combo1[10].
    QComboBox* type = Combo1[row == 0 ? 5 : 10];
    QComboBox* ctcss = Combo3[size_t(row)];
    QComboBox* dcs = Combo3[size_t(row + 2)];
    QCheckBox* invert = Check2[size_t(row)];
    if (row == 0) {
        ctcss->hide();
        dcs->hide();
        invert->hide();
    }
    // The tone type decides which squelch modes are offered, so every tone change rebuilds the
    // visible squelch list.
    RebuildSquelchModeList();
    if (row == 1) {
        ctcss->hide();
        dcs->hide();
        invert->hide();
    }
    // Index 1 shows CTCSS at its first code. Index 2 shows DCS at its first code with an enabled,
    // unchecked invert box. Index 0 leaves the row's lists hidden.
    if (type->currentIndex() == 1) {
        ctcss->show();
        SelectComboByIndex(ctcss, 0);
    } else if (type->currentIndex() == 2) {
        dcs->show();
        SelectComboByIndex(dcs, 0);
        invert->show();
        invert->setEnabled(true);
        invert->setChecked(false);
    }
}

void FrmCHEdit::Combo1_Click(int index)
{
    switch (index) {
    case 4:
        // A signalling change resets the code list, and it also changes whether the squelch modes
        // that need signalling are offered.
        setCodeListsVisible(signallingOfItem(Combo1[4]->currentText()));
        RebuildSquelchModeList();
        break;
    case 5:
        toneRowChanged(0);
        break;
    case 10:
        toneRowChanged(1);
        break;
    case 7:
        // DTMF PTT-ID and five-tone PTT-ID exclude each other. Choosing DTMF index 2 resets
        // Combo1[8] to 0, and that reset's own click then does nothing because its index is 0.
        if (Combo1[7]->currentIndex() >= 1)
            SelectComboByIndex(Combo1[8], 0);
        break;
    case 8:
        if (Combo1[8]->currentIndex() >= 1)
            SelectComboByIndex(Combo1[7], 0);
        break;
    default:
        break;
    }
}

void FrmCHEdit::Check4_Click(int index)
{
    // Reverse and talk-around exclude each other. Checking one unchecks the other, and reverse
    // also changes which tone type decides the squelch list.
    if (Check4[size_t(index)]->isChecked())
        Check4[size_t(1 - index)]->setChecked(false);
    RebuildSquelchModeList();
}

void FrmCHEdit::RebuildSquelchModeList()
{
    // The visible choice is first recorded in the master list by text, or as the master's first
    // item when nothing is selected. This lets the choice be found again after the refill below.
    QComboBox* shown = Combo1[9];
    QComboBox* master = Combo1[11];
    if (shown->currentIndex() >= 0)
        SelectComboByText(master, shown->currentText());
    else
        SelectComboByIndex(master, 0);

    // With reverse checked, the second tone type decides instead of the first.
    const QComboBox* deciding = Check4[0]->isChecked() ? Combo1[10] : Combo1[5];
    const bool tone = deciding->currentIndex() != 0;
    const bool signalling = Combo1[4]->currentIndex() >= 1;
    QList<int> offered{0};
    // Item 0 is always offered. Tone and signalling together offer items 0 to 4, tone alone offers
    // 0 and 1, and signalling alone offers 0 and 2. The texts come from the master list by these
    // indices.
    if (tone && signalling)
        offered << 1 << 2 << 3 << 4;
    else if (tone)
        offered << 1;
    else if (signalling)
        offered << 2;
    QStringList items;
    for (int i : offered)
        items << ComboTextByIndex(master, i);
    FillComboItems(shown, items);
    SelectComboByText(shown, master->currentText());
}

void FrmCHEdit::Text1_Change(int index)
{
    // Only the receive box counts: an empty box disables the other fields, and any text enables
    // them.
    if (index != 0)
        return;
    if (Text1[0]->text().isEmpty())
        DisableChannelFields();
    else
        EnableChannelFields();
}

void FrmCHEdit::Text1_LostFocus(int index)
{
    if (index == 1)
        Text1[1]->setText(FormatStep125Text(Text1[1]->text()));
}

void FrmCHEdit::setFieldsEnabled(bool on)
{
    // The receive box is left out of this list, so it stays enabled and the user can refill a
    // disabled channel. The spare name box and the master list are not touched either.
    QList<QWidget*> always = {Text1[10], Text1[1], Text2, Check1, Check4[0], Check4[1], Check5,
                              Check6, Check7, Combo2, Combo1[12], Combo1[13], Combo1[14]};
    for (int k = 2; k <= 8; ++k)
        always << Text1[size_t(k)];
    for (int i = 0; i <= 10; ++i)
        always << Combo1[size_t(i)];
    for (QWidget* w : always)
        w->setEnabled(on);
    // Code lists and their check boxes change only while shown, so hidden ones keep their enabled
    // state.
    QList<QWidget*> whenShown = {Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0], Combo4[1],
                                 Combo4[2], Check2[0], Check2[1], Check3};
    for (QWidget* w : whenShown)
        if (!w->isHidden())
            w->setEnabled(on);
}

void FrmCHEdit::DisableChannelFields()
{
    setFieldsEnabled(false);
}

void FrmCHEdit::EnableChannelFields()
{
    setFieldsEnabled(true);
    Text1[0]->setEnabled(true);
    // For the VFO (any number above 512), scan add, PTT-ID decode and the PTT-ID code box stay
    // disabled.
    if (CurrentChannelNo > 512) {
        Check6->setEnabled(false);
        Check7->setEnabled(false);
        Text2->setEnabled(false);
    }
}
