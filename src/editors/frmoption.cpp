// The function options dialog: its frames and controls at their design
// places, captions, lists and key filters. Showing the record, the rules and
// OK are in frmoption_show.cpp.
#include "editors/frmoption.h"

#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "editors/displaychars.h"
#include "platform/ui/dialoglayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <vector>

OptionRecord OptionEditRecord;

namespace {

// Sizes and places are in twips and converted to pixels by TwipsToPixels. The client area is 10560
// by 7920.
constexpr int kClientWidth = 10560;
constexpr int kClientHeight = 7920;
constexpr int kFrameWidth = 5040;
constexpr int kComboLeft = 2400;   // inside a frame
constexpr int kComboWidth = 2520;
// Row r of a frame starts at 270 + r * 360 and is 330 high, so the third row (r = 2) starts at
// 990.
constexpr int kRowTop = 270;
constexpr int kRowPitch = 360;
constexpr int kRowHeight = 330;
// Eight one-character boxes from 2400 end at 4560, inside the 5040-wide frame.
constexpr int kBoxWidth = 270;     // one message character
// Hidden controls start at 8400, below the 7920 client height.
constexpr int kHiddenTop = 8400;   // below the visible area

// One row of a frame: a combo box (its index), the message boxes (-1) or a
// check box (-100 - index).
constexpr int kMessageRow = -1;
// A row value of 0 or more is a combo index and -1 is the message row. -100 or less is a check
// box, so CheckRow(4) is -104 and maps back to check box 4.
constexpr int CheckRow(int j) { return -100 - j; }

struct FrameDesign {
    int frame;  // Frame3 index; -1 for Frame1
    int left;
    int top;
    std::vector<int> rows;
};

// The left column sits at 120 and the right at 5400. Each frame's rows are listed top to bottom.
// Combos not listed here keep the dialog as parent unless reassigned below.
const FrameDesign kFrames[] = {
    {2, 120, 90, {0, 21, 19}},
    {4, 120, 1590, {kMessageRow, 8, 27, 7}},
    {5, 120, 3450, {1, 5, 12, 11}},
    {0, 120, 5310, {24, 25, 20, 26}},
    {3, 5400, 90, {22, 3}},
    {1, 5400, 1230, {13, 14}},
    {6, 5400, 2370, {23, 4, 6, 10, 9, 2}},
    {-1, 5400, 4950, {CheckRow(4), CheckRow(3), CheckRow(6), CheckRow(5)}},
};

// For example, four rows give 270 + 1440 + 90 = 1800. The frame at 1590 then ends at 3390, just
// above the next frame at 3450.
int FrameHeight(size_t rows)
{
    return kRowTop + int(rows) * kRowPitch + 90;
}

}  // namespace

FrmOption::KeyPicker& FrmOption::keyPicker()
{
    // A function-local static shared by every FrmOption. SetKeyPicker replaces it for all later
    // uses.
    static KeyPicker picker;
    return picker;
}

void FrmOption::SetKeyPicker(KeyPicker picker)
{
    keyPicker() = std::move(picker);
}

FrmOption::FrmOption(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOption"));
    setModal(true);
    // The form's font first, so every control is created with it.
    ApplyLanguageToForm(this);
    buildControls();

    // Form_Load (not ready until the record is shown)
    SetOptionCaptions();
    FillOptionLists();
    ShowOptionRecord();
    ready_ = true;
    NoDefaultButtons(this);
}

FrmOption::~FrmOption() = default;

void FrmOption::buildControls()
{
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    for (int i = 0; i < 7; ++i)
        Frame3[size_t(i)] = Named(new QGroupBox(this), Indexed("Frame3", i));
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));

    // Each control is created in the frame that holds it.
    std::array<QWidget*, ComboCount> comboParent;
    // Every parent starts as the dialog, and the design rows then move each listed control into
    // its frame.
    comboParent.fill(this);
    std::array<QWidget*, CheckCount> checkParent;
    checkParent.fill(this);
    QWidget* messageParent = this;
    for (const FrameDesign& f : kFrames) {
        QGroupBox* frame = f.frame < 0 ? Frame1 : Frame3[size_t(f.frame)];
        for (int row : f.rows) {
            if (row == kMessageRow)
                messageParent = frame;
            else if (row <= CheckRow(0))
                checkParent[size_t(CheckRow(0) - row)] = frame;
            else
                comboParent[size_t(row)] = frame;
        }
    }
    // Combo1[18] shares Frame3[2] with Combo1[0]. The group lists 15 to 17 go into the hidden
    // Frame2.
    comboParent[18] = Frame3[2];
    for (int g = 15; g <= 17; ++g)
        comboParent[size_t(g)] = Frame2;

    for (int i = 0; i < ComboCount; ++i) {
        Combo1[size_t(i)] = Named(new QComboBox(comboParent[size_t(i)]), Indexed("Combo1", i));
        // Each label gets the same parent as its combo, so PlaceLabelBefore positions both within
        // one frame.
        Label1[size_t(i)] = Named(new QLabel(comboParent[size_t(i)]), Indexed("Label1", i));
    }
    for (int j = 0; j < CheckCount; ++j)
        Check1[size_t(j)] = Named(new QCheckBox(checkParent[size_t(j)]), Indexed("Check1", j));
    for (int i = 0; i < MessageBoxCount; ++i) {
        // The first eight message boxes go into the message row's frame, and the rest stay on the
        // dialog to be hidden below.
        Text1[size_t(i)] = Named(new QLineEdit(i < 8 ? messageParent : this), Indexed("Text1", i));
        Text1[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    Label2 = Named(new QLabel(messageParent), QStringLiteral("Label2"));
    Label3 = Named(new QLabel(this), QStringLiteral("Label3"));
    Text2 = Named(new QLineEdit(this), QStringLiteral("Text2"));
    Text3 = Named(new QLineEdit(this), QStringLiteral("Text3"));
    for (int k = 0; k < 3; ++k)
        Picture1[size_t(k)] = Named(new QToolButton(this), Indexed("Picture1", k));
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));

    // The frames and their rows.
    for (const FrameDesign& f : kFrames) {
        QGroupBox* frame = f.frame < 0 ? Frame1 : Frame3[size_t(f.frame)];
        PlaceTwips(frame, f.left, f.top, kFrameWidth, FrameHeight(f.rows.size()));
        for (size_t r = 0; r < f.rows.size(); ++r) {
            const int top = kRowTop + int(r) * kRowPitch;
            const int row = f.rows[r];
            if (row == kMessageRow) {
                for (int i = 0; i < 8; ++i)
                    PlaceTwips(Text1[size_t(i)], kComboLeft + i * kBoxWidth, top, kBoxWidth, kRowHeight);
            } else if (row <= CheckRow(0)) {
                // A check box spans the frame from 240, 4680 wide.
                PlaceTwips(Check1[size_t(CheckRow(0) - row)], 240, top, kFrameWidth - 360, kRowHeight);
            } else {
                PlaceTwips(Combo1[size_t(row)], kComboLeft, top, kComboWidth, kRowHeight);
            }
        }
    }
    // The second choice of display mode stands right of the narrowed list.
    const int subWidth = 1230;
    // On the first row, Combo1[18] starts at 2400 + 2520 - 1230 = 3690 and ends where the combo
    // column ends.
    PlaceTwips(Combo1[18], kComboLeft + kComboWidth - subWidth, kRowTop, subWidth, kRowHeight);
    Label1[18]->hide();

    // Never visible: the password, the group channels, the frequency step
    // box, the spare check boxes, list 28 and message boxes 8 to 31.
    PlaceTwips(Frame2, 120, kHiddenTop, kFrameWidth, FrameHeight(3));
    for (int g = 15; g <= 17; ++g) {
        PlaceTwips(Combo1[size_t(g)], kComboLeft, kRowTop + (g - 15) * kRowPitch, kComboWidth, kRowHeight);
        // SetOptionCaptions runs after buildControls and rewrites every Label1 text, including
        // these group labels.
        Label1[size_t(g)]->setText(QStringLiteral("Group%1").arg(g - 14));
    }
    Frame2->hide();
    PlaceTwips(Combo1[28], 5400 + kComboLeft, kHiddenTop, kComboWidth, kRowHeight);
    Combo1[28]->hide();
    Label1[28]->hide();
    // Six spare check boxes are stacked one row apart at 5400, starting 1200 below the hidden top.
    const int hiddenChecks[] = {0, 1, 2, 7, 8, 9};
    for (int n = 0; n < 6; ++n) {
        QCheckBox* box = Check1[size_t(hiddenChecks[n])];
        PlaceTwips(box, 5400, kHiddenTop + 1200 + n * kRowPitch, 2400, kRowHeight);
        box->hide();
    }
    PlaceTwips(Text2, kComboLeft, kHiddenTop + 1200, 735, kRowHeight);
    Text2->hide();
    for (int k = 0; k < 3; ++k) {
        PlaceTwips(Picture1[size_t(k)], kComboLeft + 900 + k * 480, kHiddenTop + 1200, 450, 450);
        Picture1[size_t(k)]->hide();
    }
    PlaceTwips(Text3, kComboLeft, kHiddenTop + 1800, 735, kRowHeight);
    Text3->hide();
    Label3->hide();
    for (int i = 8; i < MessageBoxCount; ++i) {
        // The hidden message boxes from 8 on form one row of single-character boxes starting at x
        // 0.
        PlaceTwips(Text1[size_t(i)], (i - 8) * kBoxWidth, kHiddenTop + 2400, kBoxWidth, kRowHeight);
        Text1[size_t(i)]->hide();
    }

    PlaceTwips(CommandOK, 3960, 7290, 1215, 375);
    PlaceTwips(CommandCancel, 5400, 7290, 1215, 375);

    // The tab order and key filters need every control to exist, so they come after all creation.
    setTabOrder();
    installKeyFilters();

    // A choice runs the click; so does picking the item already shown, which
    // stores a value that had no item of its own.
    for (int i = 0; i < ComboCount; ++i) {
        connect(Combo1[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, i] { Combo1_Click(i); });
        // A user's change to a different item emits both signals, so Combo1_Click runs twice for
        // it and must tolerate repeats.
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    for (int j = 0; j < CheckCount; ++j)
        connect(Check1[size_t(j)], &QCheckBox::toggled, this, [this, j] { Check1_Click(j); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    for (int k = 0; k < 3; ++k)
        connect(Picture1[size_t(k)], &QToolButton::clicked, this, [this, k] { Picture1_Click(k); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmOption::setTabOrder()
{
    // Tab order follows the left column's frames top to bottom, then the right column, then the
    // visible check boxes and the buttons. Hidden controls are left out.
    QList<QWidget*> order = {Combo1[0], Combo1[18], Combo1[21], Combo1[19]};
    for (int i = 0; i < 8; ++i)
        order << Text1[size_t(i)];
    for (int i : {8, 27, 7, 1, 5, 12, 11, 24, 25, 20, 26, 22, 3, 13, 14, 23, 4, 6, 10, 9, 2})
        order << Combo1[size_t(i)];
    for (int j : {4, 3, 6, 5})
        order << Check1[size_t(j)];
    order << CommandOK << CommandCancel;
    // Chaining each pair in turn fixes the whole order.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FrmOption::installKeyFilters()
{
    // Every message box, including the hidden ones, gets the display-character filter.
    for (QLineEdit* box : Text1)
        InstallKeyFilter(box, DisplayCharacterBox());

    // Text2's character set has no 9, and Text3's set adds the decimal point.
    InstallKeyFilter(Text2, CharSetFilter(QStringLiteral("012345678"), 3));
    InstallKeyFilter(Text3, CharSetFilter(QStringLiteral("0123456789."), 5));

    for (QComboBox* c : Combo1)
        InstallEnterMovesFocus(c);
    for (QCheckBox* c : Check1)
        InstallEnterMovesFocus(c);
}

void FrmOption::SetOptionCaptions()
{
    // Caption ids follow the index: labels use 5100 + i, check boxes 5200 + j and frames 5400 + k,
    // so Label1[7] gets 5107.
    setWindowTitle(GetLangText(1701));
    for (int i = 0; i < ComboCount; ++i)
        Label1[size_t(i)]->setText(GetLangText(5100 + i));
    for (int j = 0; j < CheckCount; ++j)
        Check1[size_t(j)]->setText(GetLangText(5200 + j));
    for (int k = 0; k < 7; ++k)
        Frame3[size_t(k)]->setTitle(GetLangText(5400 + k));
    Label2->setText(GetLangText(1739));
    Label3->setText(GetLangText(5250));
    Frame2->setTitle(GetLangText(5251));

    for (int i = 0; i < ComboCount; ++i)
        PlaceLabelBefore(Label1[size_t(i)], Combo1[size_t(i)]);
    PlaceLabelBefore(Label2, Text1[0]);
    PlaceLabelBefore(Label3, Text3);
    SetDialogButtonCaptions(this);
}

void FrmOption::FillOptionLists()
{
    // Filling a list is not a choice: the clicks do nothing before the
    // dialog is ready.
    const QString off = GetLangText(5303);
    FillComboItems(Combo1[0], GetLangTexts({5300, 5301, 5302}));
    FillComboItems(Combo1[18], GetLangTexts({1796, 1797}));
    FillComboItems(Combo1[1], QStringList{off} + NumberItems(1, 5));
    // Thirty-one items: off, then 1 to 30, each followed by the unit text.
    QStringList tot{off};
    for (int i = 1; i <= 30; ++i)
        tot << QStringLiteral("%1 %2").arg(i).arg(GetLangText(5306));
    FillComboItems(Combo1[2], tot);
    FillComboItems(Combo1[3], GetLangTexts({5303, 5333, 5334, 5335}));
    FillComboItems(Combo1[4], QStringList{off} + NumberItems(1, 9));
    FillComboItems(Combo1[5], NumberItems(1, 36));
    FillComboItems(Combo1[6], GetLangTexts({5309, 5310, 5311}));
    FillComboItems(Combo1[7], NumberItems(1, 30));
    FillComboItems(Combo1[8], GetLangTexts({5312, 5313, 5314}));
    FillComboItems(Combo1[9], GetLangTexts({5315, 5316, 5317, 5318}));
    FillComboItems(Combo1[10], GetLangTexts({5319, 5320}));
    FillComboItems(Combo1[11], NumberItems(1, 16));
    FillComboItems(Combo1[12], NumberItems(1, 36));
    FillComboItems(Combo1[13], GetLangTexts({5303, 5321, 5322}));
    FillComboItems(Combo1[14], GetLangTexts({5303, 5323, 5324, 5325, 5332}));
    for (int i : {15, 16, 17, 19})
        FillChannelNumberCombo(Combo1[size_t(i)]);
    // Only used FM entries numbered below 101 are listed, in table order. When none qualify, a
    // single "1" keeps the list from being empty.
    QStringList presets;
    for (const FmChannelRecord& f : RadioData.FmChannelTable)
        if (f.FmChannelUsed == 1 && f.FmChannelNo < 101)
            presets << QString::number(f.FmChannelNo);
    if (presets.isEmpty())
        presets << QStringLiteral("1");
    FillComboItems(Combo1[20], presets);
    FillComboItems(Combo1[21], GetLangTexts({5326, 5327}));
    FillComboItems(Combo1[22], GetLangTexts({5328, 5329}));
    FillComboItems(Combo1[23], {QStringLiteral("5K"), QStringLiteral("6.25K"), QStringLiteral("8.33K"),
                                QStringLiteral("10K"), QStringLiteral("12.5K"), QStringLiteral("20K"),
                                QStringLiteral("25K"), QStringLiteral("30K"), QStringLiteral("50K")});
    FillComboItems(Combo1[24], GetLangTexts({5303, 5304}));
    FillComboItems(Combo1[25], GetLangTexts({5303, 5304}));
    FillComboItems(Combo1[26], GetLangTexts({5326, 5327}));
    FillComboItems(Combo1[27], QStringList{off} + NumberItems(1, 3));
    // Combo1[28] is never shown, but it is filled like the visible lists.
    FillComboItems(Combo1[28], {QStringLiteral("Mode1"), QStringLiteral("Mode2"), QStringLiteral("Mode3"),
                                QStringLiteral("Mode4"), QStringLiteral("Mode5")});
}
