/*
 * Sets up and runs the 2-tone dialog. Loading builds the controls, sets their texts, fills the
 * lists, sizes them to their items and prepares the grid, all before the signalling record is
 * copied into the work copy and shown. The grid's cell handlers do nothing until `gridReady_` is
 * set at the end of loading. Enter and focus changes in the editors and tone boxes reach the
 * dialog through its event filter. OK saves the list settings first, then the open grid cell, and
 * only then copies the work copy back.
 */
#include "signalling/frm2tone.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/twotone.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/numbers.h"
#include "platform/ui/dialoglayout.h"
#include "signalling/focusleave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// All reads and writes go to the work copy, so nothing reaches RadioData before OK.
TwoToneRecord& Work()
{
    return SignallingWorkCopy.TwoTone;
}

// Shows item `index` of the list, or item `def` when the index lies outside
// it; the list's handlers run as for a user's choice.
void ShowItemAt(QComboBox* combo, int index, int def)
{
    SelectComboByText(combo, ComboTextAt(index, combo, def));
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm2Tone"));
    CreateControls();

    // Form_Load
    curTone2Row_ = 0;
    curTone2Col_ = 0;
    // While false, the grid's EnterCell and Click do nothing, so filling the grid cannot open an
    // editor.
    gridReady_ = false;
    Text1->hide();
    Text3->hide();
    SetCaptions();
    // The lists are filled before FitListsToItems, which measures their items; SetCaptions has
    // already filled Combo2[1].
    FillTwoToneLists();
    FitListsToItems();
    InitTwoToneGrid();
    // The copy must come before ShowTwoToneData, which reads only the work copy.
    SignallingWorkCopy = RadioData.Signalling;
    ShowTwoToneData();
    gridReady_ = true;
    NoDefaultButtons(this);
}

void Frm2Tone::CreateControls()
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(TwipsToPixels(9960), TwipsToPixels(6420));
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    PlaceTwips(SSTab1, 120, 120, 9720, 5520);
    auto* encode = new QWidget;
    auto* decode = new QWidget;
    encode->setObjectName(QStringLiteral("SSTab1_0"));
    decode->setObjectName(QStringLiteral("SSTab1_1"));
    SSTab1->addTab(encode, QString());
    SSTab1->addTab(decode, QString());

    // The encode page: five lists, the side tone, and the tone-pair table.
    for (int i = 0; i < 5; ++i) {
        // Rows are 480 twips apart from 360: list 4 stands at 2280.
        Label1[size_t(i)] = Named(new QLabel(encode), Indexed("Label1", i));
        Combo1[size_t(i)] = Named(new QComboBox(encode), Indexed("Combo1", i));
        PlaceTwips(Combo1[size_t(i)], 2880, 360 + 480 * i, 1215);
        InstallEnterMovesFocus(Combo1[size_t(i)]);
    }
    Check1 = Named(new QCheckBox(encode), QStringLiteral("Check1"));
    PlaceTwips(Check1, 1200, 2880, 3000);
    // 33 rows are the heading row plus entries 0 to 31 in rows 1 to 32. The 4 columns are the
    // entry number, then the first tone, the second tone and the name, which SaveTwoToneCell
    // writes.
    MSHFlexGrid1 = new FlexGrid(33, 4, encode);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    PlaceTwips(MSHFlexGrid1, 4440, 240, 4935, 4920);
    Text1 = Named(new QLineEdit(encode), QStringLiteral("Text1"));
    Text3 = Named(new QLineEdit(encode), QStringLiteral("Text3"));
    for (QLineEdit* e : {Text1, Text3}) {
        e->setAlignment(Qt::AlignCenter);
        e->setFrame(false);
    }
    // The tone editor takes only digits and the decimal point.
    InstallKeyFilter(Text1, CharSetFilter(QStringLiteral("0123456789."), 6));
    InstallKeyFilter(Text3, PrintableFilter(7, QStringLiteral("\\~")));
    // Enter in the in-cell editors moves the grid's cell: seen before the
    // key filter's own Enter handling.
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);

    // The decode page: the format, the decode option and tones A to D.
    for (int i = 0; i < 2; ++i) {
        Label2[size_t(i)] = Named(new QLabel(decode), Indexed("Label2", i));
        Combo2[size_t(i)] = Named(new QComboBox(decode), Indexed("Combo2", i));
        PlaceTwips(Combo2[size_t(i)], 2880, 360 + 480 * i, 1455);
        InstallEnterMovesFocus(Combo2[size_t(i)]);
    }
    for (int i = 0; i < 4; ++i) {
        Label3[size_t(i)] = Named(new QLabel(decode), Indexed("Label3", i));
        Text2[size_t(i)] = Named(new QLineEdit(decode), Indexed("Text2", i));
        PlaceTwips(Text2[size_t(i)], 2880, 1560 + 480 * i, 1455, 330);
        InstallKeyFilter(Text2[size_t(i)], CharSetFilter(QStringLiteral("0123456789."), 6));
        // Through this filter, a tone box is reformatted when the focus moves to another control
        // of the dialog.
        Text2[size_t(i)]->installEventFilter(this);
    }

    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    PlaceTwips(CommandOK, 6240, 5820, 1575, 375);
    PlaceTwips(CommandCancel, 8040, 5820, 1575, 375);

    // Only the decode-format list has a handler. A new format changes which tone boxes can be
    // edited.
    connect(Combo2[0], &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(0); });
    // EnterCell opens the editor over the new cell; Scroll commits and hides it.
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, &Frm2Tone::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &FlexGrid::CellClicked, this, &Frm2Tone::MSHFlexGrid1_Click);
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, &Frm2Tone::MSHFlexGrid1_Scroll);
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm2Tone::CommandCancel_Click);
}

void Frm2Tone::SetCaptions()
{
    ApplyLanguageToForm(this);  // the language's font
    SSTab1->setTabText(0, OptionText(60043));
    SSTab1->setTabText(1, OptionText(60044));
    for (int i = 0; i < 4; ++i)
        Label1[size_t(i)]->setText(OptionText(60045 + i));
    Label1[4]->setText(OptionText(60307));
    Check1->setText(OptionText(60312));
    Label2[0]->setText(OptionText(60049));
    Label2[1]->setText(OptionText(60050));
    setWindowTitle(OptionText(60051));
    const int heads[4] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < 4; ++c)
        MSHFlexGrid1->SetTextMatrix(0, c, OptionText(heads[c]));
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    const char letters[4] = {'A', 'B', 'C', 'D'};
    for (int i = 0; i < 4; ++i)
        Label3[size_t(i)]->setText(QLatin1Char(letters[i]) + OptionText(60056));
    // The decode option's three items are filled here, not in FillTwoToneLists.
    FillComboItems(Combo2[1], {OptionText(60057), OptionText(60058), OptionText(60059)});

    for (int i = 0; i < 5; ++i)
        PlaceLabelBefore(Label1[size_t(i)], Combo1[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        PlaceLabelBefore(Label2[size_t(i)], Combo2[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        PlaceLabelBefore(Label3[size_t(i)], Text2[size_t(i)]);
}

void Frm2Tone::FitListsToItems()
{
    // Every item shows whole (a decode response, a Chinese text); the
    // labels then stand again before their lists.
    QList<const QComboBox*> encode(Combo1.begin(), Combo1.end());
    // 1215 and 1455 are the widths the lists were given in CreateControls.
    const int encodeWidth = ListWidthTwips(encode, 1215);
    for (QComboBox* list : Combo1)
        list->resize(TwipsToPixels(encodeWidth), list->height());
    const int decodeWidth = ListWidthTwips({Combo2[0], Combo2[1]}, 1455);
    for (QComboBox* list : Combo2)
        list->resize(TwipsToPixels(decodeWidth), list->height());
    // The tone boxes take the decode lists' width, so boxes and lists line up.
    for (QLineEdit* box : Text2)
        box->resize(TwipsToPixels(decodeWidth), box->height());
}

void Frm2Tone::FillTwoToneLists()
{
    QStringList tenths;
    // Items run from 0.5 to 10.0, so item k stands for the stored value k + 5. For example, a
    // stored 12 is item 7, "1.2".
    for (int j = 5; j <= 100; ++j)
        tenths << FormatNumber(j / 10.0, QStringLiteral("#0.0"));
    for (int i = 0; i < 3; ++i)
        FillComboItems(Combo1[size_t(i)], tenths);
    QStringList hundreds;
    // The items are 0 to 2000 in steps of 100 (21 items); the stored value is the item index.
    for (int k = 0; k <= 20; ++k)
        hundreds << QString::number(k * 100);
    FillComboItems(Combo1[3], hundreds);
    QStringList reset;
    // The items are 0.0 to 25.0 (251 items), and the index is stored as is.
    for (int j = 0; j <= 250; ++j)
        reset << FormatNumber(j / 10.0, QStringLiteral("0.0"));
    FillComboItems(Combo1[4], reset);
    FillComboItems(Combo2[0], TwoToneDecodeFormats());
}

void Frm2Tone::ShowTwoToneData()
{
    const TwoToneRecord& t = Work();
    MSHFlexGrid1->Model()->BeginBatch();
    for (int r = 1; r <= 32; ++r) {
        // Grid row r shows entry r - 1.
        const TwoToneEntryCells cells = TwoToneEntryTexts(t.Entries[size_t(r - 1)]);
        MSHFlexGrid1->SetTextMatrix(r, 1, cells.first);
        MSHFlexGrid1->SetTextMatrix(r, 2, cells.second);
        MSHFlexGrid1->SetTextMatrix(r, 3, cells.name);
    }
    MSHFlexGrid1->Model()->EndBatch();

    ShowItemAt(Combo2[0], t.DecodeFormat, 0);
    ShowItemAt(Combo2[1], t.DecodeSetting1, 0);
    // Subtracting 5 undoes the offset that SaveTwoToneHeader adds. If the result falls outside the
    // list, the default is shown: item 5 ("1.0") for list 2 and item 10 ("1000") for list 3.
    ShowItemAt(Combo1[0], t.EncodeSetting0 - 5, 0);
    ShowItemAt(Combo1[1], t.EncodeSetting1 - 5, 0);
    ShowItemAt(Combo1[2], t.EncodeSetting2 - 5, 5);
    ShowItemAt(Combo1[3], t.EncodeSetting3, 10);
    ShowItemAt(Combo1[4], t.EncodeSetting4, 0);
    // A side tone above 1 is reset to 0 in the work copy, so the box shows unchecked and OK stores
    // 0.
    if (Work().SideTone > 1)
        Work().SideTone = 0;
    Check1->setChecked(Work().SideTone == 1);
    EnableFormatBoxes(t.DecodeFormat);
    // The default tones are repaired before the four boxes read them.
    RepairTwoToneDefaultTones(Work());
    for (int i = 0; i < 4; ++i)
        Text2[size_t(i)]->setText(OneDecimalText(TwoToneBoxTone(Work(), i)));
}

void Frm2Tone::EnableFormatBoxes(int format)
{
    // All boxes are disabled first; then the format enables at most two, and -1 means no box.
    for (QLineEdit* box : Text2)
        box->setEnabled(false);
    const TwoToneFormatBoxes boxes = DecodeFormatBoxes(format);
    if (boxes.first >= 0)
        Text2[size_t(boxes.first)]->setEnabled(true);
    if (boxes.second >= 0)
        Text2[size_t(boxes.second)]->setEnabled(true);
}

void Frm2Tone::Combo2_Click(int index)
{
    if (index == 0)
        EnableFormatBoxes(Combo2[0]->currentIndex());
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Ctrl+Enter and Alt+Enter are not handled here.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                           && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // The handler returns true, so the key is used up before the editor's key filter sees it.
        if (enter && watched == Text1)
            return Text1_Enter();
        if (enter && watched == Text3)
            return Text3_Enter();
    } else if (FocusMovedToAnotherControl(event)) {
        for (QLineEdit* box : Text2)
            if (watched == box)
                box->setText(ToneBoxTextOnLeave(box->text()));
    }
    return QDialog::eventFilter(watched, event);
}

void Frm2Tone::SaveTwoToneHeader()
{
    TwoToneRecord& t = Work();
    // The list indices become stored values again; the three tenth lists add back the offset of 5.
    t.DecodeSetting1 = quint8(ComboIndexOrZero(Combo2[1]));
    t.EncodeSetting3 = quint8(ComboIndexOrZero(Combo1[3]));
    t.EncodeSetting2 = quint8(ComboIndexOrZero(Combo1[2]) + 5);
    t.EncodeSetting0 = quint8(ComboIndexOrZero(Combo1[0]) + 5);
    t.EncodeSetting1 = quint8(ComboIndexOrZero(Combo1[1]) + 5);
    t.EncodeSetting4 = quint8(ComboIndexOrZero(Combo1[4]));
    t.SideTone = Check1->isChecked() ? 1 : 0;
    for (QLineEdit* box : Text2)
        box->setText(NormalizedToneText(box->text()));
    t.DecodeFormat = quint8(ComboIndexOrZero(Combo2[0]));
    const TwoToneFormatBoxes boxes = DecodeFormatBoxes(t.DecodeFormat);
    const double f1 = TextToDoubleOr(Text2[size_t(boxes.first)]->text(), 0.0);
    const double f2 = boxes.second >= 0 ? TextToDoubleOr(Text2[size_t(boxes.second)]->text(), 0.0) : 0.0;
    // When the format uses only one box, the second tone is 0.
    SetTwoToneDecodePair(t, f1, f2);
    for (int i = 0; i < 4; ++i)
        SetTwoToneBoxTone(t, i, TextToDoubleOr(Text2[size_t(i)]->text(), 0.0));
}

void Frm2Tone::CommandOK_Click()
{
    // The list settings are saved before the open cell is committed, and both go into the work
    // copy before it is copied back.
    SaveTwoToneHeader();
    SaveTwoToneCell();
    // The whole signalling record is replaced, including the parts this dialog does not edit.
    RadioData.Signalling = SignallingWorkCopy;
    // The repair runs only after RadioData holds the new table.
    RepairChannelToneRefs();
    accept();
}

void Frm2Tone::CommandCancel_Click()
{
    // The work copy is left as it is, and RadioData keeps its old record.
    reject();
}
