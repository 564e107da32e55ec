/*
 * Edits the scan settings in thirteen lists, Combo1(0) to Combo1(12), on copy_, a copy of
 * RadioData.Signalling.Scan. The lists are filled and laid out before their change signals are
 * connected. ShowScanRecord then selects the record's values, and the changes this raises reach
 * Combo1_Click, which can rewrite RevertChannel in copy_. The scan mode and the priority mode
 * decide through ApplyScanEnableRules and InitRevertList which lists are enabled. They also decide
 * which items of the hidden master list Combo2 the revert list offers. RevertChannel is stored as
 * an index into Combo2.
 */
#include "dialogs/frmscan.h"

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
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Caption key of Label1(i).
constexpr int kLabelKey[13] = {2402, 2403, 2404, 2420, 2405, 2421, 2406,
                               2407, 2408, 2409, 2410, 2422, 2423};

// The priority-channel lists: first those of priority channel 1, then 2.
constexpr int kPriority1Lists[3] = {2, 3, 11};
// Index i of both arrays serves group i + 1. Lists 2, 3 and 11 hold priority channel 1 of groups 1
// to 3, and lists 4, 5 and 12 hold priority channel 2.
constexpr int kPriority2Lists[3] = {4, 5, 12};

// The lists top to bottom, as the user meets them.
constexpr int kRowOrder[13] = {0, 1, 2, 3, 11, 4, 5, 12, 6, 7, 8, 9, 10};

// Master revert items each priority mode offers.
const QList<int> kRevertItems[4] = {
    {0, 1, 4, 5}, {0, 1, 2, 4, 5, 6}, {0, 1, 3, 4, 5, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};

// Design sizes in twips.
constexpr int kMargin = 240;
constexpr int kComboLeft = 3000;
constexpr int kComboWidth = 3000;
constexpr int kRowHeight = 400;

// Texts for k / 10 with one decimal, for k from first to last. Tenths(5, 50) gives "0.5" to "5.0",
// 46 items, so list index i stands for i + first tenths.
QStringList Tenths(int first, int last)
{
    QStringList items;
    for (int k = first; k <= last; ++k)
        items << QString::number(k / 10.0, 'f', 1);
    return items;
}

}  // namespace

FrmScan::FrmScan(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmScan"));
    SetTextKeys(this, 2400);
    // Creating the rows in kRowOrder makes the tab order follow the screen, with lists 11 and 12
    // coming after 3 and 5.
    for (int i : kRowOrder) {
        Label1[size_t(i)] = Named(new QLabel(this), Indexed("Label1", i));
        SetTextKeys(Label1[size_t(i)], kLabelKey[i]);
        Combo1[size_t(i)] = Named(new QComboBox(this), Indexed("Combo1", i));
    }
    Combo2 = Named(new QComboBox(this), QStringLiteral("Combo2"));
    // Combo2 only supplies revert texts and their indexes.
    Combo2->hide();
    Check1 = Named(new QCheckBox(this), QStringLiteral("Check1"));
    SetTextKeys(Check1, 2413);
    // The entry-tone box stays hidden but is still placed, enabled by the rules and stored by OK.
    Check1->hide();
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    // The tab order is the order of creation: the lists top to bottom, then
    // OK and Cancel.

    // Form_Load
    SetScanCaptions();
    FillScanLists();
    ArrangeControls();
    // Connecting after filling keeps FillScanLists away from Combo1_Click. The selections
    // ShowScanRecord makes do reach it.
    for (int i = 0; i < 13; ++i)
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    // copy_ must be set before ShowScanRecord, because Combo1_Click reads and writes its
    // RevertChannel.
    copy_ = RadioData.Signalling.Scan;
    ShowScanRecord();
    NoDefaultButtons(this);
}

void FrmScan::SetScanCaptions()
{
    ApplyLanguageToForm(this);
    SetDialogButtonCaptions(this);
}

// Lays the lists out once they are filled: the column is as wide as the
// longest item of the lists of language texts needs (the numbers and times
// of the others are short). The master revert list stands for the revert
// list, which is rebuilt as the priority mode changes.
void FrmScan::ArrangeControls()
{
    QList<LabelledRow> rows;
    for (int i : kRowOrder)
        rows.append({Label1[size_t(i)], Combo1[size_t(i)]});
    const int width = ListWidthTwips({Combo1[0], Combo1[1], Combo2}, kComboWidth);
    const QRect column = LayOutLabelledColumn(rows, kComboLeft, kMargin, width, kRowHeight, kMargin);
    const int y = column.bottom() + 1 + TwipsToPixels(120);
    const int bh = PlaceOkCancel(CommandOK, CommandCancel, column.right() + 1, y);
    Check1->setGeometry(TwipsToPixels(kMargin), y, Check1->sizeHint().width(), bh);
    // The dialog reaches one margin past the column's right edge and one margin below the buttons.
    setFixedSize(column.right() + 1 + TwipsToPixels(kMargin), y + bh + TwipsToPixels(kMargin));
}

void FrmScan::FillScanLists()
{
    FillComboItemsQuietly(Combo1[0], {GetLangText(2430), GetLangText(2431)});
    const QString priority = GetLangText(2403);
    FillComboItemsQuietly(Combo1[1], {GetLangText(2430), priority + QStringLiteral("1"),
                               priority + QStringLiteral("2"),
                               priority + QStringLiteral("1 + ") + priority + QStringLiteral("2")});
    // The record byte holds channel number - 1, so only channels 1 to 256 fit.
    for (int i : {2, 4, 3, 5, 11, 12}) {
        const QSignalBlocker quiet(Combo1[size_t(i)]);
        FillChannelNumberCombo(Combo1[size_t(i)], 256);
    }
    const QString plus = QStringLiteral(" + ");
    // Combo2 has no connection, so filling it unblocked raises nothing. Its eight items are the
    // master list that kRevertItems and RevertChannel index.
    FillComboItems(Combo2, {GetLangText(2432), GetLangText(2432) + plus + GetLangText(2433),
                            priority + QStringLiteral("1"), priority + QStringLiteral("2"),
                            GetLangText(2434), GetLangText(2435),
                            priority + QStringLiteral("1") + plus + GetLangText(2433),
                            priority + QStringLiteral("2") + plus + GetLangText(2433)});
    // The look-back lists hold 0.5 to 5.0. The record keeps index + 5, so "0.5" is stored as 5.
    for (int i : {7, 8})
        FillComboItemsQuietly(Combo1[size_t(i)], Tenths(5, 50));
    // The resume-delay lists hold 0.1 to 5.0, and the record keeps index + 1.
    for (int i : {9, 10})
        FillComboItemsQuietly(Combo1[size_t(i)], Tenths(1, 50));
}

void FrmScan::ApplyScanEnableRules()
{
    // Scan mode 0 disables every list but the mode list, and the entry tone. Mode 1 enables them
    // all, then disables the priority-channel lists the priority mode leaves unused. Any other
    // index, such as -1 with nothing selected, changes nothing.
    const int mode = Combo1[0]->currentIndex();
    if (mode == 0) {
        for (int i = 1; i <= 12; ++i)
            Combo1[size_t(i)]->setEnabled(false);
        Check1->setEnabled(false);
    } else if (mode == 1) {
        for (int i = 1; i <= 12; ++i)
            Combo1[size_t(i)]->setEnabled(true);
        Check1->setEnabled(true);
        const int priority = Combo1[1]->currentIndex();
        // Priority mode 0 disables both sets, mode 1 keeps only the priority 1 lists, mode 2 only
        // the priority 2 lists, and mode 3 keeps both.
        if (priority == 0 || priority == 2)
            for (int i : kPriority1Lists)
                Combo1[size_t(i)]->setEnabled(false);
        if (priority == 0 || priority == 1)
            for (int i : kPriority2Lists)
                Combo1[size_t(i)]->setEnabled(false);
    }
}

void FrmScan::InitRevertList()
{
    // Priority mode 0 offers master items 0, 1, 4 and 5. Mode 1 adds 2 and 6, mode 2 adds 3 and 7,
    // and mode 3 offers all eight. A mode outside 0 to 3 leaves the list empty.
    const int mode = Combo1[1]->currentIndex();
    QStringList items;
    if (mode >= 0 && mode < 4)
        for (int master : kRevertItems[mode])
            items << Combo2->itemText(master);
    FillComboItemsQuietly(Combo1[6], items);
    // This only enables. Disabling the lists of unused priorities, and everything under scan mode
    // 0, is left to ApplyScanEnableRules, which must run after this.
    if (mode == 1 || mode == 3)
        for (int i : kPriority1Lists)
            Combo1[size_t(i)]->setEnabled(true);
    if (mode == 2 || mode == 3)
        for (int i : kPriority2Lists)
            Combo1[size_t(i)]->setEnabled(true);
}

void FrmScan::Combo1_Click(int index)
{
    switch (index) {
    case 0:
        ApplyScanEnableRules();
        break;
    case 1: {
        // The revert list is rebuilt before the enable rules run, since InitRevertList enables
        // lists that the rules may have to disable again.
        InitRevertList();
        ApplyScanEnableRules();
        // Keep the revert choice when the new mode offers it, else the first.
        SelectComboByText(Combo1[6], ComboTextByIndex(Combo2, copy_.RevertChannel));
        // copy_ takes the choice at once, so the next mode change starts from it. With
        // RevertChannel 6 and a switch to mode 2, whose list lacks item 6, the first item is taken
        // and RevertChannel becomes 0.
        copy_.RevertChannel = quint8(ComboIndexOfText(Combo2, Combo1[6]->currentText(), 0));
        break;
    }
    case 6:
        // Kept current for case 1 to read when the priority mode next changes.
        copy_.RevertChannel = quint8(ComboIndexOfText(Combo2, Combo1[6]->currentText(), 0));
        break;
    default:
        break;
    }
}

void FrmScan::ShowScanRecord()
{
    SelectComboByIndex(Combo1[0], copy_.ScanMode);
    SelectComboByIndex(Combo1[1], copy_.PriorityMode);
    const std::pair<int, quint8> priorities[6] = {
        {2, copy_.Priority1Group1}, {4, copy_.Priority2Group1}, {3, copy_.Priority1Group2},
        {5, copy_.Priority2Group2}, {11, copy_.Priority1Group3}, {12, copy_.Priority2Group3}};
    // A channel byte holds the number - 1: byte 0 selects "1" and byte 255 selects "256".
    for (const auto& [i, field] : priorities)
        SelectComboByText(Combo1[size_t(i)], QString::number(int(field) + 1));
    // All six priority lists start disabled; InitRevertList then enables those of the priority
    // mode.
    for (int i : kPriority1Lists)
        Combo1[size_t(i)]->setEnabled(false);
    for (int i : kPriority2Lists)
        Combo1[size_t(i)]->setEnabled(false);
    InitRevertList();
    SelectComboByText(Combo1[6], ComboTextByIndex(Combo2, copy_.RevertChannel));
    // Tenths map back to list indexes: LookBackTimeA 5 selects index 0, "0.5", and RxResumeDelay 1
    // selects "0.1".
    SelectComboByIndex(Combo1[7], copy_.LookBackTimeA - 5);
    SelectComboByIndex(Combo1[8], copy_.LookBackTimeB - 5);
    SelectComboByIndex(Combo1[9], copy_.RxResumeDelay - 1);
    SelectComboByIndex(Combo1[10], copy_.TxResumeDelay - 1);
    // An entry-tone value above 1 is read as off.
    if (copy_.ScanEntryTone > 1)
        copy_.ScanEntryTone = 0;
    Check1->setChecked(copy_.ScanEntryTone == 1);
    ApplyScanEnableRules();
    // What loading corrected stays in the record, also after Cancel.
    RadioData.Signalling.Scan = copy_;
}

void FrmScan::CommandOK_Click()
{
    // OK reads every list, disabled ones too, so the values of unused priorities are stored as
    // shown.
    copy_.ScanMode = quint8(ComboIndexOrZero(Combo1[0]));
    copy_.PriorityMode = quint8(ComboIndexOrZero(Combo1[1]));
    // Text that is not a number falls back to 1, and the result is held to 1..256 before the minus
    // one, so "256" gives byte 255.
    const auto channel = [this](int i) {
        // The lists offer channels 1 to 256 only, so the byte is never cut.
        return quint8(qBound(1, int(LongOrDefault(Combo1[size_t(i)]->currentText(), 1)), 256) - 1);
    };
    copy_.Priority1Group1 = channel(2);
    copy_.Priority2Group1 = channel(4);
    copy_.Priority1Group2 = channel(3);
    copy_.Priority2Group2 = channel(5);
    copy_.Priority1Group3 = channel(11);
    copy_.Priority2Group3 = channel(12);
    // The revert text is looked up in Combo2 for its master index; text not found there gives 0.
    copy_.RevertChannel = quint8(ComboIndexOfText(Combo2, Combo1[6]->currentText(), 0));
    copy_.LookBackTimeA = quint8(Combo1[7]->currentIndex() + 5);
    copy_.LookBackTimeB = quint8(Combo1[8]->currentIndex() + 5);
    copy_.RxResumeDelay = quint8(Combo1[9]->currentIndex() + 1);
    copy_.TxResumeDelay = quint8(Combo1[10]->currentIndex() + 1);
    copy_.ScanEntryTone = Check1->isChecked() ? 1 : 0;
    RadioData.Signalling.Scan = copy_;
    accept();
}

void FrmScan::CommandCancel_Click()
{
    // RadioData keeps what ShowScanRecord wrote at load, its corrections included.
    reject();
}
