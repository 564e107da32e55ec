/*
 * Edits the alert settings of RadioData.Signalling.Alert through a working copy. The constructor
 * creates the controls in tab order, gives them text numbers, captions and positions, fills the
 * lists, connects the signals, then loads the stored record into copy_ and shows it. OK reads
 * every list back into copy_ and writes it to RadioData; Cancel leaves the stored record as it
 * was. Most fields are list positions: time lists store index plus 1, and the ID code's form
 * depends on the ID type list.
 */
#include "dialogs/frmalert.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/ui/dialoglayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The lists top to bottom; Combo1(7), the channel group number, is never
// shown and has no place.
constexpr int kRowOrder[9] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

// Design sizes in twips.
constexpr int kMargin = 240;
// The design left of the lists; LayOutLabelledColumn may push it right for long captions.
constexpr int kComboLeft = 2800;
constexpr int kComboWidth = 2400;
constexpr int kRowHeight = 400;

// The channel numbers up to 199 in use, each once, in ascending order; the
// VFO is never among them.
QStringList EmergencyChannels()
{
    std::vector<int> numbers;
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        // Each number is kept once: channel numbers 5, 3, 5 and 250 give "3" and "5".
        const int n = ChannelTable[size_t(i)].ChannelNo;
        if (n <= 199 && std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    return items;
}

}  // namespace

FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAlert"));
    SetTextKeys(this, 2600);
    for (int i = 0; i < 10; ++i) {
        Label1[size_t(i)] = Named(new QLabel(this), Indexed("Label1", i));
        // Label1 element i gets text 2602 + i, so Label1(9) gets 2611.
        SetTextKeys(Label1[size_t(i)], 2602 + i);
        Combo1[size_t(i)] = Named(new QComboBox(this), Indexed("Combo1", i));
    }
    // Combo1(7) and its label exist, so elements 0 to 9 can all be indexed, but they stay hidden.
    Combo1[7]->hide();
    Label1[7]->hide();
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    SetTextKeys(Frame1, 2612);
    Check1 = Named(new QCheckBox(Frame1), QStringLiteral("Check1"));
    SetTextKeys(Check1, 2613);
    for (int k = 0; k < 2; ++k) {
        Label2[size_t(k)] = Named(new QLabel(Frame1), Indexed("Label2", k));
        SetTextKeys(Label2[size_t(k)], 2614 + k);
        Combo2[size_t(k)] = Named(new QComboBox(Frame1), Indexed("Combo2", k));
    }
    // The frame is hidden, yet its lists are still filled, shown and saved.
    Frame1->hide();
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    // The tab order is the order of creation: the lists top to bottom, then
    // OK and Cancel.

    // Form_Load
    SetAlertCaptions();
    // The lists are filled before the signals are connected, so filling calls no Combo1_Click.
    FillAlertLists();
    for (int i = 0; i < 10; ++i)
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    // The lists show and edit this copy; RadioData changes only on OK.
    copy_ = RadioData.Signalling.Alert;
    ShowAlertRecord();
    NoDefaultButtons(this);
}

void FrmAlert::SetAlertCaptions()
{
    ApplyLanguageToForm(this);
    SetDialogButtonCaptions(this);
    ArrangeControls();
}

void FrmAlert::ArrangeControls()
{
    QList<LabelledRow> rows;
    for (int i : kRowOrder)
        rows.append({Label1[size_t(i)], Combo1[size_t(i)]});
    const QRect column = LayOutLabelledColumn(rows, kComboLeft, kMargin, kComboWidth, kRowHeight, kMargin);
    // The hidden group number list shares the emergency channel's row.
    Combo1[7]->setGeometry(Combo1[8]->geometry());
    PlaceLabelBefore(Label1[7], Combo1[7]);
    // y is the first pixel row below the lists' column.
    int y = column.bottom() + 1;

    // The lone-worker frame, laid out although it is never shown.
    Check1->setGeometry(TwipsToPixels(kMargin), TwipsToPixels(360), Check1->sizeHint().width(),
                        Check1->sizeHint().height());
    // Check1 stands 360 twips down the frame and the two rows follow one row lower, at 760 twips.
    const QRect lone = LayOutLabelledColumn({{Label2[0], Combo2[0]}, {Label2[1], Combo2[1]}}, 2000,
                                            360 + kRowHeight, 1200, kRowHeight, kMargin);
    Frame1->setGeometry(TwipsToPixels(kMargin), y, lone.right() + 1 + TwipsToPixels(kMargin),
                        lone.bottom() + 1 + TwipsToPixels(kMargin));

    // y does not advance past the hidden frame, so the buttons stand 120 twips below the lists.
    y += TwipsToPixels(120);
    // Cancel ends at the lists' right edge.
    const int bh = PlaceOkCancel(CommandOK, CommandCancel, column.right() + 1, y);
    setFixedSize(column.right() + 1 + TwipsToPixels(kMargin), y + bh + TwipsToPixels(kMargin));
}

void FrmAlert::FillAlertLists()
{
    const auto fill = FillComboItemsQuietly;
    // Position 0 of the alarm type is the one Combo1_Click treats as enabling only the alarm time.
    fill(Combo1[0], {GetLangText(2630), GetLangText(2631), GetLangText(2632), GetLangText(2633)});
    // Positions 0, 1 and 2 choose the branches of FillIdCodeList.
    fill(Combo1[1], {GetLangText(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")});
    // Position 0 is "1", so the stored seconds are the index plus 1.
    const QStringList seconds = NumberItems(1, 255);
    for (int i : {3, 4, 5})
        fill(Combo1[size_t(i)], seconds);
    fill(Combo1[6], {GetLangText(2634), GetLangText(2635)});
    fill(Combo1[8], EmergencyChannels());
    // Position 0 is text 2636 and then 1 to 255, so the stored period equals the index: period 3
    // is "3" at index 3.
    fill(Combo1[9], QStringList{GetLangText(2636)} + NumberItems(1, 255));
    fill(Combo2[0], NumberItems(1, 254));
    fill(Combo2[1], NumberItems(5, 255));
}

void FrmAlert::FillIdCodeList()
{
    QStringList items;
    QString stored;
    const SignallingRecord& s = RadioData.Signalling;
    switch (Combo1[1]->currentIndex()) {
    case 1:
        for (int i = 0; i < 16; ++i)
            if (s.Dtmf.Codes[size_t(i)].Length > 0)
                items << QStringLiteral("M%1").arg(i + 1);
        // The stored code counts from 0: code 4 is "M5".
        stored = QStringLiteral("M%1").arg(int(copy_.AlarmIdCode) + 1);
        break;
    case 2:
        items = FiveToneEntriesInUse();
        if (items.isEmpty())
            items << QStringLiteral("0");
        stored = QString::number(copy_.AlarmIdCode);
        break;
    // ID type 0, or no selection, empties the code list.
    default:
        break;
    }
    FillComboItemsQuietly(Combo1[2], items);
    SelectComboByText(Combo1[2], stored);
}

void FrmAlert::Combo1_Click(int index)
{
    switch (index) {
    case 0: {
        // Alarm type 0 enables only the alarm time; the other types enable the ID type, ID code,
        // TX and RX times.
        const bool timeOnly = Combo1[0]->currentIndex() == 0;
        Combo1[3]->setEnabled(timeOnly);
        for (int i : {1, 2, 4, 5})
            Combo1[size_t(i)]->setEnabled(!timeOnly);
        break;
    }
    case 1:
        FillIdCodeList();
        break;
    case 6: {
        const int select = Combo1[6]->currentIndex();
        // Only positions 0 and 1 change the state; no selection (-1) leaves it as it is.
        if (select == 0 || select == 1) {
            Combo1[7]->setEnabled(select == 0);
            Combo1[8]->setEnabled(select == 0);
        }
        break;
    }
    default:
        break;
    }
}

void FrmAlert::Check1_Click()
{
    Combo2[0]->setEnabled(Check1->isChecked());
    Combo2[1]->setEnabled(Check1->isChecked());
}

void FrmAlert::ShowAlertRecord()
{
    SelectComboByIndex(Combo1[0], copy_.AlarmType);
    // Selecting the type rebuilds the ID code list; an unchanged selection
    // does not, so the list is built here in every case.
    SelectComboQuietly(Combo1[1], copy_.AlarmIdType);
    FillIdCodeList();
    // Stored seconds 1 to 255 map to indexes 0 to 254: AlarmTime 10 selects index 9.
    SelectComboByIndex(Combo1[3], copy_.AlarmTime - 1);
    SelectComboByIndex(Combo1[4], copy_.AlarmTxTime - 1);
    SelectComboByIndex(Combo1[5], copy_.AlarmRxTime - 1);
    SelectComboByIndex(Combo1[6], copy_.AlarmChannelSelect);
    SelectComboByText(Combo1[8], QString::number(copy_.AlarmChannel));
    SelectComboByIndex(Combo1[9], copy_.AlarmPeriod);
    // A value above 1 is read as 0, so the box and the saved value agree.
    if (copy_.LoneWorkAutoDetect > 1)
        copy_.LoneWorkAutoDetect = 0;
    {
        // The signal is blocked and Check1_Click is called afterwards, so the lone-worker lists
        // follow the box even when its state does not change.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(copy_.LoneWorkAutoDetect == 1);
    }
    Check1_Click();
    SelectComboByText(Combo2[0], QString::number(copy_.PreAlertTime));
    SelectComboByText(Combo2[1], QString::number(copy_.LoneWorkTime));
}

void FrmAlert::CommandOK_Click()
{
    copy_.AlarmType = quint8(ComboIndexOrZero(Combo1[0]));
    copy_.AlarmIdType = quint8(ComboIndexOrZero(Combo1[1]));
    const QString code = Combo1[2]->currentText();
    if (copy_.AlarmIdType == 1)
        copy_.AlarmIdCode = code.isEmpty() ? 0 : quint8(LongOrDefault(code.mid(1), 1) - 1);
    else if (copy_.AlarmIdType == 2)
        copy_.AlarmIdCode = quint8(LongOrDefault(code, 0));
    else
        copy_.AlarmIdCode = 0;
    // A list without a selection gives -1 + 1 = 0 here.
    copy_.AlarmTime = quint8(Combo1[3]->currentIndex() + 1);
    copy_.AlarmTxTime = quint8(Combo1[4]->currentIndex() + 1);
    copy_.AlarmRxTime = quint8(Combo1[5]->currentIndex() + 1);
    copy_.AlarmChannelSelect = quint8(ComboIndexOrZero(Combo1[6]));
    // The channel is read by its text; with no selection it is 0.
    copy_.AlarmChannel = quint8(LongOrDefault(Combo1[8]->currentText(), 0));
    copy_.AlarmPeriod = quint8(ComboIndexOrZero(Combo1[9]));
    copy_.LoneWorkAutoDetect = Check1->isChecked() ? 1 : 0;
    copy_.PreAlertTime = quint8(LongOrDefault(Combo2[0]->currentText(), 0));
    copy_.LoneWorkTime = quint8(LongOrDefault(Combo2[1]->currentText(), 0));
    // The stored record changes only here.
    RadioData.Signalling.Alert = copy_;
    accept();
}

void FrmAlert::CommandCancel_Click()
{
    // The working copy is dropped with the dialog.
    reject();
}
