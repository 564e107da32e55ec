/*
 * Carries out the main window's commands. The window is reached only through g_host, which
 * SetMainWindowHost sets, and each call through it is skipped while none is installed. The file
 * commands first store an open in-cell edit, then ask about modified data, and change DataFileName
 * only once the load or save succeeds. Tool-bar keys and tree-node keys map onto the same menu
 * functions, so a button, a node and its menu item behave alike.
 */
#include "shell/commands.h"

#include "data/channeltable.h"
#include "data/datafile.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/modifiedcheck.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "link/testdata.h"
#include "link/ui/frmcomset.h"
#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmscan.h"
#include "dialogs/frmtonetips.h"
#include "editors/frmoption.h"
#include "link/ui/frmtestdata.h"
#include "platform/messageservice.h"
#include "report/frmprintlist.h"
#include "shell/frmabout.h"
#include "shell/frmfunbtn.h"
#include "shell/frmlanguage.h"
#include "shell/frmmodel.h"
#include "shell/radiocommands.h"
#include "signalling/frm2tone.h"
#include "signalling/frm5tone.h"
#include "signalling/frmdtmf.h"

#include <QAction>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

using Buttons = MessageService::Buttons;
using Icon = MessageService::Icon;
using Answer = MessageService::Answer;

namespace {

// The installed main window: null before SetMainWindowHost runs and after it is called with
// nullptr.
MainWindowHost* g_host = nullptr;

// Finds a descendant of the host widget by object name and type; null without a host or when no
// child matches, so callers must check the result.
template <typename T>
T* HostChild(const char* name)
{
    QWidget* w = HostWindow();
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
}

void Redraw()
{
    if (g_host)
        g_host->ShowListByData();
}

// Shows dialog D modally over the main window.
template <class D>
void ShowModally()
{
    // The dialog is a local, so each command builds a fresh one and destroys it when exec returns.
    D dialog(HostWindow());
    dialog.exec();
}

// The function-key picker the options dialog opens from its key pictures:
// primed with the key's digit, it gives back the digit chosen.
int PickFunctionKey(QWidget* parent, int primed)
{
    // PickedDigit is shared with the picker: it is primed before exec and read back after. A
    // picker that leaves it unchanged therefore yields the primed digit.
    PickedDigit = primed;
    FrmFunBTN picker(parent);
    picker.exec();
    return PickedDigit;
}

// The view toggles: the bar is shown exactly when its item is checked.
void ToggleBar(const char* actionName, QWidget* bar)
{
    QAction* item = HostChild<QAction>(actionName);
    if (!item)
        return;
    // A plain (not checkable) item simply flips the bar.
    const bool show = item->isCheckable() ? item->isChecked() : !(bar && bar->isVisible());
    if (bar)
        bar->setVisible(show);
    // The window is laid out again, because showing or hiding a bar changes the room left for the
    // other controls.
    if (g_host)
        g_host->SizeControls();
}

}  // namespace

// While a host is installed, data redraw requests reach Redraw; an empty handler replaces it when
// the host is removed, so nothing calls into a window that has gone away.
void SetMainWindowHost(MainWindowHost* host)
{
    g_host = host;
    if (host) {
        SetDataRedrawHandler([] { Redraw(); });
    } else {
        SetDataRedrawHandler({});
    }
    InstallSessionUi(host);
}

MainWindowHost* Host()
{
    return g_host;
}

QWidget* HostWindow()
{
    return g_host ? g_host->HostWidget() : nullptr;
}

void CommitCellEdit()
{
    if (g_host)
        g_host->CommitCellEdit();
}

QString DataFileFilter()
{
    return InLanguage(MessageTable.DataFileText) + QStringLiteral(" (*.dat)");
}

bool AskSaveModifiedData()
{
    CommitCellEdit();
    if (!IsDataChanged())
        return true;
    const QString text = MsgText(QStringLiteral("9001"));
    // Yes returns the save's own result, so a declined or failed save also stops the caller.
    // Cancel, or any other answer such as closing the box, returns false.
    switch (Messages().message(text, Buttons::YesNoCancel, Icon::Warning)) {
    case Answer::Yes:
        return mnuFileSave_Click();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool QueryUnloadMainWindow()
{
    return AskSaveModifiedData();
}

// ---- File ----

void mnuFileNew_Click()
{
    if (!AskSaveModifiedData())
        return;
    // InitMode is non-zero only inside MnuSetInit_Click, which skips this second reset question; a
    // plain New asks both.
    if (!InitMode) {
        const Answer a = Messages().message(InLanguage(MessageTable.ResetAllText),
                                            Buttons::OkCancel, Icon::Warning);
        if (a != Answer::Ok)
            return;
    }
    NewDataFile();
}

void MnuSetInit_Click()
{
    // InitMode is -1 only for the length of the New command and is then set back to 0, not to its
    // earlier value.
    InitMode = -1;
    mnuFileNew_Click();
    InitMode = 0;
}

void mnuFileOpen_Click()
{
    CommitCellEdit();
    // Open asks its own question with the ModifiedText message. Yes followed by a save that does
    // not complete ends the command before any file dialog opens.
    if (IsDataChanged()) {
        switch (Messages().message(InLanguage(MessageTable.ModifiedText), Buttons::YesNoCancel,
                                   Icon::Warning)) {
        case Answer::Yes:
            if (!mnuFileSave_Click())
                return;
            break;
        case Answer::No:
            break;
        default:
            return;
        }
    }
    const QString chosen = Messages().openFileName(DialogTitle(1002), FolderOfPath(DataFileName),
                                                   DataFileFilter());
    // An empty name means the dialog was cancelled; the current file stays.
    if (chosen.isEmpty())
        return;
    // The chosen file becomes the current one only once it has loaded.
    const QString previous = DataFileName;
    DataFileName = chosen;
    // OpenDataFile reads DataFileName, so the name is set first and put back if the load fails.
    if (!OpenDataFile())
        DataFileName = previous;
}

bool mnuFileSave_Click()
{
    CommitCellEdit();
    // Data never saved have no file to overwrite, so Save becomes Save As.
    if (DataIsNew)
        return mnuFileSaveAs_Click();
    // The question is the quoted file name followed by the overwrite text; only OK writes the
    // file.
    const QString text = QLatin1Char('"') + FileNameOfPath(DataFileName) + QLatin1Char('"')
                         + InLanguage(MessageTable.OverwriteText);
    if (Messages().message(text, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return false;
    return SaveDataFile();
}

bool mnuFileSaveAs_Click()
{
    CommitCellEdit();
    const QString chosen = Messages().saveFileName(DialogTitle(1004), FolderOfPath(DataFileName),
                                                   DataFileFilter(),
                                                   FileNameOfPath(DataFileName));
    if (chosen.isEmpty())
        return false;
    const QString previous = DataFileName;
    DataFileName = chosen;
    if (SaveDataFile()) {
        // The caption shows the data file name, so it is redrawn after the name changes.
        if (g_host)
            g_host->ShowCaption();
        return true;
    }
    // A file that could not be written does not become the current file.
    DataFileName = previous;
    return false;
}

void mnuFilePrint_Click()
{
    ShowModally<FrmPrintList>();
}

void mnuFileExit_Click()
{
    if (QWidget* w = HostWindow())
        w->close();
}

// ---- Model ----

void MnuModelInfo_Click()
{
    FrmModel dlg(HostWindow());
    dlg.exec();
}

// ---- Edit ----

void mnuEditCH_Click()
{
    if (g_host)
        g_host->EditCurrentChannel();
}

void MnuViewSetMode_Click()
{
    // The picker is installed on the options dialog each time before it opens, so its key pictures
    // can ask for a digit.
    FrmOption::SetKeyPicker(PickFunctionKey);
    ShowModally<FrmOption>();
}

void MnuViewDTMF_Click()
{
    ShowModally<FrmDTMF>();
}

void MnuView2Tone_Click()
{
    ShowModally<Frm2Tone>();
}

void MnuView5Tone_Click()
{
    ShowModally<Frm5Tone>();
}

void MnuViewScan_Click()
{
    ShowModally<FrmScan>();
}

void MnuViewAlert_Click()
{
    ShowModally<FrmAlert>();
}

void MnuViewToneTip_Click()
{
    ShowModally<FrmToneTips>();
    // The two roger-beep pattern columns follow the edited patterns.
    if (g_host) {
        g_host->ReShowCols(4);
        g_host->ReShowCols(6);
    }
}

void MnuCommBook_Click()
{
    ShowModally<FrmCommuBook>();
}

void MnuEMg_Click()
{
    // Unlike the other Edit items, this opens no dialog here; it reads from the radio directly.
    ReadRMGDataFromRadio();
}

void mnuTestData_Click()
{
    FrmTestData dlg(HostWindow());
    dlg.exec();
}

// ---- Settings ----

void MnuSetCom_Click()
{
    // The port dialog is refused while a radio operation runs, so the port cannot change
    // mid-transfer.
    if (RefuseWhileRadioBusy())
        return;
    FrmComSet dlg(HostWindow());
    dlg.exec();
}

void MnuSetLanguage_Click()
{
    FrmLanguage dlg(HostWindow());
    dlg.exec();
}

// ---- View ----

void MnuViewToolBar_Click()
{
    ToggleBar("MnuViewToolBar", HostChild<QToolBar>("tbToolBar"));
}

void MnuViewStatusBar_Click()
{
    ToggleBar("MnuViewStatusBar", HostChild<QStatusBar>("sbStatusBar"));
}

// ---- Help ----

void MnuHelpContent_Click()
{
    // The help files are not part of this program; the item stays hidden.
}

void MnuHelpAbout_Click()
{
    frmAbout dlg(HostWindow());
    dlg.exec();
}

// ---- Tool bar and tree ----

void tbToolBar_ButtonClick(const QString& key)
{
    // A key that matches none of these does nothing. The result of Save is not used here.
    if (key == QLatin1String("TNewFile"))
        mnuFileNew_Click();
    else if (key == QLatin1String("TOpenFile"))
        mnuFileOpen_Click();
    else if (key == QLatin1String("TSaveFile"))
        mnuFileSave_Click();
    else if (key == QLatin1String("TCommRead"))
        mnuProRead_Click();
    else if (key == QLatin1String("TCommPort"))
        MnuSetCom_Click();
    else if (key == QLatin1String("TCommWrite"))
        MnuProWrite_Click();
    else if (key == QLatin1String("TAbout"))
        MnuHelpAbout_Click();
    else if (key == QLatin1String("TTest")) {
        const QAction* button = HostChild<QAction>("TTest");
        // The mode is 1 only when the TTest action exists and is checked; a missing action gives
        // 0.
        TestModeOn = button && button->isChecked() ? 1 : 0;
        if (g_host)
            g_host->ShowTestMode(TestModeOn);
    }
}

void tvTreeView_NodeClick(const QString& key)
{
    // The in-cell editors close before any node runs, dropping an edit that was open. Keys not
    // matched below, such as N0, do nothing more than this.
    if (g_host)
        g_host->HideCellEditors();
    if (key == QLatin1String("N1")) {
        if (g_host)
            g_host->ShowGrid(0);
    } else if (key == QLatin1String("N2")) {
        if (g_host)
            g_host->ShowGrid(1);
    } else if (key == QLatin1String("N3")) {
        if (g_host)
            g_host->ShowGrid(2);
    } else if (key == QLatin1String("N4")) {
        MnuViewSetMode_Click();
    } else if (key == QLatin1String("N5")) {
        MnuViewDTMF_Click();
    } else if (key == QLatin1String("N6")) {
        MnuView2Tone_Click();
    } else if (key == QLatin1String("N7")) {
        MnuView5Tone_Click();
    } else if (key == QLatin1String("N8")) {
        MnuCommBook_Click();
    } else if (key == QLatin1String("N9")) {
        ReadRMGDataFromRadio();
    } else if (key == QLatin1String("N10")) {
        MnuViewScan_Click();
    } else if (key == QLatin1String("N11")) {
        MnuViewAlert_Click();
    } else if (key == QLatin1String("N14")) {
        mnuTestData_Click();
    } else if (key == QLatin1String("N15")) {
        MnuViewToneTip_Click();
    }
}
