#include "shell/radiocommands.h"

#include "data/bandcheck.h"
#include "data/messages.h"
#include "data/state.h"
#include "dialogs/frmemg.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/linkstate.h"
#include "link/ranges.h"
#include "link/session.h"
#include "link/ui/dialogsessionui.h"
#include "link/ui/frmprogress.h"
#include "platform/messageservice.h"
#include "shell/commands.h"

#include <QWidget>
#include <memory>

using Buttons = MessageService::Buttons;
using Icon = MessageService::Icon;
using Answer = MessageService::Answer;

namespace {

std::unique_ptr<DialogSessionUi> g_sessionUi;

// Sets the operation and opens the port; on failure (the session has shown
// its port message) the operation is back to none.
bool StartRadioOperation(int operation)
{
    CommOperation = operation;
    if (!StartSession()) {
        CommOperation = CommNone;
        return false;
    }
    return true;
}

// OK goes on; anything else closes the port just opened and ends the command.
bool ConfirmRadioOperation(const BilingualText& text)
{
    if (Messages().message(InLanguage(text), Buttons::OkCancel, Icon::Question) == Answer::Ok)
        return true;
    AbandonSession();
    CommOperation = CommNone;
    return false;
}

// A write sends nothing that the radio at the data's band cannot hold: when
// a channel's frequency lies outside the band, the warning names the first
// such channel and the count, and the write does not start (the port stays
// closed, the data stay as they are). True when refused.
bool RefuseFrequenciesOutsideBand()
{
    const OutOfBandReport out = FindFrequenciesOutsideBand();
    if (out.count == 0)
        return false;
    const QString channel = out.firstChannelNo == VfoChannelNo
        ? QStringLiteral("VFO")
        : InLanguage(MessageTable.ChannelNumberText).arg(out.firstChannelNo);
    const QString freq = out.firstIsNumber ? out.firstFreqText + QStringLiteral(" MHz")
                                           : QLatin1Char('"') + out.firstFreqText + QLatin1Char('"');
    const QString range = out.firstPair == LimitPair::Receive
        ? QStringLiteral("Rx(%1)").arg(BandRxText)
        : QStringLiteral("Tx(%1)").arg(BandTxText);
    Messages().message(
        InLanguage(MessageTable.OutOfBandText).arg(channel, freq, range, QString::number(out.count)),
        Buttons::Ok, Icon::Warning, InLanguage(MessageTable.OperationTitle[CommWrite]));
    return true;
}

}  // namespace

void InstallSessionUi(MainWindowHost* host)
{
    if (!host) {
        if (g_sessionUi && Link().ui() == g_sessionUi.get())
            Link().setUi(nullptr);
        g_sessionUi.reset();
        return;
    }
    g_sessionUi = std::make_unique<DialogSessionUi>(host->HostWidget());
    g_sessionUi->redraw = [] {
        if (Host())
            Host()->ShowListByData();
    };
    g_sessionUi->embeddedViewer = [] { FrmEMG::ShowModal(HostWindow()); };
    Link().setUi(g_sessionUi.get());
}

bool RefuseWhileRadioBusy()
{
    return LinkBusy() || CommOperation != CommNone;
}

void mnuProRead_Click()
{
    if (RefuseWhileRadioBusy() || !AskSaveModifiedData())
        return;
    if (!StartRadioOperation(CommRead) || !ConfirmRadioOperation(MessageTable.ReadConfirmText))
        return;
    ClearRadioImage();
    PrepareReadRanges(RangeReadPass1);
    BeginTransfer();
}

void MnuProWrite_Click()
{
    if (RefuseWhileRadioBusy())
        return;
    // The preset open in the FM grid's editor goes to the radio as shown.
    CommitCellEdit();
    if (RefuseFrequenciesOutsideBand())
        return;
    if (!StartRadioOperation(CommWrite) || !ConfirmRadioOperation(MessageTable.WriteConfirmText))
        return;
    ClearRadioImage();
    WriteDataOk = true;
    SetCommData();
    PrepareWriteRanges();
    if (!WriteDataOk) {
        // The conversion has shown its message; nothing is sent.
        AbandonSession();
        CommOperation = CommNone;
        return;
    }
    BeginTransfer();
}

void ReadRMGDataFromRadio()
{
    if (RefuseWhileRadioBusy() || !StartRadioOperation(CommEmbeddedRead))
        return;
    RangeMode = RangeEveryBlock;
    SendProgramRequest();
}

void mnuProReadReset_Click() {}

void mnuProWriteReset_Click() {}
