#include "shell/laterdialogs.h"

#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmscan.h"
#include "signalling/frm5tone.h"
#include "signalling/frmdtmf.h"

#include <map>

namespace {
std::map<LaterDialog, LaterDialogShow>& Registry()
{
    static std::map<LaterDialog, LaterDialogShow> registry;
    return registry;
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
    // Each dialog's layer adds one line here as it arrives, e.g.
    //   RegisterLaterDialog(LaterDialog::ChannelEdit,
    //                       [](QWidget* p) { FrmCHEdit d(p); d.exec(); });
    RegisterLaterDialog(LaterDialog::Scan, [](QWidget* p) { FrmScan d(p); d.exec(); });
    RegisterLaterDialog(LaterDialog::Alarm, [](QWidget* p) { FrmAlert d(p); d.exec(); });
    RegisterLaterDialog(LaterDialog::CommBook, [](QWidget* p) { FrmCommuBook d(p); d.exec(); });
    RegisterLaterDialog(LaterDialog::Dtmf, [](QWidget* p) { FrmDTMF d(p); d.exec(); });
    RegisterLaterDialog(LaterDialog::FiveTone, [](QWidget* p) { Frm5Tone::ShowModal(p); });
}
