/*
 * Composes a special five-tone call code for the owning Frm5Tone dialog. The call-type list
 * selects a data call (index 0, shown in Frame2), an ANI call (index 1, shown in Frame4) or a
 * PTT-ID call (index 2, no frame). In modes 1 and 2 OK writes the code into the owner's Text4[mode
 * - 1]; in any other mode it writes into the record entry picked in the entry list and into that
 * entry's grid row, at row = entry + 1. Every OK that completes also stores Combo3's index as the
 * record's AniSeparator.
 */
#include "signalling/frmspecial.h"

#include "data/fivetonecode.h"
#include "data/fivetonerecord.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"
#include "signalling/frm5tone.h"
#include "signalling/focusleave.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Stands in for the own ID in entry codes and grid texts.
const QString kSelfId = QStringLiteral("SelfID");

}  // namespace

FrmSpecial::FrmSpecial(Frm5Tone* owner, int mode) : QDialog(owner), FrmSpecialMode(mode), owner_(owner)
{
    buildControls();
    ApplyLanguageToForm(this);
    setWindowTitle(OptionText(60062));
    Label1[0]->setText(OptionText(60063));
    Label1[1]->setText(OptionText(60064));
    FillComboItems(Combo1[1], {OptionText(60073), QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Frame2->setTitle(OptionText(60073));
    CommandOK->setText(OptionText(60024));
    CommandCANCEL->setText(OptionText(60025));
    Label2[0]->setText(OptionText(60076));
    Label2[1]->setText(OptionText(60076));
    Label5->setText(OptionText(60313));
    Label3->setText(OptionText(60077));
    // Modes 1 and 2 target a fixed box, so the entry list is hidden and its label takes text 60302
    // or 60303.
    if (FrmSpecialMode == 1 || FrmSpecialMode == 2) {
        Label1[0]->setText(OptionText(FrmSpecialMode == 1 ? 60302 : 60303));
        Combo1[0]->hide();
    }
    PlaceLabelBefore(Label1[0], Combo1[0]);
    PlaceLabelBefore(Label1[1], Combo1[1]);
    PlaceLabelBefore(Label2[0], Text1[0]);
    PlaceLabelBefore(Label2[1], Text1[1]);
    PlaceLabelBefore(Label5, Combo3);
    PlaceLabelBefore(Label3, Text2);
    // This reads the owner's grid row, so MSHFlexGrid1 must exist before this dialog is built.
    FillSpecialLists();
    HideSpecialFrames();
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    // The quiet select fires no signal, so the explicit call that follows shows the first type's
    // frame.
    SelectComboQuietly(Combo1[1], 0);
    Combo1_Click(1);
    NoDefaultButtons(this);
}

void FrmSpecial::buildControls()
{
    setObjectName(QStringLiteral("FrmSpecial"));
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = Named(new QLabel(Frame1), QStringLiteral("Label1_%1").arg(i));
        Combo1[size_t(i)] = Named(new QComboBox(Frame1), QStringLiteral("Combo1_%1").arg(i));
    }
    CommandOK = Named(new QPushButton(Frame1), QStringLiteral("CommandOK"));
    CommandCANCEL = Named(new QPushButton(Frame1), QStringLiteral("CommandCANCEL"));
    Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));
    Label2[0] = Named(new QLabel(Frame2), QStringLiteral("Label2_0"));
    Text1[0] = Named(new QLineEdit(QStringLiteral("12345"), Frame2), QStringLiteral("Text1_0"));
    Label3 = Named(new QLabel(Frame2), QStringLiteral("Label3"));
    Text2 = Named(new QLineEdit(Frame2), QStringLiteral("Text2"));
    Frame4 = Named(new QGroupBox(this), QStringLiteral("Frame4"));
    Label2[1] = Named(new QLabel(Frame4), QStringLiteral("Label2_1"));
    Text1[1] = Named(new QLineEdit(QStringLiteral("12345"), Frame4), QStringLiteral("Text1_1"));
    Label5 = Named(new QLabel(Frame4), QStringLiteral("Label5"));
    Combo3 = Named(new QComboBox(Frame4), QStringLiteral("Combo3"));

    PlaceTwips(Frame1, 120, 60, 6855, 1300);
    PlaceTwips(Combo1[0], 2300, 300, 1500);
    PlaceTwips(Combo1[1], 2300, 780, 1500);
    PlaceTwips(CommandOK, 4800, 260, 1800, 420);
    PlaceTwips(CommandCANCEL, 4800, 740, 1800, 420);
    for (QGroupBox* frame : {Frame2, Frame4})
        PlaceTwips(frame, 120, 1460, 6855, 1800);
    PlaceTwips(Text1[0], 2300, 400, 1500);
    PlaceTwips(Text2, 2300, 1000, 4300);
    PlaceTwips(Text1[1], 2300, 400, 1500);
    PlaceTwips(Combo3, 2300, 1000, 1500);
    setFixedSize(TwipsToPixels(7095), TwipsToPixels(3480));
    setTabOrder(Combo1[0], Combo1[1]);
    setTabOrder(Combo1[1], CommandCANCEL);
    setTabOrder(CommandCANCEL, CommandOK);
    setTabOrder(CommandOK, Text2);
    setTabOrder(Text2, Text1[0]);
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Combo3);

    for (QLineEdit* box : Text1) {
        // Both called-ID boxes take up to five characters from the digits and "A", in upper case.
        InstallKeyFilter(box, CharSetFilter(QStringLiteral("0123456789A"), 5, true));
        box->installEventFilter(this);
    }
    // The data-call message takes up to 16 digits or letters.
    InstallKeyFilter(Text2, CharSetFilter(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 16, true));
}

void FrmSpecial::FillSpecialLists()
{
    QStringList digits;
    // The items run "0".."F", so Combo3's index equals the separator value: 13 is "D".
    for (int d = 0; d < 16; ++d)
        digits << QString::number(d, 16).toUpper();
    FillComboItems(Combo3, digits);
    QStringList entries;
    // Entries 0..99. Grid rows start at 1 for entry 0, so row 5 selects entry 4, and any row below
    // 1 selects entry 0.
    for (int e = 0; e < 100; ++e)
        entries << QString::number(e);
    FillComboItems(Combo1[0], entries);
    const int row = owner_->MSHFlexGrid1->Row();
    SelectComboQuietly(Combo1[0], row < 1 ? 0 : row - 1);
}

void FrmSpecial::HideSpecialFrames()
{
    Frame2->hide();
    Frame4->hide();
    // A separator without an item takes the usual "D".
    const int separator = Frm5Tone::Record().AniSeparator;
    // Values outside 0..15 select index 13.
    SelectComboQuietly(Combo3, separator >= 0 && separator <= 15 ? separator : 13);
}

void FrmSpecial::Combo1_Click(int index)
{
    if (index != 1)
        return;
    HideSpecialFrames();
    // Both frames are hidden first, so switching types never leaves two showing; PTT-ID shows
    // neither.
    switch (Combo1[1]->currentIndex()) {
    case 0:
        Frame2->show();
        break;
    case 1:
        // Frame4 takes the type's own text, "ANI".
        Frame4->setTitle(Combo1[1]->currentText());
        Frame4->show();
        break;
    default:
        break;
    }
}

void FrmSpecial::CommandOK_Click()
{
    const int e = ComboIndexOrZero(Combo1[0]);
    const int r = e + 1;
    const int m = FrmSpecialMode;
    // Only modes 1 and 2 have a target box; every other mode writes to the record entry and the
    // grid instead.
    QLineEdit* target = m == 1 || m == 2 ? owner_->Text4[size_t(m - 1)] : nullptr;
    const QString own = owner_->Text2->text();
    FlexGrid* grid = owner_->MSHFlexGrid1;
    const int type = Combo1[1]->currentIndex();
    QString s;
    QString hex;
    switch (type) {
    case 1: {
        // An ID shorter than five characters shows the message and keeps the dialog open, changing
        // nothing.
        if (Text1[1]->text().size() < 5) {
            Text1_LostFocus(1);
            return;
        }
        const QString id = Text1[1]->text();
        const QString sep = Combo3->currentText();
        if (target) {
            // The ANI code joins the called ID, the separator and the owner's own ID, so "12345",
            // "D" and "678" give "12345D678".
            target->setText(id + sep + own);
        } else {
            // For an entry, the code carries the placeholder, and the grid shows only the ID and
            // separator, such as "12345D".
            s = id + sep + kSelfId;
            grid->SetTextMatrix(r, 2, id + sep);
        }
        break;
    }
    case 2:
        if (target) {
            target->setText(QStringLiteral("E6") + own);
        } else {
            s = QStringLiteral("E6") + kSelfId;
            // A PTT-ID entry clears the grid's code column.
            grid->SetTextMatrix(r, 2, QString());
        }
        break;
    default: {
        if (Text1[0]->text().size() < 5) {
            Text1_LostFocus(0);
            return;
        }
        const QString id = Text1[0]->text();
        s = DataCallPrefix(id);
        hex = DataCallMessageDigits(Text2->text());
        if (target) {
            target->setText(s + hex);
        } else {
            // Only the text before the first zero character of option text 60084 is used as the
            // grid label.
            const QString label = OptionText(60084).section(QChar(0), 0, 0);
            grid->SetTextMatrix(r, 2, id + QLatin1Char(' ') + label + Text2->text());
        }
        break;
    }
    }
    if (target) {
        target->setText(EncodeRepeatDigits(target->text(), own));
    } else {
        // A data call's message digits stay as they are. The ANI placeholder
        // is always coded as an ANI code, so its separator stays a digit even
        // while the own-ID box is incomplete.
        const QString coded = type == 0 ? EncodeRepeatDigitsPlain(s + hex)
                                        : EncodeRepeatDigits(s, type == 1 ? kSelfId : own);
        // The entry's code is written here, and the grid row shows the type's name in column 1.
        SetEntryCode(Frm5Tone::Record().Entries[size_t(e)], coded);
        grid->SetTextMatrix(r, 1, Combo1[1]->currentText());
    }
    // This runs for every type and mode, so the separator is saved even when the call type was not
    // ANI.
    Frm5Tone::Record().AniSeparator = qint16(ComboIndexOrZero(Combo3));
    accept();
}

void FrmSpecial::CommandCancel_Click()
{
    reject();
}

void FrmSpecial::Text1_LostFocus(int index)
{
    // Only the length is checked; five or more characters pass without a message.
    if (Text1[size_t(index)]->text().size() < 5)
        ShowMessage(MsgText(QStringLiteral("900C")));
}

bool FrmSpecial::eventFilter(QObject* watched, QEvent* event)
{
    // The check is deferred through the event queue so that it sees where the focus ended up.
    if ((watched == Text1[0] || watched == Text1[1]) && FocusMovedToAnotherControl(event)) {
        const int index = watched == Text1[0] ? 0 : 1;
        // Once the focus has settled: Cancel leaves without the message
        // and OK gives it by itself.
        QMetaObject::invokeMethod(this, [this, index] {
            const QWidget* now = QApplication::focusWidget();
            // isVisible keeps the message from appearing after the dialog has already closed.
            if (now != CommandCANCEL && now != CommandOK && isVisible())
                Text1_LostFocus(index);
        }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}
