// Time to open the scan, emergency alarm, communication book and
// embedded-message dialogs with a full data file: every channel, DTMF code
// memory, 5-tone call-list entry and book entry in use. Each dialog is
// created, shown and painted, then closed; the median of the runs is printed
// in milliseconds. Runs offscreen unless a display is chosen.

#include "benchstart.h"
#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"
#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmemg.h"
#include "dialogs/frmscan.h"
#include "dialogtiming.h"

#include <cstdio>

namespace {

void FullData()
{
    StartInEnglish();
    InitDefaultData();
    for (int n = 1; n <= 512; ++n)
        ChannelTable[size_t(n)] = NewChannelAtFreq(n, QStringLiteral("446.00625"));
    RadioData.ChannelCount = 513;
    SignallingRecord& s = RadioData.Signalling;
    for (auto& code : s.Dtmf.Codes) {
        code.Text = "1234567890ABCD";
        code.Length = 14;
    }
    for (auto& entry : s.FiveTone.Entries)
        entry.EmptyFlag = 0;
    for (int i = 0; i < CommBookSize; ++i) {
        RadioData.CommBook[size_t(i)].BookCallId = QString::number(10000 + i);
        RadioData.CommBook[size_t(i)].BookName = QStringLiteral("NAME%1").arg(i);
    }
    s.Alert.AlarmIdType = 2;
    s.Scan.ScanMode = 1;
    s.Scan.PriorityMode = 3;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FullData();
    const int runs = 51;
    std::printf("median time to open, %d runs, full data file\n", runs);
    std::printf("FrmScan       %7.2f ms\n", MedianOpenMs<FrmScan>(runs));
    std::printf("FrmAlert      %7.2f ms\n", MedianOpenMs<FrmAlert>(runs));
    std::printf("FrmCommuBook  %7.2f ms\n", MedianOpenMs<FrmCommuBook>(runs));
    std::printf("FrmEMG        %7.2f ms\n", MedianOpenMs<FrmEMG>(runs));
    return 0;
}
