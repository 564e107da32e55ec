/*
 * Builds the DTMF dialog's controls at fixed twip positions, fills its lists with language texts,
 * and loads the record into them. The constructor runs in a fixed order: the language font, then
 * CreateControls, then SetDTMFLanguage, which fills every list and leaves it with nothing
 * selected, then ShowDTMFData, which selects from the record. Each of the twenty code boxes and
 * the own-ID box gets a key filter and has this dialog as its event filter, so eventFilter can
 * track which code box had the focus and when the own ID is left. A change in any list reaches
 * Combo1_Click with that list's index, and OK works through OKTimer's 50 ms tick.
 */
#include "signalling/frmdtmf.h"

#include "data/langtext.h"
#include "data/ui/formtexts.h"
#include "data/ui/formbuild.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/numbers.h"
#include "platform/ui/dialoglayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace {

// The code boxes take the DTMF digits, "*" and "#", upper-casing a to d.
KeyFilterSpec CodeFilter(int maxLength)
{
    return CharSetFilter(QStringLiteral("0123456789*#ABCD"), maxLength, true);
}

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDTMF"));
    // The language's font before the controls exist: they inherit it as
    // they are made, instead of every list re-laying itself out later.
    ApplyLanguageToForm(this);
    // Every control pointer is null until this call, so all the steps below depend on it running
    // first.
    CreateControls();

    // Form_Load
    CurDTMFEditID = 0;
    OKTimer->stop();
    // The PTT-ID mode list is hidden but still filled and loaded, so WriteRecord stores the loaded
    // mode back unchanged.
    Label3[3]->hide();
    Combo1[3]->hide();
    // This must come before ShowDTMFData: it clears and refills the lists and resets them to no
    // selection, so in the reverse order the loaded selections would be wiped.
    SetDTMFLanguage();
    ShowDTMFData();
    NoDefaultButtons(this);
}

FrmDTMF::~FrmDTMF() = default;

void FrmDTMF::CreateControls()
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The window's design size is 9555 x 8085 twips outside; the client
    // area holds the buttons' bottom row with a margin.
    setFixedSize(TwipsToPixels(9555 - 120), TwipsToPixels(7560 + 375 + 150));

    // Label3[i] and Combo1[i] share an index, and SetDTMFLanguage later places each label just
    // before its list.
    for (int i = 0; i < 14; ++i) {
        Label3[size_t(i)] = Named(new QLabel(this), Indexed("Label3", i));
        Combo1[size_t(i)] = Named(new QComboBox(this), Indexed("Combo1", i));
        InstallEnterMovesFocus(Combo1[size_t(i)]);
    }
    Text3 = Named(new QLineEdit(this), QStringLiteral("Text3"));
    Check1 = Named(new QCheckBox(this), QStringLiteral("Check1"));

    // The option column.
    const int listLeft = 2640;
    // Rows are 360 twips apart, starting at 240: the top three are at 240, 600 and 960.
    PlaceTwips(Combo1[1], listLeft, 240, 1815);
    PlaceTwips(Combo1[2], listLeft, 600, 1815);
    PlaceTwips(Text3, listLeft, 960, 1815);
    // Lists 5..12 continue at 1320 + 360 * (i - 5), so list 12 lands at 3840; list 7 is wider, at
    // 2775 twips.
    for (int i = 5; i <= 12; ++i)
        PlaceTwips(Combo1[size_t(i)], listLeft, 1320 + 360 * (i - 5), i == 7 ? 2775 : 1815);
    PlaceTwips(Combo1[3], listLeft, 4680, 1815);  // hidden
    PlaceTwips(Combo1[0], listLeft, 5040, 1815);  // invisible
    PlaceTwips(Combo1[13], listLeft, 5040, 1815); // invisible
    Combo1[0]->hide();
    Label3[0]->hide();
    Combo1[13]->hide();
    Label3[13]->hide();
    PlaceTwips(Check1, 1440, 4320, 3800);

    // The code memories.
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 5520, 120, 3855, 7095);
    // Memory rows sit at 360 + 360 * k, so M16 is at 5760. Labels M1..M9 start at 240 and M10..M16
    // at 180, which makes them wider, and every label ends 30 twips before its box at 600. For
    // example, k = 0 gives width 330 and k = 9 gives width 390.
    for (int k = 0; k < 16; ++k) {
        Label1[size_t(k)] = Named(new QLabel(QStringLiteral("M%1").arg(k + 1), Frame1), Indexed("Label1", k));
        Text2[size_t(k)] = Named(new QLineEdit(Frame1), Indexed("Text2", k));
        PlaceTwips(Text2[size_t(k)], 600, 360 + 360 * k, 3015, 330);
        const int labelLeft = k < 9 ? 240 : 180;
        PlaceTwips(Label1[size_t(k)], labelLeft, 360 + 360 * k, 600 - 30 - labelLeft, 330);
    }
    // The button sits just below the last memory row, which ends at 5760 + 330 = 6090.
    CommandSpecial = Named(new QPushButton(Frame1), QStringLiteral("CommandSpecial"));
    PlaceTwips(CommandSpecial, 240, 6240, 1575, 375);
    Label2 = Named(new QLabel(Frame1), QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Label2, 240, 6720, 3495, 330);

    // The PTT-ID, kill and stun codes, each with its label above it.
    const int codeTops[4] = {5520, 6120, 6840, 7440};
    // Code boxes 16..19 lie outside Frame1, with each label placed 260 twips above its box.
    for (int j = 0; j < 4; ++j) {
        const int i = 16 + j;
        Label1[size_t(i)] = Named(new QLabel(this), Indexed("Label1", i));
        Text2[size_t(i)] = Named(new QLineEdit(this), Indexed("Text2", i));
        PlaceTwips(Text2[size_t(i)], 840, codeTops[j], 3135, 330);
        PlaceTwips(Label1[size_t(i)], 840, codeTops[j] - 260, 4000, 255);
    }
    // The kill and stun boxes (18, 19) accept up to 14 characters and all the others up to 24. The
    // dialog filters each box so that eventFilter can record which one has the focus.
    for (int i = 0; i < 20; ++i) {
        InstallKeyFilter(Text2[size_t(i)], CodeFilter(i >= 18 ? 14 : 24));
        Text2[size_t(i)]->installEventFilter(this);
    }
    // The design texts, replaced when the record is shown.
    Text2[0]->setText(QStringLiteral("123456789012345678901234"));
    for (int k = 1; k < 16; ++k)
        Text2[size_t(k)]->setText(QStringLiteral("AAAAAAAAAAAAAAABBBBBCCCC"));

    // The own ID takes up to five digits; Text3_LostFocus pads it when the focus leaves.
    InstallKeyFilter(Text3, CharSetFilter(QStringLiteral("0123456789"), 5));
    Text3->installEventFilter(this);

    // Controls the dialog keeps outside its window and never uses.
    Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));
    PlaceTwips(Frame2, 9600, 120, 3000, 900);
    Text1 = Named(new QLineEdit(QStringLiteral("AAAAAAAAAAAAAAABBBBBCCCCC"), Frame2), QStringLiteral("Text1"));
    InstallKeyFilter(Text1, CodeFilter(0));
    PlaceTwips(Text1, 120, 360, 2700, 330);
    Combo1[4]->addItems({QStringLiteral("关"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")});
    PlaceTwips(Combo1[4], listLeft, 8400, 1815);
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    PlaceTwips(SSTab1, 9600, 1200, 2000, 1000);

    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    PlaceTwips(CommandOK, 5040, 7560, 1215, 375);
    PlaceTwips(CommandCancel, 6600, 7560, 1215, 375);

    OKTimer = Named(new QTimer(this), QStringLiteral("OKTimer"));
    // CommandOK_Click starts the timer, and OKTimer_Timer stops it on its first tick, so a save
    // runs once, 50 ms after OK.
    OKTimer->setInterval(50);

    // The design items of the separator and group lists.
    const QStringList digitItems = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    // WriteRecord stores the separator as index + 10, so "A" is stored as 10 and "#" as 15.
    Combo1[5]->addItems(digitItems);
    Combo1[6]->addItem(QStringLiteral("关"));
    // This list has one extra first item, so the same digits sit one index higher. WriteRecord
    // stores index 0 as 255 and any other index as index + 9, so "A" (index 1) is stored as 10.
    Combo1[6]->addItems(digitItems);

    // Tab order: the options, the long codes, the memories, the buttons,
    // then the controls outside the window and the side tone last.
    QList<QWidget*> order = {Combo1[1], Combo1[2], Text3};
    for (int i = 5; i <= 12; ++i)
        order << Combo1[size_t(i)];
    for (int i = 16; i < 20; ++i)
        order << Text2[size_t(i)];
    for (int k = 0; k < 16; ++k)
        order << Text2[size_t(k)];
    order << CommandSpecial << CommandOK << CommandCancel << SSTab1 << Text1 << Combo1[4] << Check1;
    // Each consecutive pair in the list is linked, which yields one chain from the first option
    // through to Check1.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (int i = 0; i < 14; ++i)
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMF::CommandCancel_Click);
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    connect(OKTimer, &QTimer::timeout, this, &FrmDTMF::OKTimer_Timer);
}

void FrmDTMF::SetDTMFLanguage()
{
    setWindowTitle(QStringLiteral("DTMF"));
    Frame2->setTitle(GetLangText(1601));
    Frame1->setTitle(GetLangText(1602));
    Label2->setText(GetLangText(1603));
    Label3[0]->setText(GetLangText(1710));
    // Language text keys, one per list index.
    const int label3Keys[14] = {1710, 1740, 1741, 1743, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1613};
    for (int i = 0; i < 14; ++i)
        Label3[size_t(i)]->setText(GetLangText(label3Keys[i]));
    Check1->setText(GetLangText(1612));
    CommandSpecial->setText(GetLangText(3003));
    // The four long-code labels take their texts from OptionText, not GetLangText.
    Label1[18]->setText(OptionText(60069));
    Label1[19]->setText(OptionText(60093));
    Label1[16]->setText(OptionText(60302));
    Label1[17]->setText(OptionText(60303));

    // Labels 0..12 end 100 twips before the list column.
    for (int i = 0; i <= 12; ++i) {
        // Label 4 goes before Text3, since list 4 lies outside the window; label 13 is not placed.
        QWidget* control = i == 4 ? static_cast<QWidget*>(Text3) : Combo1[size_t(i)];
        PlaceLabelBefore(Label3[size_t(i)], control);
    }

    // Holds the memory names M1..M16, but this list stays hidden.
    Combo1[0]->clear();
    for (int k = 1; k <= 16; ++k)
        Combo1[0]->addItem(QStringLiteral("M%1").arg(k));
    Combo1[1]->clear();
    // Only the second item can remain selected, because Combo1_Click moves any choice of the first
    // back to it.
    Combo1[1]->addItems({GetLangText(1755), GetLangText(1756)});
    Combo1[2]->clear();
    // Six send times, stored by index. For example, index 2 shows "100" followed by the unit text
    // 1780.
    for (const char* ms : {"30", "50", "100", "200", "300", "500"})
        Combo1[2]->addItem(QLatin1String(ms) + GetLangText(1780));
    Combo1[3]->clear();
    Combo1[3]->addItems({GetLangText(1755), GetLangText(1765), GetLangText(1766), GetLangText(1767)});
    // Replaces only the first item; the six digit items from CreateControls stay.
    Combo1[6]->setItemText(0, GetLangText(1755));
    Combo1[7]->clear();
    Combo1[7]->addItems({GetLangText(1650), GetLangText(1651), GetLangText(1653)});
    Combo1[8]->clear();
    Combo1[10]->clear();
    // Both lists get 251 items. Index i shows 10 * i in list 8 and i / 10 in list 10, so index 25
    // shows "250" and "2.5", and the index itself is what gets stored.
    for (int i = 0; i <= 250; ++i) {
        Combo1[8]->addItem(QString::number(10 * i));
        Combo1[10]->addItem(FormatNumber(i / 10.0, QStringLiteral("0.0")));
    }
    Combo1[9]->clear();
    Combo1[11]->clear();
    Combo1[12]->clear();
    // These lists start at 10, so index i shows 10 * (i + 1); WriteRecord stores index + 1. For
    // example, "30" is index 2 and is stored as 3.
    for (int i = 1; i <= 250; ++i) {
        Combo1[9]->addItem(QString::number(10 * i));
        Combo1[11]->addItem(QString::number(10 * i));
    }
    // Item 0 is the text 1755, followed by the numbers 5..75 at indices 1..71.
    Combo1[12]->addItem(GetLangText(1755));
    for (int i = 5; i <= 75; ++i)
        Combo1[12]->addItem(QString::number(i));
    Combo1[13]->clear();
    Combo1[13]->addItems({GetLangText(1654), GetLangText(1655)});
    // A list filled in code starts with nothing selected.
    for (QComboBox* c : Combo1) {
        // Blocking signals keeps this reset from calling Combo1_Click; for list 5 that call would
        // otherwise rewrite every code with an empty separator.
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
    }

    SetDialogButtonCaptions(this);
}
