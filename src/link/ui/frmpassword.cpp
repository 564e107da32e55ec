/*
 * Builds the password dialog with one masked field of at most four characters, filled with the
 * last password and fully selected so that typing replaces it. Ask runs the dialog modally and
 * copies the trimmed text back only when OK is pressed.
 */
#include "link/ui/frmpassword.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/ui/formtexts.h"
#include "platform/ui/dialoglayout.h"
#include "data/ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmPassWord::FrmPassWord(const QString& lastPassword, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    // The mask character is set through the style sheet by its code point rather than taken from
    // the platform style.
    Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Text1->setMinimumWidth(TwipsToPixels(1500));

    const OkCancelButtons buttons = LayOutOneFieldDialog(this, Label1, Text1);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    SetPassWordCaptions();
    Text1->setText(lastPassword);  // ShowLastPassWord
    Text1->selectAll();
}

void FrmPassWord::SetPassWordCaptions()
{
    setWindowTitle(GetLangText(3100));
    Label1->setText(GetLangText(3101));
    SetDialogButtonCaptions(this);
}

QString FrmPassWord::EnteredText() const
{
    return TrimFixedString(Text1->text());
}

void FrmPassWord::CommandOK_Click()
{
    accept();
}

void FrmPassWord::CommandCancel_Click()
{
    reject();
}

bool FrmPassWord::Ask(QString& enteredPassWord, QWidget* parent)
{
    // The dialog lives on the stack and is destroyed when Ask returns, so its text must be read
    // before that.
    FrmPassWord dlg(enteredPassWord, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // TrimFixedString supplies the trailing-blank removal that Ask promises; a cancelled dialog
    // never reaches this line, so the caller's password stays as it was.
    enteredPassWord = dlg.EnteredText();
    return true;
}
