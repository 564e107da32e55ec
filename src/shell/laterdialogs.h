#pragma once
// The one place where the main window's commands reach the dialogs of the
// editors, settings dialogs, signalling editors and the printed report.
// Each dialog's layer registers how to show it (modally, parented to the
// main window) in InstallLaterDialogs(); a dialog that is not registered
// yet is silently not shown.

#include <QWidget>
#include <functional>

enum class LaterDialog {
    ChannelEdit,      // FrmCHEdit: one channel or the VFO (CurrentChannelNo)
    FunctionOptions,  // FrmOption
    RogerBeep,        // FrmToneTips
    Scan,             // FrmScan
    Alarm,            // FrmAlert
    CommBook,         // FrmCommuBook
    Dtmf,             // FrmDTMF
    TwoTone,          // Frm2Tone
    FiveTone,         // Frm5Tone
    Print,            // FrmPrintList
};

using LaterDialogShow = std::function<void(QWidget* parent)>;

// Registers (or, with an empty function, removes) how `dialog` is shown.
void RegisterLaterDialog(LaterDialog dialog, LaterDialogShow show);
// Shows `dialog` modally; false when nothing is registered for it.
bool ShowLaterDialog(LaterDialog dialog, QWidget* parent);
// Registers every dialog the program has; start-up calls it once.
void InstallLaterDialogs();
