// The 5-tone dialog's standard selectors with their info box, and the eight
// info codes.

#include "signalling/frm5tone.h"

#include "data/fivetonerecord.h"
#include "data/fivetonestandards.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "platform/messageservice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The default tone length of a standard's name in ms; 0 for no standard.
int DefaultToneLengthMs(const QString& name)
{
    // FiveToneStandardIndex gives a negative index for text that names no standard, such as an
    // empty list, and the result is then 0. Callers read 0 as "leave the tone length alone".
    const int index = FiveToneStandardIndex(name);
    return index < 0 ? 0 : FiveToneStandards()[size_t(index)].defaultToneLengthMs;
}

}  // namespace

void Frm5Tone::ShowStandardInfo(const QString& name)
{
    const StandardInfoLabels labels{OptionText(60085), OptionText(60086), OptionText(60087), OptionText(60088)};
    // infoText_ keeps the CR LF line endings that InfoText() hands out. Only the copy `shown` is
    // converted to plain LF for the box.
    infoText_ = StandardInfoText(name, labels);
    QString shown = infoText_;
    Text1->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void Frm5Tone::Combo1_Click(int index)
{
    // Only two settings lists react. List 1 is the standard: it shows that standard's info and
    // picks its default length in list 3. List 10 enables list 9 unless list 10 is at its first
    // item.
    if (index == 1) {
        const QString name = Combo1[1]->currentText();
        ShowStandardInfo(name);
        if (const int ms = DefaultToneLengthMs(name))
            SelectComboByText(Combo1[3], QString::number(ms));
    } else if (index == 10) {
        Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
    }
}

void Frm5Tone::Combo2_Click()
{
    // With no open in-cell editor (CurTone5Row 0) there is no entry to write into.
    if (CurTone5Row < 1 || CurTone5Row > FiveToneRecord::EntryCount)
        return;
    const QString name = Combo2->currentText();
    ShowStandardInfo(name);
    if (const int ms = DefaultToneLengthMs(name)) {
        // Tone lengths are stored in tens of ms while the cell shows ms, so a 70 ms default is
        // stored as 7.
        Record().Entries[size_t(CurTone5Row - 1)].ToneLength = quint8(ms / 10);
        MSHFlexGrid1->SetTextMatrix(CurTone5Row, 4, QString::number(ms));
    }
}

void Frm5Tone::Combo4_Click(int index)
{
    // index 0 is the PTT-ID begin frame and 1 the end frame; each standard list sets only its own
    // length list.
    const QString name = Combo4[size_t(index)]->currentText();
    if (const int ms = DefaultToneLengthMs(name))
        SelectComboByText(Combo5[size_t(index)], QString::number(ms));
    ShowStandardInfo(name);
}

// ------------------------------------------------------------ info codes

void Frm5Tone::SaveInfoCode(int id)
{
    // id 0, which comes before the first info code is chosen, and any id past 8 save nothing.
    if (id < 1 || id > 8)
        return;
    InfoCodeRecord& info = Record().InfoCodes[size_t(id - 1)];
    info.DecodeFunction = quint8(ComboIndexOrZero(Combo7[0]));
    info.DecodeResponse = quint8(ComboIndexOrZero(Combo7[1]));
    info.Code = Text5->text();
    // Only the length is capped at 12, the same limit the key filter puts on Text5.
    info.CodeLength = quint8(qMin(Text5->text().size(), 12));
    info.Name = TrimFixedString(Text7->text());
}

void Frm5Tone::ShowInfoCode()
{
    // An empty Combo6 (index -1) gives k 0 and shows nothing.
    const int k = Combo6->currentIndex() + 1;
    if (k < 1 || k > 8)
        return;
    const InfoCodeRecord& info = Record().InfoCodes[size_t(k - 1)];
    // A function or response without an item shows the list's first one.
    SelectComboQuietly(Combo7[0], info.DecodeFunction);
    // Called directly because the quiet selection raises no signal. The response list must be
    // refilled and enabled for the function before the stored response is chosen.
    Combo7_Click(0);
    SelectComboQuietly(Combo7[1], info.DecodeResponse);
    Text5->setText(InfoCodeText(info));
    const int f = Combo7[0]->currentIndex();
    Text7->setText(f >= 1 && f <= 5 ? TrimFixedString(info.Name) : QString());
}

void Frm5Tone::Combo6_Click()
{
    // Writes the controls back into the code shown until now before switching. On the first choice
    // nothing is saved.
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = Combo6->currentIndex() + 1;
    Frame3->setTitle(GetLangText(3005) + Combo6->currentText());
    ShowInfoCode();
}

void Frm5Tone::Combo7_Click(int index)
{
    // Only the function list reshapes the response list; picking a response changes nothing else.
    if (index != 0)
        return;
    const int f = Combo7[0]->currentIndex();
    QComboBox* response = Combo7[1];
    const QStringList three{OptionText(60057), OptionText(60058), OptionText(60059)};
    const int kept = response->currentIndex();
    FillComboItems(response, three);
    // Keeps the previous response across the refill and falls back to the first item if that index
    // no longer exists.
    if (kept >= 0)
        response->setCurrentIndex(kept < response->count() ? kept : 0);
    // Functions 2 and 6 fix the first response, 1 offers only the first two, and 3 to 5 fix the
    // third. Any other function keeps all three open.
    if (f == 2 || f == 6) {
        response->setCurrentIndex(0);
        response->setEnabled(false);
    } else if (f == 1) {
        response->setEnabled(true);
        FillComboItems(response, three.mid(0, 2));
        response->setCurrentIndex(0);
    } else if (f >= 3 && f <= 5) {
        response->setCurrentIndex(2);
        response->setEnabled(false);
    } else {
        response->setEnabled(true);
    }
    // Every function except 0 and 6 has a name; for those two the name box is emptied.
    const bool named = f != 0 && f != 6;
    Text7->setEnabled(named);
    if (!named)
        Text7->clear();
}

bool Frm5Tone::IsInfoKillStunWakenOK()
{
    const InfoCodeCheck check = CheckInfoCodes(Record());
    // Both messages can appear in one check.
    if (check.killOrStunWithoutWaken)
        ShowMessage(OptionText(60300));
    if (check.codeUsedTwice)
        ShowMessage(OptionText(60301));
    return check.ok();
}
