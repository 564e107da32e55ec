/*
 * Implements the session's UI calls with a window-modal progress dialog and the password dialog.
 * Redraw, embedded-message and end-of-operation calls are passed to the installed functions, and
 * do nothing while a function is unset. At most one progress dialog is kept: showProgress closes
 * any earlier one before creating the next.
 */
#include "link/ui/dialogsessionui.h"

#include "link/linkstate.h"
#include "link/ui/frmpassword.h"
#include "link/ui/frmprogress.h"

DialogSessionUi::DialogSessionUi(QWidget* parent) : parent_(parent) {}

DialogSessionUi::~DialogSessionUi()
{
    closeProgress();
}

void DialogSessionUi::showProgress(int commOperation)
{
    closeProgress();
    auto* dlg = new FrmProgress(commOperation, parent_);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    progress_ = dlg;
    // Returns at once; the session goes on in its receive and time-out events.
    dlg->setWindowModality(parent_ ? Qt::WindowModal : Qt::ApplicationModal);
    dlg->open();
}

bool DialogSessionUi::progressVisible() const
{
    return progress_ && progress_->isVisible();
}

void DialogSessionUi::setProgressValue(int percent)
{
    if (progress_)
        progress_->SetProgressValue(percent);
}

void DialogSessionUi::closeProgress()
{
    if (!progress_)
        return;
    FrmProgress* dlg = progress_;
    // Cleared before CloseProgress so that a repeated or nested call finds nothing to close; the
    // QPointer would go null anyway once the dialog deletes itself.
    progress_ = nullptr;
    dlg->CloseProgress();  // deletes itself once closed
}

void DialogSessionUi::askPassword()
{
    FrmPassWord::Ask(EnteredPassWord, parent_);
}

void DialogSessionUi::showEmbeddedMessage()
{
    if (embeddedViewer)
        embeddedViewer();
}

void DialogSessionUi::redrawData()
{
    if (redraw)
        redraw();
}

void DialogSessionUi::operationEnded(int commOperation, bool success)
{
    if (ended)
        ended(commOperation, success);
}
