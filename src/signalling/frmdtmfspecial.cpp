/*
 * Composes an ANI call code and writes it into one code box of its parent DTMF dialog. On OK, the
 * called code padded to three digits, the text of the DTMF dialog's separator list and the DTMF
 * dialog's own-ID text are joined and written into Text2[CurDTMFEditID] when that index is 0..17.
 * The called-code box takes up to three digits and is padded again whenever the focus leaves it.
 * Frame1 is shown at start and whenever the call-type list shows "ANI", its only item.
 */
#include "signalling/frmdtmfspecial.h"

#include "signalling/frmdtmf.h"
#include "signalling/focusleave.h"

#include "data/langtext.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/ui/dialoglayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

QString PaddedCalledCode(QString code)
{
    // The loop fills with "0" until the code is three characters long: "" gives "000", "7" gives
    // "700", and "123" is returned unchanged.
    while (code.size() <= 2)
        code += QLatin1Char('0');
    return code;
}

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF* dtmf) : QDialog(dtmf), dtmf_(dtmf)
{
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The design window is 3930 x 2835 twips outside; the client area holds
    // the called-code frame with a margin below it.
    setFixedSize(TwipsToPixels(3930 - 60), TwipsToPixels(1440 + 1095 + 120));

    Label1 = Named(new QLabel(this), QStringLiteral("Label1"));
    Combo1_0 = Named(new QComboBox(this), QStringLiteral("Combo1_0"));
    Combo1_0->addItem(QStringLiteral("ANI"));
    PlaceTwips(Combo1_0, 2040, 240, 1575);
    InstallEnterMovesFocus(Combo1_0);
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    PlaceTwips(CommandOK, 720, 960, 1215, 375);
    PlaceTwips(CommandCancel, 2280, 960, 1215, 375);
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 120, 1440, 3735, 1095);
    Label2 = Named(new QLabel(Frame1), QStringLiteral("Label2"));
    // Starts as "000", which is already three digits, so OK can run without any edit.
    Text1 = Named(new QLineEdit(QStringLiteral("000"), Frame1), QStringLiteral("Text1"));
    PlaceTwips(Text1, 1920, 360, 975, 330);
    InstallKeyFilter(Text1, CharSetFilter(QStringLiteral("0123456789"), 3));
    Text1->installEventFilter(this);
    setTabOrder(Combo1_0, Text1);
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    // The list holds only "ANI", so this handler only ever shows Frame1 and never hides it.
    connect(Combo1_0, &QComboBox::currentIndexChanged, this, [this] {
        if (Combo1_0->currentText() == QLatin1String("ANI"))
            Frame1->show();
    });
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Form_Load
    ApplyLanguageToForm(this);  // the language's font
    setWindowTitle(QStringLiteral("DTMF Special Call"));
    Label1->setText(OptionText(60064));
    PlaceLabelBefore(Label1, Combo1_0);
    Label2->setText(OptionText(60076));
    PlaceLabelBefore(Label2, Text1);
    {
        const QSignalBlocker quiet(Combo1_0);
        // The blocker keeps the reset to no selection quiet. The next line's change to index 0
        // does fire, showing Frame1 through the handler above.
        Combo1_0->setCurrentIndex(-1);
    }
    Combo1_0->setCurrentIndex(0);
    Frame1->show();
    SetDialogButtonCaptions(this);
    NoDefaultButtons(this);
}

bool FrmDTMFSpecial::eventFilter(QObject* watched, QEvent* event)
{
    // Padding on leaving the box means the field never stays shorter than three digits once the
    // user moves on.
    if (watched == Text1 && FocusMovedToAnotherControl(event))
        Text1->setText(PaddedCalledCode(Text1->text()));
    return QDialog::eventFilter(watched, event);
}

void FrmDTMFSpecial::CommandOK_Click()
{
    const int target = dtmf_->CurDTMFEditID;
    // Boxes 18 and 19 (kill and stun) never receive a special code.
    if (target >= 0 && target <= 17) {
        // For example, "12" with separator "D" and own ID "123" gives "120D123".
        const QString code = PaddedCalledCode(Text1->text()) + dtmf_->Combo1[5]->currentText()
                             + dtmf_->Text3->text();
        dtmf_->Text2[size_t(target)]->setText(code);
    }
    accept();
}
