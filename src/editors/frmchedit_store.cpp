// The channel edit dialog's OK and Cancel: the controls into the channel
// table (change, add or delete the channel), or nothing.
#include "editors/frmchedit.h"

#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "data/ui/combohelpers.h"
#include "platform/messageservice.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The list index, 0 when nothing is selected.
qint16 IndexOf(const QComboBox* c)
{
    return qint16(ComboIndexOrZero(c));
}

qint16 ValueOf(const QCheckBox* c)
{
    return c->isChecked() ? 1 : 0;
}

// A code list's item text as a number; 0 when nothing is selected.
qint16 ItemNumber(const QComboBox* c)
{
    return c->currentIndex() < 0 ? 0 : qint16(LongOrDefault(c->currentText(), 0));
}

// True when a used record other than `number` is a memory channel.
bool OtherNormalChannelExists(int number)
{
    // Only the first UsedChannelCount records are checked. The VFO and the given number itself do
    // not count, so a table holding only channel 5 and the VFO gives false for 5.
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        const int n = ChannelTable[size_t(i)].ChannelNo;
        if (n != number && n >= 1 && n <= 512)
            return true;
    }
    return false;
}

}  // namespace

void FrmCHEdit::CommandOK_Click()
{
    // The PTT-ID code is padded with '0' on the right to five characters, so "12" becomes "12000".
    // Longer codes stay as they are. The padding happens even when an error below keeps the dialog
    // open.
    QString code = Text2->text();
    if (code.size() < 5)
        Text2->setText(code + QString(5 - code.size(), QLatin1Char('0')));

    const QString rx = Text1[0]->text();
    // An empty receive box means delete. The VFO refuses this, and an existing channel is deleted
    // only when another memory channel remains. A channel that has no record is simply not added.
    if (rx.isEmpty()) {
        if (CurrentChannelNo == VfoChannelNo) {
            ShowMessage(QStringLiteral("VFO can't be null!"));
            Text1[0]->setFocus();
            return;
        }
        if (ChannelExists(CurrentChannelNo)) {
            if (!OtherNormalChannelExists(CurrentChannelNo)) {
                ShowMessage(QStringLiteral("Leave at least one normal channel!"));
                Text1[0]->setFocus();
                return;
            }
            DeleteChannel(CurrentChannelNo);
        }
    } else if (!IsNumericText(rx)) {
        // A mistyped frequency ("4.3.2") is not a request to delete the
        // channel: say so and let the user correct it.
        ShowFreqRangeWarning();
        Text1[0]->setFocus();
        return;
    } else if (ChannelExists(CurrentChannelNo)) {
        // The failure result of ModifyUFreData is not checked here, because ChannelExists was just
        // tested.
        ModifyUFreData(CurrentChannelNo);
    } else {
        AddNewUFreData(CurrentChannelNo);
    }

    // Only the paths that store or delete reach this point. The refused paths return before it
    // with the dialog still open.
    RepairOptionChannelRefs();
    accept();
}

void FrmCHEdit::CommandCancel_Click()
{
    reject();
}

bool FrmCHEdit::ModifyUFreData(int number)
{
    const int at = ChannelIndexOf(number);
    if (at < 0) {
        ShowMessage(QStringLiteral("No Find Data!"));
        return false;
    }
    ChannelRecord& record = ChannelTable[size_t(at)];
    // The buffer starts from the stored record, so fields that ModifyUFreData2 does not write keep
    // their stored values. PttIdFlag is one of them when changing a channel, while AddNewUFreData
    // takes it from Check3.
    ChannelEditBuffer = record;
    ModifyUFreData2();
    record = ChannelEditBuffer;
    return true;
}

void FrmCHEdit::AddNewUFreData(int number)
{
    const int count = UsedChannelCount();
    // With a full table nothing is added, and OK still accepts the dialog.
    if (count >= ChannelTableSize)
        return;  // every number has its record already
    // A new record starts from default values and is appended at index count. Table order
    // therefore follows insertion, not channel number.
    ChannelEditBuffer = ChannelRecord();
    ChannelEditBuffer.ChannelNo = qint16(number);
    ModifyUFreData2();
    ChannelEditBuffer.PttIdFlag = ValueOf(Check3);
    ChannelTable[size_t(count)] = ChannelEditBuffer;
    RadioData.ChannelCount = qint16(count + 1);
}

void FrmCHEdit::storeFrequency(int box, FixedText<9>& field, LimitPair pair)
{
    // ClampFreqText receives the typed text, the previously stored text and the limit pair. Its
    // result goes back into the box, so the box shows exactly what is stored.
    const QString text = ClampFreqText(Text1[size_t(box)]->text(), TrimFixedString(field), pair);
    Text1[size_t(box)]->setText(text);
    field = FreqTextToStored(text);
}

void FrmCHEdit::ModifyUFreData2()
{
    ChannelRecord& b = ChannelEditBuffer;
    b.ChannelUsed = 1;
    b.CallTonePattern = qint16(ValOrDefault(Combo1[0]->currentText(), 0));
    b.RogerPattern = qint16(ValOrDefault(Combo1[14]->currentText(), 0));
    storeFrequency(0, b.RxFreq, LimitPair::Receive);
    storeFrequency(10, b.TxFreq, LimitPair::Transmit);

    // Each of the seven boxes adds its first character, or a space when empty. For example, "A",
    // "", "C" followed by four empty boxes gives "A C    ".
    QString name;
    for (int k = 2; k <= 8; ++k) {
        const QString t = Text1[size_t(k)]->text();
        name += t.isEmpty() ? QStringLiteral(" ") : t.left(1);
    }
    b.ChannelName = name;

    b.OffsetDir = IndexOf(Combo2);
    // The offset is normalised the same way as on losing focus, then parsed into two-decimal units
    // with half-to-even rounding. units starts at 0 in case the parse leaves it unset.
    Text1[1]->setText(FormatStep125Text(Text1[1]->text()));
    qint64 units = 0;
    DecimalTextToUnits(Text1[1]->text(), 2, HalfRounding::ToEven, &units);
    b.OffsetFreq = qint32(units);

    b.Bandwidth = IndexOf(Combo1[1]);
    b.TxPower = IndexOf(Combo1[2]);
    b.ToneType1 = IndexOf(Combo1[5]);
    b.ToneType2 = IndexOf(Combo1[10]);
    b.Scrambler = IndexOf(Combo1[6]);
    b.DtmfPttId = IndexOf(Combo1[7]);
    b.FiveTonePttId = IndexOf(Combo1[8]);

    // The visible list holds a subset, so its text is mapped onto the master list and the master
    // index is stored. With items 0 and 2 offered, selecting the second item stores 2.
    SelectComboByText(Combo1[11], Combo1[9]->currentText());
    b.SquelchMode = IndexOf(Combo1[11]);
    const int display = IndexOf(Combo1[12]);
    // This inverts DisplayModeIndex: list index 3 stores mode 4, skipping mode 3.
    b.DisplayMode = qint16(display > 2 ? display + 1 : display);
    b.BusyLock = IndexOf(Combo1[13]);

    b.SignallingType = qint16(signallingOfItem(Combo1[4]->currentText()));
    b.TxInhibit = ValueOf(Check1);
    // Every tone list and invert box is stored whatever the tone type or visibility.
    b.CtcssIndex1 = IndexOf(Combo3[0]);
    b.CtcssIndex2 = IndexOf(Combo3[1]);
    b.DcsCode1 = IndexOf(Combo3[2]);
    b.DcsCode2 = IndexOf(Combo3[3]);
    b.DcsInvert1 = ValueOf(Check2[0]);
    b.DcsInvert2 = ValueOf(Check2[1]);
    b.DtmfCodeNo = IndexOf(Combo4[0]);
    // Two-tone and five-tone codes are stored as the number in the item text, while the DTMF code
    // is stored as a list index.
    b.TwoToneCodeNo = ItemNumber(Combo4[1]);
    b.FiveToneCodeNo = ItemNumber(Combo4[2]);
    b.Reverse = ValueOf(Check4[0]);
    b.TalkAround = ValueOf(Check4[1]);
    b.Compander = ValueOf(Check5);
    b.ScanAdd = ValueOf(Check6);
    b.PttIdDecode = ValueOf(Check7);
    b.PttIdCode = Text2->text();
}
