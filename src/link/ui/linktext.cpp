/*
 * Finds the form's CommandOK and CommandCancel children by object name and gives them their
 * language captions; a button that is not found is skipped.
 */
#include "link/ui/linktext.h"

#include "data/langtext.h"

#include <QAbstractButton>
#include <QWidget>

void SetLinkDialogButtonCaptions(QWidget* form)
{
    if (auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("CommandOK")))
        ok->setText(GetLangText(101));
    if (auto* cancel = form->findChild<QAbstractButton*>(QStringLiteral("CommandCancel")))
        cancel->setText(GetLangText(102));
}
