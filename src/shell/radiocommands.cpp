#include "shell/radiocommands.h"

#include "link/linkstate.h"
#include "shell/commands.h"

void InstallSessionUi(MainWindowHost* host)
{
    (void)host;
}

bool RefuseWhileRadioBusy()
{
    return CommOperation != CommNone;
}

void mnuProRead_Click()
{
    if (RefuseWhileRadioBusy() || !AskSaveModifiedData())
        return;
}

void MnuProWrite_Click() {}

void ReadRMGDataFromRadio() {}

void mnuProReadReset_Click() {}

void mnuProWriteReset_Click() {}
