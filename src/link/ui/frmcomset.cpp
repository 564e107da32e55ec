#include "link/ui/frmcomset.h"

#include "data/langtext.h"
#include "data/messages.h"
#include "link/ports.h"
#include "data/ui/formtexts.h"
#include "platform/ui/dialoglayout.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmComSet"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Editable so that a device path the system does not list can be typed.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(TwipsToPixels(3000));
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer->setInterval(3000);

    const OkCancelButtons buttons = LayOutOneFieldDialog(this, Label1, Combo1);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] {
        if (!filling_)
            Combo1_Click();
    });
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Form_Load: the port in use shows, listed now or not (an unplugged USB
    // adapter stays chosen until the user chooses another); none stored
    // takes the first listed port.
    SetComSetCaptions();
    FillList(ComPortNumber, true);
}

void FrmComSet::SetComSetCaptions()
{
    setWindowTitle(GetLangText(1401));
    Label1->setText(GetLangText(1402));
    SetDialogButtonCaptions(this);
}

// Lists the ports and chooses `wanted` when it is listed. A device path
// that exists but is not listed is offered as an extra item. Otherwise, when
// `keepTyped`, the field keeps `wanted`: the port in use or the user's choice
// that has gone (a cable pulled while the dialog is open, as one unplugged
// before it opened), a text the user typed, or a field the user emptied.
// Else the first port is chosen, or nothing.
void FrmComSet::FillList(const QString& wanted, bool keepTyped)
{
    QStringList items = ListSerialPorts();
    const bool wasListed = listed_.contains(wanted);
    // A path is opened to see that it is a terminal only when first offered;
    // after that it stays while it exists. Every open of a serial line sets
    // its control lines (and of a Bluetooth port starts a connection), which
    // a refresh every few seconds must not do.
    if (wanted.startsWith(QLatin1Char('/')) && !items.contains(wanted)
        && (wasListed ? QFileInfo::exists(wanted) : IsTerminalDevice(wanted)))
        items.append(wanted);

    filling_ = true;
    Combo1->clear();
    Combo1->addItems(items);
    if (!wanted.isEmpty() && items.contains(wanted)) {
        Combo1->setCurrentIndex(int(items.indexOf(wanted)));
        PortID = wanted;
    } else if (keepTyped && (!wanted.isEmpty() || !listed_.isEmpty())) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(wanted);
        PortID = wanted;
    } else if (!items.isEmpty()) {
        Combo1->setCurrentIndex(0);
        PortID = items.first();
    } else {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
        PortID.clear();
    }
    filling_ = false;
    listed_ = items;
    for (const QString& item : items) {
        if (!offered_.contains(item))
            offered_.append(item);
    }
}

void FrmComSet::Combo1_Click()
{
    PortID = Combo1->currentText().trimmed();
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    // Keep the cursor and the selection where the user is typing.
    QLineEdit* edit = Combo1->lineEdit();
    const int cursor = edit ? edit->cursorPosition() : 0;
    const int selStart = edit ? edit->selectionStart() : -1;
    const int selLength = edit ? edit->selectionLength() : 0;
    const QString before = Combo1->currentText();
    FillList(PortID, true);
    if (!edit)
        return;
    const int size = int(Combo1->currentText().size());
    if (selStart >= 0 && Combo1->currentText() == before)
        edit->setSelection(selStart, selLength);
    else
        edit->setCursorPosition(qMin(cursor, size));
}

void FrmComSet::CommandOK_Click()
{
    const QString chosen = Combo1->currentText().trimmed();
    if (chosen.isEmpty()) {
        ComPortNumber.clear();
    } else if (IsPortPresent(chosen) || chosen == ComPortNumber || offered_.contains(chosen)) {
        // The port in use is kept even while it is missing, and so is a port
        // the list offered while the dialog was open (unplugged since). A
        // port that cannot be stored would be gone at the next start: the
        // user is told, and the dialog stays open with nothing changed.
        if (!StoreComPort(chosen)) {
            ShowFileError();
            return;
        }
        ComPortNumber = chosen;
    } else {
        // A name that is neither listed nor an existing device: the user is
        // told, and the dialog stays open to choose again.
        ShowMessage(QLatin1Char('"') + chosen + QStringLiteral("\" ") + GetLangText(1403));
        Combo1->setFocus();
        if (Combo1->lineEdit())
            Combo1->lineEdit()->selectAll();
        return;
    }
    accept();
}

void FrmComSet::CommandCancel_Click()
{
    reject();
}

void FrmComSet::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ReShowComPortTimer->start();
}

void FrmComSet::done(int r)
{
    ReShowComPortTimer->stop();
    QDialog::done(r);
}
