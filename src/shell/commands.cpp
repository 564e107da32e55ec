#include "shell/commands.h"

namespace {
MainWindowHost* g_host = nullptr;
}  // namespace

void SetMainWindowHost(MainWindowHost* host)
{
    g_host = host;
}

MainWindowHost* Host()
{
    return g_host;
}

void mnuFileNew_Click()
{
}

void mnuFileOpen_Click()
{
}

bool mnuFileSave_Click()
{
    return true;
}

bool mnuFileSaveAs_Click()
{
    return true;
}

void mnuFilePrint_Click()
{
}

void mnuFileExit_Click()
{
}

void MnuModelInfo_Click()
{
}

void mnuEditCH_Click()
{
}

void MnuViewSetMode_Click()
{
}

void MnuViewDTMF_Click()
{
}

void MnuView2Tone_Click()
{
}

void MnuView5Tone_Click()
{
}

void MnuViewScan_Click()
{
}

void MnuViewAlert_Click()
{
}

void MnuViewToneTip_Click()
{
}

void MnuCommBook_Click()
{
}

void MnuEMg_Click()
{
}

void mnuTestData_Click()
{
}

void MnuSetCom_Click()
{
}

void MnuSetLanguage_Click()
{
}

void MnuSetInit_Click()
{
}

void mnuProRead_Click()
{
}

void MnuProWrite_Click()
{
}

void mnuProReadReset_Click()
{
}

void mnuProWriteReset_Click()
{
}

void MnuViewToolBar_Click()
{
}

void MnuViewStatusBar_Click()
{
}

void MnuHelpContent_Click()
{
}

void MnuHelpAbout_Click()
{
}

void tbToolBar_ButtonClick(const QString& key)
{
    (void)key;
}

void tvTreeView_NodeClick(const QString& key)
{
    (void)key;
}

void ReadRMGDataFromRadio()
{
}

bool QueryUnloadMainWindow()
{
    return true;
}

bool AskSaveModifiedData()
{
    return true;
}

bool RefuseWhileRadioBusy()
{
    return false;
}
