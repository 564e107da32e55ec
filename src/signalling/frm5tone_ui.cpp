// The 5-tone dialog's controls: creation, design positions, key filters and
// the connections of their handlers.

#include "signalling/frm5tone.h"

#include "data/ui/flexgrid.h"
#include "data/ui/formbuild.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"

#include <QCheckBox>

#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Digits allowed in every hex code box: the grid's code editor, the PTT-ID codes and the info
// code.
const QString kHexDigits = QStringLiteral("0123456789ABCDEF");

}  // namespace

void Frm5Tone::buildControls()
{
    setObjectName(QStringLiteral("Frm5Tone"));
    Text2 = Named(new QLineEdit(this), QStringLiteral("Text2"));
    // Combo1 and Label1 are used at 1..10; Combo1[0] stays null, and Label1[0] labels the own ID.
    for (int i = 1; i <= 10; ++i) {
        Label1[size_t(i)] = Named(new QLabel(this), Indexed("Label1", i));
        Combo1[size_t(i)] = Named(new QComboBox(this), Indexed("Combo1", i));
    }
    Label1[0] = Named(new QLabel(this), Indexed("Label1", 0));
    Check1 = Named(new QCheckBox(this), QStringLiteral("Check1"));
    for (int i = 0; i < 2; ++i) {
        Frame1[size_t(i)] = Named(new QGroupBox(this), Indexed("Frame1", i));
        // The PTT-ID controls are children of their frame, so their positions in layOutControls
        // count from the frame's corner.
        Label2[size_t(i)] = Named(new QLabel(Frame1[size_t(i)]), Indexed("Label2", i));
        Text4[size_t(i)] = Named(new QLineEdit(Frame1[size_t(i)]), Indexed("Text4", i));
        Combo4[size_t(i)] = Named(new QComboBox(Frame1[size_t(i)]), Indexed("Combo4", i));
        Combo5[size_t(i)] = Named(new QComboBox(Frame1[size_t(i)]), Indexed("Combo5", i));
    }
    // Command2 and Command3 share one position, each inside its own frame.
    Command2 = Named(new QPushButton(Frame1[0]), QStringLiteral("Command2"));
    Command3 = Named(new QPushButton(Frame1[1]), QStringLiteral("Command3"));
    Command1 = Named(new QPushButton(this), QStringLiteral("Command1"));
    Label3 = Named(new QLabel(this), QStringLiteral("Label3"));
    Combo6 = Named(new QComboBox(this), QStringLiteral("Combo6"));
    Frame3 = Named(new QGroupBox(this), QStringLiteral("Frame3"));
    for (int i = 0; i < 4; ++i)
        Label4[size_t(i)] = Named(new QLabel(Frame3), Indexed("Label4", i));
    for (int i = 0; i < 2; ++i)
        Combo7[size_t(i)] = Named(new QComboBox(Frame3), Indexed("Combo7", i));
    Text5 = Named(new QLineEdit(Frame3), QStringLiteral("Text5"));
    Text7 = Named(new QLineEdit(Frame3), QStringLiteral("Text7"));
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    // 101 rows hold a header row and the 100 call-list entries; entry n sits in row n. Columns 2
    // to 5 are the code, standard, tone length and name; column 1 marks special and PTTID rows.
    MSHFlexGrid1 = Named(new FlexGrid(101, 6, this), QStringLiteral("MSHFlexGrid1"));
    // The in-cell editors lie on the form over the grid.
    Text3 = Named(new QLineEdit(this), QStringLiteral("Text3"));
    // Created after the grid, these sibling editors stack above it, so they can lie over its
    // cells.
    Combo2 = Named(new QComboBox(this), QStringLiteral("Combo2"));
    Combo3 = Named(new QComboBox(this), QStringLiteral("Combo3"));
    Text6 = Named(new QLineEdit(this), QStringLiteral("Text6"));
    // Centred like the cells they lie over.
    Text3->setAlignment(Qt::AlignCenter);
    Text6->setAlignment(Qt::AlignCenter);
    Text1 = Named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // findChildren searches recursively, so the lists inside the frames get the 16-item limit as
    // well.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setMaxVisibleItems(16);
}

void Frm5Tone::layOutControls()
{
    // Settings in two columns, PTT-ID frames and buttons on the right, the
    // info-code selector and frame below, the call list across the bottom
    // and the standard's info box along the right edge. The design widths
    // grow where a list's longest item (a standard's name, a decode
    // response, or their Chinese texts) would be cut, and what stands right
    // of a grown list moves along.
    auto lists = [](std::initializer_list<const QComboBox*> l) { return QList<const QComboBox*>(l); };
    // The left column's lists share one width: at least 1300 twips, and wider when a longer item
    // needs it.
    const int leftWidth = ListWidthTwips(
        lists({Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5], Combo6}), 1300);
    const int rightWidth = ListWidthTwips(
        lists({Combo1[6], Combo1[7], Combo1[8], Combo1[9], Combo1[10]}), 1300);
    int rightLabels = 0;
    for (int i = 6; i <= 10; ++i)
        rightLabels = qMax(rightLabels, int(PixelsToTwips(Label1[size_t(i)]->sizeHint().width())));
    // The right column starts after the left lists (from 2200), a 200 gap, the widest right-hand
    // label and a 100 gap. With both widths at 1300 and labels of 1800 that sum is 5600, so the
    // minimum of 6100 wins.
    const int rightLeft = qMax(6100, 2200 + leftWidth + 200 + rightLabels + 100);
    const int infoWidth = ListWidthTwips(lists({Combo7[0], Combo7[1]}), 1700);
    // Combo7[1] stands at 5500 inside Frame3, so a 1700 list plus a 150 margin needs 7350, which
    // beats 7300.
    const int frame3Width = qMax(7300, 5500 + infoWidth + 150);
    // The PTT-ID frames clear both the right settings column and Frame3, which starts at 120; they
    // never start left of 7600.
    const int pttLeft = std::max({7600, rightLeft + rightWidth + 200, 120 + frame3Width + 180});
    const int pttStdWidth = ListWidthTwips(lists({Combo4[0], Combo4[1]}), 1350);
    const int pttLenWidth = ListWidthTwips(lists({Combo5[0], Combo5[1]}), 750);
    // The length list follows the standard list with a 50 gap; the frame grows to hold both plus a
    // 150 margin.
    const int pttLenLeft = 1000 + pttStdWidth + 50;
    const int pttWidth = qMax(3300, pttLenLeft + pttLenWidth + 150);

    PlaceTwips(Text2, 2200, 120, leftWidth);
    for (int i = 1; i <= 5; ++i)
        PlaceTwips(Combo1[size_t(i)], 2200, 120 + 400 * i, leftWidth);
    for (int i = 6; i <= 10; ++i)
        PlaceTwips(Combo1[size_t(i)], rightLeft, 120 + 400 * (i - 6), rightWidth);
    PlaceTwips(Check1, rightLeft, 120 + 400 * 5, rightWidth);
    PlaceTwips(Combo6, 2200, 2520, leftWidth);
    PlaceTwips(Frame3, 120, 2880, frame3Width, 1480);
    PlaceTwips(Combo7[0], 1900, 300, infoWidth);
    PlaceTwips(Combo7[1], 5500, 300, infoWidth);
    PlaceTwips(Text5, 1900, 800, infoWidth);
    PlaceTwips(Text7, 5500, 800, infoWidth);
    for (int i = 0; i < 2; ++i) {
        PlaceTwips(Frame1[size_t(i)], pttLeft, 60 + 1700 * i, pttWidth, 1640);
        // The code box spans from 1000 to the right edge of the length list below it.
        PlaceTwips(Text4[size_t(i)], 1000, 300, pttLenLeft + pttLenWidth - 1000);
        PlaceTwips(Combo4[size_t(i)], 1000, 740, pttStdWidth);
        PlaceTwips(Combo5[size_t(i)], pttLenLeft, 740, pttLenWidth);
    }
    PlaceTwips(Command2, 1000, 1160, 2150, 380);
    PlaceTwips(Command3, 1000, 1160, 2150, 380);
    PlaceTwips(Command1, pttLeft, 3480, pttWidth, 400);
    PlaceTwips(CommandOK, pttLeft, 3960, 1600, 450);
    PlaceTwips(CommandCancel, pttLeft + pttWidth - 1600, 3960, 1600, 450);
    // The info box sits 140 right of the PTT-ID frames. The grid's width, infoLeft - 240, leaves
    // 120 on its left and before the box.
    const int infoLeft = qMax(11040, pttLeft + pttWidth + 140);
    PlaceTwips(MSHFlexGrid1, 120, 4500, infoLeft - 240, 4635);
    PlaceTwips(Text1, infoLeft, 120, 2655, 9015);
    // The height 9255 is the info box's 9015 plus 120 above and below; the width likewise adds a
    // 120 margin right of the box.
    setFixedSize(TwipsToPixels(infoLeft + 2655 + 120), TwipsToPixels(9255));

    // Labels end 100 twips before their controls, however long the caption.
    PlaceLabelBefore(Label1[0], Text2);
    for (int i = 1; i <= 10; ++i)
        PlaceLabelBefore(Label1[size_t(i)], Combo1[size_t(i)]);
    PlaceLabelBefore(Label3, Combo6);
    PlaceLabelBefore(Label4[0], Combo7[0]);
    PlaceLabelBefore(Label4[1], Combo7[1]);
    PlaceLabelBefore(Label4[2], Text5);
    PlaceLabelBefore(Label4[3], Text7);
    for (int i = 0; i < 2; ++i)
        PlaceLabelBefore(Label2[size_t(i)], Text4[size_t(i)]);
}

void Frm5Tone::installKeyFilters()
{
    // The own ID takes up to 5 decimal digits. The hex limits are 40 for a call-list code, 24 for
    // each PTT-ID code and 12 for an info code.
    InstallKeyFilter(Text2, CharSetFilter(QStringLiteral("0123456789"), 5));
    InstallKeyFilter(Text3, CharSetFilter(kHexDigits, 40, true));
    for (QLineEdit* box : Text4)
        InstallKeyFilter(box, CharSetFilter(kHexDigits, 24, true));
    InstallKeyFilter(Text5, CharSetFilter(kHexDigits, 12, true));
    // Both names are limited to 7 printable characters.
    InstallKeyFilter(Text7, PrintableFilter(7));
    InstallKeyFilter(Text6, PrintableFilter(7, QStringLiteral("\\~")));

    // Enter in the grid's editors moves between cells; installed after the
    // key filters so it comes first.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2),
                       static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text6)})
        w->installEventFilter(this);
    // The own-ID and PTT-ID code boxes are also watched by the dialog's eventFilter.
    for (QLineEdit* box : {Text2, Text4[0], Text4[1]})
        box->installEventFilter(this);
}

void Frm5Tone::connectHandlers()
{
    // The lambdas drop the signal's arguments, so each handler keeps its plain form.
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (int i = 1; i <= 10; ++i)
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(Combo4[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo4_Click(i); });
        // Both Combo7 lists are connected, but Combo7_Click acts only for index 0.
        connect(Combo7[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo7_Click(i); });
    }
    connect(Combo6, &QComboBox::currentIndexChanged, this, [this] { Combo6_Click(); });
    // The grid's cell, click, double-click and scroll signals drive the in-cell editors.
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::CellClicked, this, [this] { MSHFlexGrid1_Click(); });
    connect(MSHFlexGrid1, &FlexGrid::CellDoubleClicked, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, [this] { MSHFlexGrid1_Scroll(); });
}
