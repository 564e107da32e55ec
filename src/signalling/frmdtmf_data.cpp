// FrmDTMF: showing the record, the rules between the controls, and OK.

#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfspecial.h"
#include "signalling/focusleave.h"

#include "data/dtmftext.h"
#include "data/texthelpers.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "platform/messageservice.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// Every read and write goes straight to the one record in RadioData. The dialog keeps no copy, so
// corrections made on load stay even after Cancel.
DtmfRecord& Dtmf()
{
    return RadioData.Signalling.Dtmf;
}

// The first `length` characters of the stored code as the user sees it; a
// length beyond the field shows the whole field, a negative one nothing.
template <typename Entry>
QString DisplayedCode(const Entry& entry)
{
    return DtmfToDisplay(entry.Text.text()).left(qMax<int>(0, entry.Length));
}

template <typename Entry>
void StoreCode(Entry& entry, const QString& shown)
{
    // Length counts displayed characters, matching the cut in DisplayedCode, so a shown "12D345"
    // is stored with Length 6.
    entry.Length = qint16(shown.size());
    entry.Text = DtmfFromDisplay(shown);
}

}  // namespace

void FrmDTMF::ShowDTMFData()
{
    DtmfRecord& d = Dtmf();
    // The corrections are written into the record before anything is read, so the controls show
    // the corrected values.
    CorrectDtmfRecordOnLoad(d);

    SelectComboByIndex(Combo1[1], 1);  // ANI is always on
    SelectComboByIndex(Combo1[2], d.SendTime);
    SelectComboByIndex(Combo1[3], d.PttIdMode);
    Text3->setText(TrimFixedString(d.OwnId));
    // Separator 10..15 maps to indices 0..5, and group code 10 maps to index 1; these undo
    // WriteRecord's + 10 and + 9.
    SelectComboByIndex(Combo1[5], d.Separator - 10);
    SelectComboByIndex(Combo1[6], d.GroupCode - 9);

    Text2[16]->setText(DisplayedCode(d.PttIdBegin));
    Text2[17]->setText(DisplayedCode(d.PttIdEnd));
    Text2[18]->setText(DisplayedCode(d.KillCode));
    Text2[19]->setText(DisplayedCode(d.StunCode));
    for (int i = 0; i < 16; ++i)
        Text2[size_t(i)]->setText(DisplayedCode(d.Codes[size_t(i)]));

    SelectComboByIndex(Combo1[7], d.DecodeResponse);
    SelectComboByIndex(Combo1[8], d.FirstDigitDelay);
    // This looks up by text: a PreSendDelay of 3 gives "30", which is item index 2.
    SelectComboByText(Combo1[9], QString::number(d.PreSendDelay * 10));
    // A ResetTime of 25 gives "2.5", which is the text at index 25.
    SelectComboByText(Combo1[10], FormatNumber(d.ResetTime / 10.0, QStringLiteral("#0.0")));
    SelectComboByText(Combo1[11], QString::number(d.PostSendDelay * 10));
    // Pause times below 5 select the first item; 5..75 are matched by their number.
    if (d.PauseTime >= 5)
        SelectComboByText(Combo1[12], QString::number(d.PauseTime));
    else
        SelectComboByIndex(Combo1[12], 0);
    Check1->setChecked(d.SideTone == 1);
}

void FrmDTMF::Combo1_Click(int index)
{
    if (index == 1) {
        // Choosing the first item puts the second back.
        if (Combo1[1]->currentIndex() == 0)
            Combo1[1]->setCurrentIndex(1);
    } else if (index == 5) {
        const QString sep = Combo1[5]->currentText();
        const QString own = Text3->text();
        for (int i = 0; i <= 17; ++i)
            Text2[size_t(i)]->setText(RewriteCodeSeparator(Text2[size_t(i)]->text(), sep, own));
    }
}

void FrmDTMF::Text3_LostFocus()
{
    QString own = Text3->text();
    // A length of 3..5 is kept, and anything else aims for 3. Short IDs are filled with "0" on the
    // right, so "7" becomes "700" and an empty box becomes "000".
    const int n = (own.size() <= 2 || own.size() >= 6) ? 3 : int(own.size());
    while (own.size() < n)
        own += QLatin1Char('0');
    Text3->setText(own);
    own = Text3->text();
    const QString sep = Combo1[5]->currentText();
    // Codes 0..17 are then rewritten to use the padded own ID.
    for (int i = 0; i <= 17; ++i)
        Text2[size_t(i)]->setText(RewriteCodeOwnId(Text2[size_t(i)]->text(), sep, own));
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only the code boxes set CurDTMFEditID, so focus on Text3 leaves it as it was.
        for (int i = 0; i < 20; ++i)
            if (watched == Text2[size_t(i)])
                CurDTMFEditID = i;
    } else if (watched == Text3 && FocusMovedToAnotherControl(event)) {
        Text3_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDTMF::CommandOK_Click()
{
    // The kill and stun codes must differ unless the kill code is empty. When they match, the
    // focus goes to the kill box, text 3001 is shown, and nothing is saved.
    const QString kill = TrimFixedString(Text2[18]->text());
    if (!kill.isEmpty() && TrimFixedString(Text2[19]->text()) == kill) {
        Text2[18]->setFocus();
        Messages().message(GetLangText(3001));
        return;
    }
    // The record is written on the timer's first tick, after the events
    // already queued (a focus change among them) have run.
    OKTimer->start();
}

void FrmDTMF::OKTimer_Timer()
{
    // Stopping first means one OK writes the record exactly once.
    OKTimer->stop();
    WriteRecord();
    accept();
}

void FrmDTMF::WriteRecord()
{
    DtmfRecord& d = Dtmf();
    d.AniOn = qint16(ComboIndexOrZero(Combo1[1]));
    d.SendTime = qint16(ComboIndexOrZero(Combo1[2]));
    d.PttIdMode = qint16(ComboIndexOrZero(Combo1[3]));

    const QString own = Text3->text();
    // Any length outside 3..5 is stored as 3. One extra zero character follows the ID before it is
    // converted to Latin-1.
    d.OwnIdLength = qint16((own.size() < 3 || own.size() > 5) ? 3 : own.size());
    d.OwnId = (NormalizedOwnId(own, d.OwnIdLength) + QChar(0)).toLatin1();

    d.Separator = qint16(ComboIndexOrZero(Combo1[5]) + 10);
    // Index 0 of the group list is stored as 255; any other index is stored as index + 9.
    d.GroupCode = qint16(ComboIndexOrZero(Combo1[6]) == 0 ? 255 : ComboIndexOrZero(Combo1[6]) + 9);
    d.DecodeResponse = qint16(ComboIndexOrZero(Combo1[7]));
    d.FirstDigitDelay = qint16(ComboIndexOrZero(Combo1[8]));
    // Both delay lists start at 10, hence the + 1; the stored value is the shown value divided by
    // 10.
    d.PreSendDelay = qint16(ComboIndexOrZero(Combo1[9]) + 1);
    d.ResetTime = qint16(ComboIndexOrZero(Combo1[10]));
    d.PostSendDelay = qint16(ComboIndexOrZero(Combo1[11]) + 1);
    // Anything other than the first item stores the number shown, for example "5" stores 5.
    d.PauseTime = qint16(ComboIndexOrZero(Combo1[12]) == 0 ? 0 : Combo1[12]->currentText().toInt());
    d.SideTone = Check1->isChecked() ? 1 : 0;

    // Each code is stored from the text currently shown, with its displayed length.
    StoreCode(d.PttIdBegin, Text2[16]->text());
    StoreCode(d.PttIdEnd, Text2[17]->text());
    StoreCode(d.KillCode, Text2[18]->text());
    StoreCode(d.StunCode, Text2[19]->text());
    for (int i = 0; i < 16; ++i)
        StoreCode(d.Codes[size_t(i)], Text2[size_t(i)]->text());
}

void FrmDTMF::CommandCancel_Click()
{
    reject();
}

void FrmDTMF::done(int result)
{
    // Closing in any way while a save is pending drops it.
    OKTimer->stop();
    // Both accept and reject end here, so Cancel or closing the window during the 50 ms wait drops
    // the save. OKTimer_Timer stops the timer before it accepts.
    QDialog::done(result);
}

void FrmDTMF::CommandSpecial_Click()
{
    if (CurDTMFEditID > 17)
        return;  // the kill and stun codes take no special call
    // This is modal. The special dialog writes into Text2[CurDTMFEditID], which is M1 if no code
    // box has had the focus since loading.
    FrmDTMFSpecial special(this);
    special.exec();
}
