// The channel edit dialog: its controls at their design places, captions,
// lists and key filters. Loading and the rules between fields are in
// frmchedit_show.cpp, OK and Cancel in frmchedit_store.cpp.
#include "editors/frmchedit.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/tonetexts.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "editors/displaychars.h"
#include "platform/ui/dialoglayout.h"
#include "platform/ui/textboxhook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>
#include <vector>

ChannelRecord ChannelEditBuffer;

namespace {

// The dialog's visible area.
constexpr int kFormWidth = 8160;
constexpr int kFormHeight = 5610;
// Columns in twips: kLeft holds most controls, kCodeLeft the code lists beside the tone-type
// lists, and kRight the check boxes. The form is 5610 twips high, so anything placed at 6120 or
// below is off-screen.
constexpr int kLeft = 2760;       // the controls' column
constexpr int kCodeLeft = 4200;   // tone and signalling code lists
constexpr int kRight = 5640;      // the check boxes' column
constexpr int kRowHeight = 330;
constexpr int kWidth = 1335;
constexpr int kCodeWidth = 1095;

}  // namespace

// The order matters: the language font is applied before any control exists, the three text boxes
// are hooked before the captions are set, and the lists are filled, with their signals blocked,
// before LoadChannelRecord runs.
FrmCHEdit::FrmCHEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCHEdit"));
    setModal(true);
    // The form's font first, so every control is created with it.
    ApplyLanguageToForm(this);
    buildControls();

    // Form_Load
    for (int i : {0, 1, 2})
        HookTextBox(Text1[size_t(i)]);
    SetChannelCaptions();
    FillChannelLists();
    LoadChannelRecord();
    NoDefaultButtons(this);
}

// Undoes the set-up: the focus-out filter that buildControls put on Text1[1] comes off, and the
// three boxes hooked by the constructor are unhooked.
FrmCHEdit::~FrmCHEdit()
{
    // Form_Unload
    Text1[1]->removeEventFilter(this);
    for (int i : {0, 1, 2})
        UnhookTextBox(Text1[size_t(i)]);
}

// Creates each control through small helpers that name it and place it in twips. It then settles
// focus, visibility, fixed texts, tab order, key filters and signal connections, in that order.
void FrmCHEdit::buildControls()
{
    setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
    auto box = [this](int i, int left, int top, int width) {
        auto* t = Named(new QLineEdit(this), Indexed("Text1", i));
        t->setAlignment(Qt::AlignCenter);
        PlaceTwips(t, left, top, width, kRowHeight);
        return t;
    };
    auto combo = [this](const QString& name, int left, int top, int width) {
        auto* c = Named(new QComboBox(this), name);
        PlaceTwips(c, left, top, width, kRowHeight);
        return c;
    };
    auto check = [this](const QString& name, int left, int top) {
        auto* c = Named(new QCheckBox(this), name);
        PlaceTwips(c, left, top, 2400, kRowHeight);
        return c;
    };
    auto label = [this](const QString& name) { return Named(new QLabel(this), name); };

    // Label2 has one label for each Combo1 index, 0 to 14, and SetChannelCaptions later places
    // each one before its list.
    for (int i = 0; i < 4; ++i)
        Label1[size_t(i)] = label(Indexed("Label1", i));
    for (int i = 0; i < 15; ++i)
        Label2[size_t(i)] = label(Indexed("Label2", i));
    Label3 = label(QStringLiteral("Label3"));

    // Rows of the visible area, top to bottom, in their tab order.
    Text1[0] = box(0, kLeft, 240, kWidth);
    Text1[0]->setMaxLength(9);
    Check1 = check(QStringLiteral("Check1"), kRight, 240);
    Text1[10] = box(10, kLeft, 600, kWidth);
    Text1[10]->setMaxLength(9);
    Check6 = check(QStringLiteral("Check6"), kRight, 600);
    Combo2 = combo(QStringLiteral("Combo2"), kLeft, 960, 735);
    Text1[1] = box(1, 3480, 960, 1095);
    Text1[1]->setMaxLength(8);
    Check4[0] = check(QStringLiteral("Check4_0"), kRight, 960);
    Check4[1] = check(QStringLiteral("Check4_1"), kRight, 1320);
    // Eight one-character boxes stand 240 twips apart: box 2 + k starts at 2760 + 240 * k. That
    // would put Text1[9] at 4440, but it is moved below the area further down, leaving seven in
    // view.
    for (int k = 0; k < 8; ++k) {
        Text1[size_t(2 + k)] = box(2 + k, kLeft + 240 * k, 1440, 240);
        // A box one character wide: the text takes the whole inside of the
        // frame (without the line edit's own side margins), so a wide
        // capital such as "W" is shown whole.
        Text1[size_t(2 + k)]->setTextMargins(-2, 0, -2, 0);
    }
    // Combo1 indexes 0, 14, 1 and 2 stack down from 1800 in 360-twip steps, so the index order is
    // not the row order.
    const struct { int index, top; } rows[] = {{0, 1800}, {14, 2160}, {1, 2520}, {2, 2880}};
    for (const auto& r : rows)
        Combo1[size_t(r.index)] = combo(Indexed("Combo1", r.index), kLeft, r.top, kWidth);
    Combo1[5] = combo(Indexed("Combo1", 5), kLeft, 3240, kWidth);
    Combo3[0] = combo(Indexed("Combo3", 0), kCodeLeft, 3240, kCodeWidth);
    // Combo3[2] and Combo3[3] are built below the area, at 7920 and 8280, and FillChannelLists
    // later moves them onto Combo3[0] and Combo3[1].
    Combo3[2] = combo(Indexed("Combo3", 2), kCodeLeft, 6120 + 1800, kCodeWidth);
    // The per-row check boxes sit at 5400, left of the kRight column and just past the code lists,
    // which end at 4200 + 1095 = 5295.
    Check2[0] = check(Indexed("Check2", 0), 5400, 3240);
    Combo1[10] = combo(Indexed("Combo1", 10), kLeft, 3600, kWidth);
    Combo3[1] = combo(Indexed("Combo3", 1), kCodeLeft, 3600, kCodeWidth);
    Combo3[3] = combo(Indexed("Combo3", 3), kCodeLeft, 6120 + 2160, kCodeWidth);
    Check2[1] = check(Indexed("Check2", 1), 5400, 3600);
    Combo1[9] = combo(Indexed("Combo1", 9), kLeft, 3960, kWidth);
    Combo1[13] = combo(Indexed("Combo1", 13), kLeft, 4320, kWidth);
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    PlaceTwips(CommandOK, 2640, 4920, 1215, 375);
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    PlaceTwips(CommandCancel, 4080, 4920, 1215, 375);

    // Below the visible area: filled and stored, never reached.
    Combo1[4] = combo(Indexed("Combo1", 4), kLeft, 6120, kWidth);
    Combo4[0] = combo(Indexed("Combo4", 0), kCodeLeft, 6120, kCodeWidth);
    Combo4[1] = combo(Indexed("Combo4", 1), kCodeLeft, 6480, kCodeWidth);
    Combo4[2] = combo(Indexed("Combo4", 2), kCodeLeft, 6840, kCodeWidth);
    Combo1[7] = combo(Indexed("Combo1", 7), kLeft, 6480, kWidth);
    Combo1[8] = combo(Indexed("Combo1", 8), kLeft, 6840, kWidth);
    Check5 = check(QStringLiteral("Check5"), kRight, 6480);
    Check7 = check(QStringLiteral("Check7"), kRight, 6840);
    Combo1[11] = combo(Indexed("Combo1", 11), kLeft, 7200, kWidth);
    Check3 = check(QStringLiteral("Check3"), kRight, 7440);
    Combo1[3] = combo(Indexed("Combo1", 3), kLeft, 7920, kWidth);
    Text2 = Named(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setAlignment(Qt::AlignCenter);
    PlaceTwips(Text2, kLeft, 8400, kWidth, kRowHeight);
    Combo1[6] = combo(Indexed("Combo1", 6), kLeft, 8760, kWidth);
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    PlaceTwips(Frame1, kRight, 7920, 1935, 735);
    Combo1[12] = combo(Indexed("Combo1", 12), kLeft, 9120, kWidth);
    // Text1[9] keeps its x position but drops to 9480, joining the off-screen controls.
    Text1[9]->move(Text1[9]->x(), TwipsToPixels(9480));
    // Off-screen controls take no focus, so Tab never stops on a control the user cannot see.
    QWidget* const below[] = {Combo1[4], Combo4[0], Combo4[1], Combo4[2], Combo1[7], Combo1[8],
                              Check5, Check7, Combo1[11], Check3, Combo1[3], Text2, Combo1[6],
                              Frame1, Combo1[12], Text1[9]};
    for (QWidget* w : below)
        w->setFocusPolicy(Qt::NoFocus);

    // Hidden in the design as well.
    for (QWidget* w : std::initializer_list<QWidget*>{Check5, Check7, Label2[11], Combo1[11], Label3,
                                                      Text2, Label2[6], Combo1[6], Frame1, Label2[12],
                                                      Combo1[12], Text1[9]})
        w->hide();
    // These are fixed English captions, not language texts, for controls that stay hidden or
    // off-screen.
    Label3->setText(QStringLiteral("PTTID Code"));
    Check3->setText(QStringLiteral("PTT ID"));
    Check7->setText(QStringLiteral("PTTID Decode"));
    Label2[11]->setText(QStringLiteral("Squelch Mode"));

    setTabOrder();
    installKeyFilters();

    // Combo1_Click runs on every index change, whether from code or from the user;
    // FillChannelLists blocks these signals while the lists are being filled.
    for (int i = 0; i < 15; ++i)
        connect(Combo1[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, i] { Combo1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Check4[size_t(i)], &QCheckBox::toggled, this, [this, i] { Check4_Click(i); });
    // Only Text1[0] reacts to each edit. Text1[1] is acted on when the focus leaves it, through
    // eventFilter.
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { Text1_Change(0); });
    Text1[1]->installEventFilter(this);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

// Links the visible controls in reading order. Each overlaid pair (Combo3[0] and [2], Combo3[1]
// and [3]) is adjacent, so whichever list of the pair is shown is reached at the same step; Qt
// skips hidden widgets in the focus chain.
void FrmCHEdit::setTabOrder()
{
    QList<QWidget*> order = {Text1[0], Check1, Text1[10], Check6, Combo2, Text1[1], Check4[0], Check4[1]};
    for (int k = 2; k <= 8; ++k)
        order << Text1[size_t(k)];
    order << Combo1[0] << Combo1[14] << Combo1[1] << Combo1[2] << Combo1[5] << Combo3[0] << Combo3[2]
          << Check2[0] << Combo1[10] << Combo3[1] << Combo3[3] << Check2[1] << Combo1[9] << Combo1[13]
          << CommandOK << CommandCancel;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Calls Text1_LostFocus(1) when Text1[1] loses focus, then returns the base filter's result, so
// the box still receives the event.
bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1[1] && event->type() == QEvent::FocusOut)
        Text1_LostFocus(1);
    return QDialog::eventFilter(watched, event);
}

void FrmCHEdit::installKeyFilters()
{
    // The boxes' maximum lengths are set where they are built.
    const KeyFilterSpec freq = CharSetFilter(QStringLiteral("0123456789."), 0);
    InstallKeyFilter(Text1[0], freq);
    InstallKeyFilter(Text1[1], freq);

    // Text1[2] to Text1[9] each take one display character, upper-cased, with the focus moving on
    // after it.
    for (int k = 2; k <= 9; ++k)
        InstallKeyFilter(Text1[size_t(k)], DisplayCharacterBox());

    // The transmit box takes any printable character; OK checks the text.
    InstallKeyFilter(Text1[10], PrintableFilter(0));

    InstallKeyFilter(Text2, CharSetFilter(QStringLiteral("0123456789"), 5));

    // Enter on these check boxes, lists and the two buttons moves the focus on instead of pressing
    // a button; the text boxes are not in this list.
    QList<QWidget*> enterMoves = {Check1, Check2[0], Check2[1], Check3, Check4[0], Check4[1],
                                  Check5, Check6, Combo2, CommandOK, CommandCancel};
    for (QComboBox* c : Combo1)
        enterMoves << c;
    for (QComboBox* c : Combo3)
        enterMoves << c;
    for (QComboBox* c : Combo4)
        enterMoves << c;
    for (QWidget* w : enterMoves)
        InstallEnterMovesFocus(w);
}

void FrmCHEdit::SetChannelCaptions()
{
    // The window title is language text 1300, then "--- CH " and the current channel number's
    // text.
    setWindowTitle(GetLangText(1300) + QStringLiteral("--- CH ") + ChannelNumberText(CurrentChannelNo));

    for (int i = 0; i < 3; ++i)
        Label1[size_t(i)]->setText(GetLangText(1101 + i));
    Label1[3]->setText(GetLangText(1140));
    // Pairs of Label2 index and language key. Indexes 5, 10 and 11 are absent: 5 and 10 are joined
    // from two texts below, and 11 already has a fixed English caption.
    const struct { int index; int key; } labels[] = {
        {0, 1141}, {1, 1106}, {2, 1109}, {3, 1114}, {4, 1110}, {6, 1742}, {7, 1743},
        {8, 1744}, {9, 1745}, {12, 1116}, {13, 1717}, {14, 1142}};
    for (const auto& l : labels)
        Label2[size_t(l.index)]->setText(GetLangText(l.key));
    // Both tone-row labels start with text 1107, followed by 1112 on Label2[5] and 1113 on
    // Label2[10].
    Label2[5]->setText(GetLangText(1107) + QLatin1Char(' ') + GetLangText(1112));
    Label2[10]->setText(GetLangText(1107) + QLatin1Char(' ') + GetLangText(1113));
    Check1->setText(GetLangText(1105));
    Check2[0]->setText(GetLangText(1301));
    Check2[1]->setText(GetLangText(1301));
    Check4[0]->setText(GetLangText(1207));
    Check4[1]->setText(GetLangText(1114));
    Check5->setText(GetLangText(1746));
    Check6->setText(GetLangText(1111));

    // Runs after every text is set, so each label is placed with its final text. Label1[2] stands
    // before the first one-character box.
    PlaceLabelBefore(Label1[0], Text1[0]);
    PlaceLabelBefore(Label1[1], Combo2);
    PlaceLabelBefore(Label1[2], Text1[2]);
    PlaceLabelBefore(Label1[3], Text1[10]);
    for (int i = 0; i < 15; ++i)
        PlaceLabelBefore(Label2[size_t(i)], Combo1[size_t(i)]);
    PlaceLabelBefore(Label3, Text2);

    SetDialogButtonCaptions(this);
}

void FrmCHEdit::FillChannelLists()
{
    // Filling a list is not a choice: no change rule runs meanwhile.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    // There is one blocker for each list, and all the lists were created by buildControls. The
    // blockers are released when the function returns, which restores the signals.
    for (QComboBox* c : findChildren<QComboBox*>())
        quiet.push_back(std::make_unique<QSignalBlocker>(c));

    // Item texts that are not language texts are the radio's own names.
    FillPatternCombo(Combo1[0]);
    // The list is left with no selection. Combo1[14] copies Combo1[0]'s items and is cleared the
    // same way.
    Combo1[0]->setCurrentIndex(-1);
    CopyComboList(Combo1[0], Combo1[14]);
    Combo1[14]->setCurrentIndex(-1);
    FillComboItems(Combo1[1], {QStringLiteral("12.5KHz"), QStringLiteral("20KHz"), QStringLiteral("25KHz")});
    FillComboItems(Combo1[2], GetLangTexts({1205, 1221, 1204}));
    FillComboItems(Combo1[3], GetLangTexts({1202, 1203}));
    FillComboItems(Combo2, QStringList{GetLangText(1210), QStringLiteral("-"), QStringLiteral("+")});

    // Entries after the first appear only when their feature flag is set, so their indexes shift.
    // With FeatureFlags[2] off and [1] and [0] on, the items are the first text, 2Tone and 5Tone,
    // which puts 5Tone at index 2 instead of 3.
    QStringList signalling{GetLangText(1206)};
    if (FeatureFlags[2] != 0)
        signalling << QStringLiteral("DTMF");
    if (FeatureFlags[1] != 0)
        signalling << QStringLiteral("2Tone");
    if (FeatureFlags[0] != 0)
        signalling << QStringLiteral("5Tone");
    FillComboItems(Combo1[4], signalling);
    // The DTMF and 5Tone rows follow the same flags as their list entries.
    Label2[7]->setVisible(FeatureFlags[2] != 0);
    Combo1[7]->setVisible(FeatureFlags[2] != 0);
    Label2[8]->setVisible(FeatureFlags[0] != 0);
    Combo1[8]->setVisible(FeatureFlags[0] != 0);

    // Both tone-type lists share one item list, as do the two squelch lists below.
    const QStringList tones{GetLangText(1206), QStringLiteral("CTCSS"), QStringLiteral("DCS")};
    FillComboItems(Combo1[5], tones);
    FillComboItems(Combo1[10], tones);
    FillComboItems(Combo1[6], GetLangTexts({1755, 1756}));
    FillComboItems(Combo1[7], GetLangTexts({1755, 1765, 1766, 1767}));
    FillComboItems(Combo1[8], GetLangTexts({1755, 1765, 1766, 1767}));
    const QStringList squelch = GetLangTexts({1784, 1785, 1786, 1787, 1788});
    FillComboItems(Combo1[9], squelch);
    FillComboItems(Combo1[11], squelch);
    // The shown squelch list holds any of the five modes, depending on the
    // channel's tones: it is as wide as the widest of them, so that none is
    // cut ("Tone and Signalling"). Nothing stands to its right.
    Combo1[9]->resize(TwipsToPixels(ListWidthTwips({Combo1[11]}, kWidth)), Combo1[9]->height());
    FillComboItems(Combo1[12], GetLangTexts({1210, 1211, 1212, 1214, 1215, 1216, 1217, 1218, 1219, 1220}));
    FillComboItems(Combo1[13], {GetLangText(1755), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    FillComboItems(Combo3[0], CtcssToneTexts());
    FillComboItems(Combo3[1], CtcssToneTexts());
    FillComboItems(Combo3[2], DcsOctalTexts());
    FillComboItems(Combo3[3], DcsOctalTexts());

    QStringList dtmf;
    for (int m = 1; m <= 16; ++m)
        dtmf << QStringLiteral("M%1").arg(m);
    FillComboItems(Combo4[0], dtmf);
    FillComboItems(Combo4[1], TwoToneEntriesInUse());
    FillComboItems(Combo4[2], FiveToneEntriesInUse());

    // The overlaid lists share one place.
    Combo3[2]->setGeometry(Combo3[0]->geometry());
    Combo3[3]->setGeometry(Combo3[1]->geometry());
    Combo4[1]->setGeometry(Combo4[0]->geometry());
    Combo4[2]->setGeometry(Combo4[0]->geometry());
}
