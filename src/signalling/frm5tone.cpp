/*
 * Runs the 5-tone dialog on the signalling work copy. Loading sets the font, builds and hooks the
 * controls, fills the lists and the grid, and connects the handlers; it then copies RadioData's
 * signalling record into the work copy and shows it. Show and save translate between stored values
 * and list items, often as an index with an offset. The own ID box needs at least 5 characters:
 * leaving it saves every control, updates the codes that use the own ID and shows the whole record
 * again. OK needs exactly 5 characters. It commits the open grid cell, the controls and the open
 * info code, and checks the record before copying it back.
 */
#include "signalling/frm5tone.h"

#include "data/channeltable.h"
#include "data/fivetonecode.h"
#include "data/fivetonerecord.h"
#include "data/fivetonestandards.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "platform/messageservice.h"
#include "platform/numbers.h"
#include "platform/ui/dialoglayout.h"
#include "platform/ui/textboxhook.h"
#include "signalling/focusleave.h"
#include "signalling/frmspecial.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// "30", "40" .. "100": tone lengths in ms.
QStringList ToneLengthItems()
{
    // There are eight items, so item k is a tone length of k + 3 tens of ms. For example, a length
    // of 7 is item 4, "70".
    QStringList items;
    for (int ms = 30; ms <= 100; ms += 10)
        items << QString::number(ms);
    return items;
}

// The selected item's number, or `def` when it shows none.
int ComboNumber(const QComboBox* combo, int def)
{
    bool ok = false;
    const int n = combo->currentText().toInt(&ok);
    // Text that is not a number, or a list with nothing selected, gives `def`.
    return ok ? n : def;
}

}  // namespace

FiveToneRecord& Frm5Tone::Record()
{
    // Every show and save goes through the work copy, not RadioData.
    return SignallingWorkCopy.FiveTone;
}

Frm5Tone::Frm5Tone(QWidget* parent) : QDialog(parent)
{
    // The language's font before the controls exist: they inherit it as
    // they are made, instead of every list re-laying itself out later.
    ApplyLanguageToForm(this);
    buildControls();
    // These hooks are removed again in the destructor.
    for (QLineEdit* box : {Text2, Text3, Text4[0], Text4[1]})
        HookTextBox(box);
    formLoaded_ = false;
    // Zero means no open grid cell and no open info code. formLoaded_ stays false until the record
    // is shown.
    CurTone5Row = CurTone5Col = CurInfoCodeID = 0;
    // The grid's cell editors stay hidden until a cell is opened.
    Text3->hide();
    Combo2->hide();
    Combo3->hide();
    Text6->hide();
    setCaptions();
    FillFiveToneLists();
    SetupFiveToneGrid();
    layOutControls();
    installKeyFilters();
    connectHandlers();
    // The copy must come before ShowFiveToneRecord, which reads only the work copy.
    SignallingWorkCopy = RadioData.Signalling;
    ShowFiveToneRecord();
    formLoaded_ = true;
    NoDefaultButtons(this);
}

Frm5Tone::~Frm5Tone()
{
    // No focus handling while the controls go away.
    for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Text4[0], Text4[1], Combo2, Combo3, Text6})
        w->removeEventFilter(this);
    for (QLineEdit* box : {Text2, Text3, Text4[0], Text4[1]})
        UnhookTextBox(box);
}

void Frm5Tone::setCaptions()
{
    setWindowTitle(OptionText(60052));
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    Label1[0]->setText(OptionText(60072));
    // This label takes its text from GetLangText, not from OptionText.
    Label1[1]->setText(GetLangText(3004));
    Label1[2]->setText(OptionText(60070));
    Label1[3]->setText(OptionText(60071));
    const int keys[] = {60081, 60307, 60308, 60309, 60310, 60311, 60314};
    // Labels 4 to 10 take the seven keys in order.
    for (int i = 4; i <= 10; ++i)
        Label1[size_t(i)]->setText(OptionText(keys[i - 4]));
    Check1->setText(OptionText(60312));
    Frame1[0]->setTitle(OptionText(60302));
    Frame1[1]->setTitle(OptionText(60303));
    for (QLabel* l : Label2)
        l->setText(OptionText(60079));
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setText(OptionText(60062));
    Label3->setText(OptionText(60095));
    Label4[0]->setText(OptionText(60096));
    Label4[1]->setText(OptionText(60070));
    Label4[2]->setText(OptionText(60097));
    Label4[3]->setText(OptionText(60306));
    FillComboItems(Combo1[2], {OptionText(60057), OptionText(60058), OptionText(60059)});
    FillComboItems(Combo7[0], {OptionText(60098), OptionText(60075), OptionText(60074), OptionText(60069),
                               OptionText(60093), OptionText(60082), OptionText(60099)});
    FillComboItems(Combo7[1], {OptionText(60057), OptionText(60058), OptionText(60059)});
    const int heads[] = {60053, 60062, 60079, 60061, 60080, 60305};
    for (int c = 0; c < 6; ++c)
        MSHFlexGrid1->SetTextMatrix(0, c, OptionText(heads[c]));
}

void Frm5Tone::FillFiveToneLists()
{
    // The grid's tone-length editor, the main tone length and both PTT-ID lengths share the 30 to
    // 100 items.
    const QStringList lengths = ToneLengthItems();
    for (QComboBox* c : {Combo3, Combo1[3], Combo5[0], Combo5[1]})
        FillComboItems(c, lengths);
    QStringList seconds;
    // The items are 0.0 to 25.0, so the index is TimeA in tenths.
    for (int j = 0; j <= 250; ++j)
        seconds << OneDecimalText(j / 10.0);
    FillComboItems(Combo1[5], seconds);
    // Show selects the text TimeB × 10 and save stores index + 1, so item k must read (k + 1) ×
    // 10. For example, TimeB 5 shows "50", which is item 4, and 5 is stored again.
    for (int i : {4, 6, 8})
        FillComboItems(Combo1[size_t(i)], NumberItems(10, 2550, 10));
    FillComboItems(Combo1[9], NumberItems(0, 2550, 10));
    // The first item stands for 0. Values 1 to 4 have no item, so ShowFiveToneRecord resets them
    // to 0.
    FillComboItems(Combo1[7], QStringList{GetLangText(1755)} + NumberItems(5, 75, 1));
    // After the first item, which stands for 0, come hex digits. Save parses them in base 16, so
    // "D" is stored as 13.
    FillComboItems(Combo1[10], {GetLangText(1755), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("F")});
    const QStringList standards = FiveToneStandardNames();
    for (QComboBox* c : {Combo1[1], Combo2, Combo4[0], Combo4[1]})
        FillComboItems(c, standards);
    FillComboItems(Combo6, NumberItems(1, 8, 1));
}

void Frm5Tone::SetupFiveToneGrid()
{
    FlexGrid* g = MSHFlexGrid1;
    // The number column and the type column stay fixed.
    g->Model()->SetFixedCols(2);
    g->SetRowHeightTwips(0, 500);
    const int widths[] = {400, 1200, 4300, 1600, 1800, 1050};
    for (int c = 0; c < 6; ++c)
        g->SetColWidthTwips(c, widths[c]);
    g->Model()->BeginBatch();
    for (int c = 0; c < 6; ++c)
        g->Model()->SetCellForeColor(0, c, QColor(0, 0, 155));
    for (int r = 1; r < g->Rows(); ++r) {
        g->SetTextMatrix(r, 0, QString::number(r - 1));
        g->Model()->SetCellForeColor(r, 0, QColor(0, 0, 255));
    }
    g->Model()->EndBatch();
}

// ------------------------------------------------------------ show and save

void Frm5Tone::ShowFiveToneRecord()
{
    FiveToneRecord& f = Record();
    Text2->setText(TrimFixedString(f.OwnId));
    SelectComboQuietly(Combo1[1], f.Standard);
    // The handler is run explicitly after each selection in loading.
    Combo1_Click(1);
    SelectComboQuietly(Combo1[2], f.DecodeResponse);
    // A tone length of 0 becomes 7 in the work copy itself.
    if (f.ToneLength == 0)
        f.ToneLength = 7;
    // A tone length without an item shows the usual 70 ms.
    const int toneMs = f.ToneLength >= 3 && f.ToneLength <= 10 ? f.ToneLength * 10 : 70;
    SelectComboByText(Combo1[3], QString::number(toneMs));
    SelectComboByText(Combo1[4], QString::number(f.TimeB * 10));
    SelectComboByText(Combo1[5], OneDecimalText(f.TimeA / 10.0));
    SelectComboByText(Combo1[6], QString::number(f.TimeC * 10));
    // Only values above 4 have an item. Lower ones are set to 0 and show the first item.
    if (f.ValueD > 4) {
        SelectComboByText(Combo1[7], QString::number(f.ValueD));
    } else {
        f.ValueD = 0;
        SelectComboQuietly(Combo1[7], 0);
    }
    SelectComboByText(Combo1[8], QString::number(f.FirstDigitDelay * 10));
    SelectComboByText(Combo1[9], QString::number(f.PauseTime * 10));
    // 0 shows the first item; others show uppercase hex, so 11 is "B".
    const QString pause = f.PauseDigit == 0 ? GetLangText(1755) : QString::number(f.PauseDigit, 16).toUpper();
    SelectComboQuietly(Combo1[10], Combo1[10]->findText(pause));
    Combo1_Click(10);
    Check1->setChecked(f.SideTone == 1);
    SelectComboQuietly(Combo6, 0);
    Combo6_Click();
    MSHFlexGrid1->Model()->BeginBatch();
    // These two texts are looked up once for all rows.
    const QString dataCallType = OptionText(60073);
    const QString dataCallLabel = OptionText(60084);
    for (int r = 1; r <= FiveToneRecord::EntryCount; ++r)
        showCallListRow(r, dataCallType, dataCallLabel);
    MSHFlexGrid1->Model()->EndBatch();
    showPttIdEntry(0, f.PttIdBegin);
    showPttIdEntry(1, f.PttIdEnd);
}

void Frm5Tone::showCallListRow(int r, const QString& dataCallType, const QString& dataCallLabel)
{
    FiveToneEntry& e = Record().Entries[size_t(r - 1)];
    FlexGrid* g = MSHFlexGrid1;
    // The entry is clamped in the work copy before it is shown.
    ClampCallListEntry(e);
    // An empty entry shows no type or code, standard item 0 and 70 ms.
    if (e.EmptyFlag != 0) {
        g->SetTextMatrix(r, 1, QString());
        g->SetTextMatrix(r, 2, QString());
        g->SetTextMatrix(r, 3, ComboTextByIndex(Combo2, 0));
        g->SetTextMatrix(r, 4, QStringLiteral("70"));
        g->SetTextMatrix(r, 5, QString());
        return;
    }
    const CallListRowText row = CallListRow(e, Text2->text(), dataCallLabel);
    // Kinds 0 and 1 show no type text, 2 shows "PTTID" and 3 shows "ANI".
    static const QString kinds[] = {QString(), QString(), QStringLiteral("PTTID"), QStringLiteral("ANI")};
    // A row that is no longer special loses its old type too, so its code
    // can be edited again.
    g->SetTextMatrix(r, 1, row.kind == CallListRowText::DataCall ? dataCallType : kinds[row.kind]);
    g->SetTextMatrix(r, 2, row.code);
    g->SetTextMatrix(r, 3, ComboTextByIndex(Combo2, e.Standard));
    // The length is stored in tens of ms, so 7 shows "70".
    g->SetTextMatrix(r, 4, QString::number(e.ToneLength * 10));
    g->SetTextMatrix(r, 5, TrimFixedString(e.Name));
}

void Frm5Tone::showPttIdEntry(int i, FiveToneEntry& e)
{
    ClampPttIdEntry(e);
    // The code shown is cut to its stored length.
    Text4[size_t(i)]->setText(CodeToLength(e.Code.text().trimmed(), e.CodeLength));
    SelectComboQuietly(Combo4[size_t(i)], e.Standard);
    Combo4_Click(i);
    // Lengths 3 to 10 are items 0 to 7; any other shows "70".
    if (e.ToneLength >= 3 && e.ToneLength <= 10)
        SelectComboQuietly(Combo5[size_t(i)], e.ToneLength - 3);
    else
        SelectComboByText(Combo5[size_t(i)], QStringLiteral("70"));
}

void Frm5Tone::SaveFiveToneControls()
{
    FiveToneRecord& f = Record();
    const QString own = Text2->text();
    f.OwnId = own;
    // The stored length follows the box's text, whatever its size.
    f.OwnIdLength = quint8(own.size());
    f.Standard = quint8(ComboIndexOrZero(Combo1[1]));
    f.DecodeResponse = quint8(ComboIndexOrZero(Combo1[2]));
    // A list without a number gives 70 ms, which is stored as 7.
    f.ToneLength = quint8(ComboNumber(Combo1[3], 70) / 10);
    f.TimeB = quint8(ComboIndexOrZero(Combo1[4]) + 1);
    f.TimeA = quint8(ComboIndexOrZero(Combo1[5]));
    f.TimeC = quint8(ComboIndexOrZero(Combo1[6]) + 1);
    // The first item, or no selection, stores 0.
    f.ValueD = quint8(Combo1[7]->currentIndex() <= 0 ? 0 : ComboNumber(Combo1[7], 0));
    f.FirstDigitDelay = qint16(ComboIndexOrZero(Combo1[8]) + 1);
    // The letter items are parsed as hex.
    f.PauseDigit = qint16(Combo1[10]->currentIndex() <= 0 ? 0 : Combo1[10]->currentText().toInt(nullptr, 16));
    f.PauseTime = qint16(ComboIndexOrZero(Combo1[9]));
    f.SideTone = Check1->isChecked() ? 1 : 0;
    FiveToneEntry* ptt[] = {&f.PttIdBegin, &f.PttIdEnd};
    for (int i = 0; i < 2; ++i) {
        const QString code = EncodeRepeatDigits(Text4[size_t(i)]->text(), own);
        ptt[i]->Code = code;
        // The stored length is capped at 40, while the code keeps all of its text.
        ptt[i]->CodeLength = quint8(qMin(code.size(), 40));
        ptt[i]->Standard = quint8(ComboIndexOrZero(Combo4[size_t(i)]));
        ptt[i]->ToneLength = quint8(ComboIndexOrZero(Combo5[size_t(i)]) + 3);
    }
    // The previous own ID lets call-list codes written with it be matched to the new one.
    NormalizeCallListCodes(f, own, prevOwnId_);
}

// ------------------------------------------------------------ own ID and PTT-ID boxes

void Frm5Tone::Text2_LostFocus()
{
    // With fewer than 5 characters nothing is saved and the focus goes back to the box.
    if (Text2->text().size() < 5) {
        ShowMessage(MsgText(QStringLiteral("900C")));
        Text2->setFocus();
        return;
    }
    FiveToneRecord& f = Record();
    // The old ID is taken from the record before it is overwritten.
    prevOwnId_ = TrimFixedString(f.OwnId);
    f.OwnId = Text2->text();
    closeCodeEditor();
    SaveFiveToneControls();
    RefreshOwnIdCodes(f, Text2->text(), prevOwnId_);
    // Every control and grid row is shown again from the updated record.
    ShowFiveToneRecord();
}

void Frm5Tone::Text4_LostFocus(int index)
{
    QLineEdit* box = Text4[size_t(index)];
    box->setText(EncodeRepeatDigits(box->text(), Text2->text()));
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving for another window or a menu is not leaving the box.
        const bool left = FocusMovedToAnotherControl(event);
        if (watched == Text2 && left && Text2->text().size() >= 5) {
            // Saved at once, before the control that takes the focus acts
            // (a click on the grid opens its editor on the new record).
            Text2_LostFocus();
        } else if (watched == Text2 && left && !ownIdCheckPending_) {
            // The complaint waits until the focus has settled: leaving for
            // Cancel needs no complaint and OK makes its own.
            ownIdCheckPending_ = true;
            // The pending flag keeps one focus-out from queuing a second check before the first
            // has run.
            QMetaObject::invokeMethod(this, [this] {
                ownIdCheckPending_ = false;
                const QWidget* now = QApplication::focusWidget();
                if (now == CommandCancel || now == CommandOK || now == Text2 || !isVisible()
                    || Text2->text().size() >= 5)
                    return;
                Text2_LostFocus();
            }, Qt::QueuedConnection);
        } else if (watched == Text4[0] || watched == Text4[1]) {
            Text4_LostFocus(watched == Text4[0] ? 0 : 1);
        }
        // Returning false lets the box handle its own focus-out as well.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is used up only when the grid's editor handled it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && gridEditorKey(watched))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------ OK and Cancel

void Frm5Tone::CommandOK_Click()
{
    // OK needs exactly 5 characters, while leaving the box accepts 5 or more.
    if (Text2->text().size() != 5) {
        ShowMessage(MsgText(QStringLiteral("900C")));
        Text2->setFocus();
        return;
    }
    // The open cell is committed before the controls are saved.
    CommitGridCell(CurTone5Row, CurTone5Col);
    SaveFiveToneControls();
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    // If the check fails, the dialog stays open; the work copy keeps what was saved, and RadioData
    // is left as it is.
    if (!IsInfoKillStunWakenOK())
        return;
    RadioData.Signalling = SignallingWorkCopy;
    // Both repairs run after RadioData holds the new record.
    RepairChannelToneRefs();
    RepairAlertToneRef();
    accept();
}

void Frm5Tone::CommandCancel_Click()
{
    reject();
}

// ------------------------------------------------------------ special calls

void Frm5Tone::Command1_Click()
{
    // Only this button closes the code editor before its dialog opens.
    closeCodeEditor();
    openSpecial(0);
}

void Frm5Tone::Command2_Click()
{
    openSpecial(1);
}

void Frm5Tone::Command3_Click()
{
    openSpecial(2);
}

void Frm5Tone::openSpecial(int mode)
{
    // The dialog is modal and lives on the stack, so it is gone when exec returns.
    FrmSpecial dialog(this, mode);
    dialog.exec();
}
