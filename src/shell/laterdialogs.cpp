/*
 * Keeps a map from each LaterDialog value to a show function. InstallLaterDialogs fills it and
 * ShowLaterDialog reads it. Registering an empty function removes an entry, and a later
 * registration for the same value replaces the earlier one. Most entries build a dialog on the
 * stack and run it modally. The channel editor also redraws its grid row when accepted, and the
 * function options' key picker passes its result through PickedDigit.
 */
#include "shell/laterdialogs.h"

#include "data/state.h"
#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmscan.h"
#include "dialogs/frmtonetips.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "report/frmprintlist.h"
#include "shell/commands.h"
#include "shell/frmfunbtn.h"
#include "signalling/frm2tone.h"
#include "signalling/frm5tone.h"
#include "signalling/frmdtmf.h"

#include <map>

namespace {
std::map<LaterDialog, LaterDialogShow>& Registry()
{
    // The function-local static is built on first use, so registration does not depend on the
    // order in which static objects are initialised.
    static std::map<LaterDialog, LaterDialogShow> registry;
    return registry;
}

// Shows dialog D modally over `parent`.
template <class D>
void ShowModally(QWidget* parent)
{
    D dialog(parent);
    dialog.exec();
}
}  // namespace

void RegisterLaterDialog(LaterDialog dialog, LaterDialogShow show)
{
    if (show)
        Registry()[dialog] = std::move(show);
    else
        Registry().erase(dialog);
}

bool ShowLaterDialog(LaterDialog dialog, QWidget* parent)
{
    const auto it = Registry().find(dialog);
    if (it == Registry().end())
        return false;
    // Copy first: the dialog may register or remove entries while it runs.
    const LaterDialogShow show = it->second;
    show(parent);
    return true;
}

void InstallLaterDialogs()
{
    // The channel editor's OK changed the channel CurrentChannelNo: redraw
    // its row.
    RegisterLaterDialog(LaterDialog::ChannelEdit, [](QWidget* p) {
        FrmCHEdit d(p);
        // The row is redrawn only when the editor was accepted and a main window host exists; grid
        // 0 is the channel grid.
        if (d.exec() == QDialog::Accepted && Host())
            Host()->ReShowGrid(0, CurrentChannelNo);
    });
    RegisterLaterDialog(LaterDialog::FunctionOptions, ShowModally<FrmOption>);
    FrmOption::SetKeyPicker([](QWidget* parent, int primed) {
        // Priming PickedDigit first makes a picker closed without a click return the primed value
        // unchanged.
        PickedDigit = primed;
        FrmFunBTN picker(parent);
        picker.exec();
        return PickedDigit;
    });
    RegisterLaterDialog(LaterDialog::Scan, ShowModally<FrmScan>);
    RegisterLaterDialog(LaterDialog::Alarm, ShowModally<FrmAlert>);
    RegisterLaterDialog(LaterDialog::RogerBeep, ShowModally<FrmToneTips>);
    RegisterLaterDialog(LaterDialog::CommBook, ShowModally<FrmCommuBook>);
    RegisterLaterDialog(LaterDialog::Dtmf, ShowModally<FrmDTMF>);
    RegisterLaterDialog(LaterDialog::TwoTone, ShowModally<Frm2Tone>);
    RegisterLaterDialog(LaterDialog::FiveTone, Frm5Tone::ShowModal);
    RegisterLaterDialog(LaterDialog::Print, ShowModally<FrmPrintList>);
}
