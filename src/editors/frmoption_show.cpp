// The function options dialog: showing the record, the live writes into the
// edit copy, the two dependency rules, the password digits and OK.
#include "editors/frmoption.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "data/ui/combohelpers.h"
#include "data/ui/twips.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// How a list shows its field and what a choice stores.
enum class Encoding {
    None,      // no field
    Index,     // the list index
    Number,    // the item's number
    PowerOff,  // "<minutes> <unit>", the off item 0
    ToneBurst, // "1750Hz"
    Channel,   // the item's number less 1
};

// Pairs a list's encoding with the edit-copy field it reads and writes through a member pointer;
// entries with a null field (lists 15 and 28) are neither shown from the record nor written back.
struct ComboField {
    Encoding encoding;
    qint16 OptionRecord::*field;
};

// Combo1(i) for i = 0..28.
const ComboField kFields[FrmOption::ComboCount] = {
    {Encoding::Index, &OptionRecord::RadioDisplayMode},
    {Encoding::Index, &OptionRecord::KeyTone},
    {Encoding::Index, &OptionRecord::TimeOutTimer},
    {Encoding::PowerOff, &OptionRecord::AutoPowerOff},
    {Encoding::Index, &OptionRecord::SquelchLevel},
    {Encoding::Number, &OptionRecord::SpeakerVolume},
    {Encoding::Index, &OptionRecord::ScanMethod},
    {Encoding::Number, &OptionRecord::Contrast},
    {Encoding::Index, &OptionRecord::DisplayColor},
    {Encoding::ToneBurst, &OptionRecord::ToneBurstFreq},
    {Encoding::Index, &OptionRecord::SquelchKeyFunction},
    {Encoding::Number, &OptionRecord::MicVolume},
    {Encoding::Number, &OptionRecord::EarphoneVolume},
    {Encoding::Index, &OptionRecord::TailEliminationFreq},
    {Encoding::Index, &OptionRecord::TailEliminationMode},
    {Encoding::None, nullptr},  // group 1 channel
    {Encoding::Channel, &OptionRecord::Group2ChannelIndex},
    {Encoding::Channel, &OptionRecord::Group3ChannelIndex},
    {Encoding::Index, &OptionRecord::DisplaySubMode},
    {Encoding::Channel, &OptionRecord::MemoryChannelIndex},
    {Encoding::Channel, &OptionRecord::FmMemoryChannelIndex},
    {Encoding::Index, &OptionRecord::VfoMemoryMode},
    {Encoding::Index, &OptionRecord::PowerOnMode},
    {Encoding::Index, &OptionRecord::FreqStep},
    {Encoding::Index, &OptionRecord::FmRadioOn},
    {Encoding::Index, &OptionRecord::FmMonitor},
    {Encoding::Index, &OptionRecord::FmVfoMemory},
    {Encoding::Index, &OptionRecord::BacklightLevel},
    {Encoding::None, nullptr},  // list 28
};

// Check1(j) fields; nullptr for the boxes tied to none.
qint16 OptionRecord::*CheckField(int j)
{
    // Only boxes 0, 3, 4, 5 and 6 are tied to fields; the other boxes still toggle, but
    // Check1_Click writes nothing for them.
    switch (j) {
    case 0: return &OptionRecord::PowerOnPasswordOn;
    case 3: return &OptionRecord::ChannelMenuLock;
    case 4: return &OptionRecord::ChannelAutoSave;
    case 5: return &OptionRecord::FunctionSetLock;
    case 6: return &OptionRecord::InitOperationLock;
    default: return nullptr;
    }
}

// Builds the item text to look for from a stored value: PowerOff 30 looks for "30", a space and
// language text 5336, ToneBurst 1750 looks for "1750Hz", and Channel 4 looks for item "5"; Index
// selects by position instead.
QString ShownText(const QComboBox* combo, Encoding e, int value)
{
    switch (e) {
    case Encoding::Index:
        return ComboTextByIndex(combo, value);
    case Encoding::Number:
        return FindComboText(combo, QString::number(value));
    case Encoding::PowerOff:
        return FindComboText(combo, QStringLiteral("%1 %2").arg(value).arg(GetLangText(5336)));
    case Encoding::ToneBurst:
        return FindComboText(combo, FormatNumber(value, QStringLiteral("0000")) + QStringLiteral("Hz"));
    case Encoding::Channel:
        return FindComboText(combo, QString::number(value + 1));
    case Encoding::None:
        break;
    }
    return QString();
}

// The inverse of ShownText, read from the current item: "1750Hz" stores 1750 from its first four
// characters and channel item "5" stores 4; the defaults passed to ValOrDefault are 1 (so Channel
// gives 0) and 1000 for ToneBurst.
qint16 StoredValue(const QComboBox* combo, Encoding e)
{
    const QString item = combo->currentText();
    switch (e) {
    case Encoding::Index:
        return qint16(ComboIndexOrZero(combo));
    case Encoding::Number:
        return qint16(ValOrDefault(item, 1));
    case Encoding::PowerOff:
        return qint16(LeadingNumber(item, 0));
    case Encoding::ToneBurst:
        return qint16(ValOrDefault(item.left(4), 1000));
    case Encoding::Channel:
        return qint16(ValOrDefault(item, 1) - 1);
    case Encoding::None:
        break;
    }
    return 0;
}

}  // namespace

void FrmOption::showCombo(int index)
{
    const ComboField& f = kFields[index];
    if (f.field)
        SelectComboByText(Combo1[size_t(index)],
                          ShownText(Combo1[size_t(index)], f.encoding, OptionEditRecord.*f.field));
}

void FrmOption::ShowOptionRecord()
{
    // Each showing starts from a fresh copy of the stored options, so edits left from a cancelled
    // showing are dropped.
    OptionEditRecord = RadioData.Signalling.Options;
    OptionRecord& o = OptionEditRecord;

    // Lists 0, 18 and 21 must show the record before rule 0 runs, because the rule reads lists 0
    // and 18, sizes list 0 from list 21 and may reset list 18.
    for (int i : {0, 18, 21})
        showCombo(i);
    ApplyOptionDependencies(0);
    for (int i = 1; i <= 14; ++i)
        showCombo(i);
    for (int i : {16, 17, 19, 20, 22, 23, 24, 25, 26, 27})
        showCombo(i);
    // Runs after lists 20, 25 and 26 are shown, so the FM rule sets their enabled state from the
    // loaded FmRadioOn item.
    ApplyOptionDependencies(24);

    for (int j : {0, 3, 4, 5, 6})
        Check1[size_t(j)]->setChecked(o.*CheckField(j) == 1);  // other values show clear and stay
    // The password controls follow the box as shown, so a stored value other than 1 leaves them
    // disabled.
    setPasswordControlsEnabled(Check1[0]->isChecked());

    Text2->setText(TrimFixedString(o.PowerOnPassword));
    ShowPasswordDigits();

    QString message = TrimFixedString(o.PowerOnMessage);
    // Padded to eight so every box gets a character: "HI" fills boxes 0 and 1 and leaves 2..7
    // empty, since a space shows as an empty box; characters past the eighth are not shown.
    if (message.size() < 8)
        message += QString(8 - message.size(), QLatin1Char(' '));
    for (int i = 0; i < 8; ++i) {
        const QChar ch = message.at(i);
        Text1[size_t(i)]->setText(ch == QLatin1Char(' ') ? QString() : QString(ch));
    }
}

void FrmOption::ApplyOptionDependencies(int index)
{
    // Only indexes 0 and 24 have rules; any other index returns without change.
    if (index == 0) {
        const int mode = Combo1[0]->currentIndex();
        const int full = Combo1[21]->width();
        // In display mode 1 list 0 shares its row with list 18, taking list 21's width less list
        // 18's and 50 twips, and list 21 is disabled; other modes restore full width and hide list
        // 18.
        if (mode == 1) {
            Combo1[0]->resize(full - Combo1[18]->width() - TwipsToPixels(50), Combo1[0]->height());
            Combo1[18]->show();
            Combo1[21]->setEnabled(false);
        } else {
            Combo1[0]->resize(full, Combo1[0]->height());
            // Back at its first item, the second choice is stored as 0 even
            // when that item is already shown over another stored value.
            if (Combo1[18]->currentIndex() == 0)
                Combo1_Click(18);
            else
                SelectComboByIndex(Combo1[18], 0);
            Combo1[18]->hide();
            Combo1[21]->setEnabled(true);
        }
    } else if (index == 24) {
        const int on = Combo1[24]->currentIndex();
        // Only FmRadioOn items 0 and 1 act: 1 enables lists 20, 25 and 26, 0 disables them, and
        // any other item leaves them as they are.
        if (on == 0 || on == 1)
            for (int i : {20, 25, 26})
                Combo1[size_t(i)]->setEnabled(on == 1);
    }
}

void FrmOption::Combo1_Click(int index)
{
    // A change of selection while ready_ is false does nothing here; loading runs the rules
    // itself.
    if (!ready_)
        return;
    const ComboField& f = kFields[index];
    if (f.field)
        OptionEditRecord.*f.field = StoredValue(Combo1[size_t(index)], f.encoding);
    ApplyOptionDependencies(index);
}

void FrmOption::Check1_Click(int index)
{
    // The box writes 1 or 0 over whatever value was stored, and box 0 also switches the password
    // controls.
    const qint16 value = Check1[size_t(index)]->isChecked() ? 1 : 0;
    if (qint16 OptionRecord::*field = CheckField(index))
        OptionEditRecord.*field = value;
    if (index == 0)
        setPasswordControlsEnabled(value >= 1);
}

void FrmOption::setPasswordControlsEnabled(bool on)
{
    Text2->setEnabled(on);
    for (QToolButton* p : Picture1)
        p->setEnabled(on);
}

void FrmOption::CommandOK_Click()
{
    // Every '8' (none) moves to the end of the password: "858" is stored as "588".
    OptionEditRecord.PowerOnPassword = PackDigitString(Text2->text(), QLatin1Char('8'));
    QString message;
    // Empty boxes become spaces and others give only their first character, so the stored message
    // always has eight characters.
    for (int i = 0; i < 8; ++i) {
        const QString t = Text1[size_t(i)]->text();
        message += t.isEmpty() ? QStringLiteral(" ") : t.left(1);
    }
    OptionEditRecord.PowerOnMessage = message;
    RadioData.Signalling.Options = OptionEditRecord;
    accept();
}

void FrmOption::CommandCancel_Click()
{
    reject();
}

// ---- the password digits

int FrmOption::PictureImage(int k) const
{
    return GetDigitAt(Text2->text(), k) + 1;
}

void FrmOption::Text2_Change()
{
    ShowPasswordDigits();
}

void FrmOption::ShowPasswordDigits()
{
    // Each picture shows its digit or "-" for none: Text2 "27" shows 2, 7 and -.
    for (int k = 0; k < 3; ++k) {
        const int d = GetDigitAt(Text2->text(), k);
        Picture1[size_t(k)]->setText(d == 8 ? QStringLiteral("-") : QString::number(d));
    }
}

void FrmOption::Picture1_Click(int index)
{
    int digit = GetDigitAt(Text2->text(), index);
    // With no picker installed the shown digit is written back unchanged.
    if (keyPicker())
        digit = keyPicker()(this, digit);
    // Picking none deletes that character, shifting later digits left: "273" with picture 0 set to
    // none becomes "73".
    Text2->setText(ReplaceDigitAt(Text2->text(), index, digit, 8));
}

int FrmOption::GetDigitAt(const QString& text, int position)
{
    QString t = text;
    // Short text is padded with '8' so unused positions read as none: "5" reads 5, 8, 8.
    if (t.size() < 3)
        t += QString(3 - t.size(), QLatin1Char('8'));
    if (position < 0 || position >= t.size())
        return 8;
    const int d = t.at(position).digitValue();
    // Only the key digits 0..8 stand for a picture; anything else is none.
    return d >= 0 && d <= 8 ? d : 8;
}

QString FrmOption::ReplaceDigitAt(const QString& text, int position, int digit, int noneDigit)
{
    QString t = text;
    // The none digit is never stored: its character is removed, and a position past the end leaves
    // the text unchanged.
    if (digit == noneDigit) {
        if (position < t.size())
            t.remove(position, 1);
        return t;
    }
    const QChar ch = QChar(QLatin1Char(char('0' + digit)));
    // A position past the end appends rather than pads, so ReplaceDigitAt("", 2, 5, 8) gives "5"
    // and the digit moves to position 0.
    if (position >= t.size())
        t += ch;
    else
        t[position] = ch;
    return t;
}

QString FrmOption::PackDigitString(const QString& text, QChar pad)
{
    QString t = TrimFixedString(text);
    const int pads = int(t.count(pad));
    t.remove(pad);
    return t + QString(pads, pad);
}
