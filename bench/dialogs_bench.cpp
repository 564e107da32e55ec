// Time to open the scan, emergency alarm, communication book and
// embedded-message dialogs with the benchmarks' full data set (fulldata.h).
// Each dialog is created, shown and painted, then closed; the median of the
// runs is printed in milliseconds. Runs offscreen unless a display is chosen.

#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmemg.h"
#include "dialogs/frmscan.h"
#include "dialogtiming.h"
#include "fulldata.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FullData();
    // The lists that depend on a choice show their longest form.
    RadioData.Signalling.Alert.AlarmIdType = 2;
    RadioData.Signalling.Scan.ScanMode = 1;
    RadioData.Signalling.Scan.PriorityMode = 3;
    const int runs = 51;
    std::printf("median time to open, %d runs, full data file\n", runs);
    std::printf("FrmScan       %7.2f ms\n", MedianOpenMs<FrmScan>(runs));
    std::printf("FrmAlert      %7.2f ms\n", MedianOpenMs<FrmAlert>(runs));
    std::printf("FrmCommuBook  %7.2f ms\n", MedianOpenMs<FrmCommuBook>(runs));
    std::printf("FrmEMG        %7.2f ms\n", MedianOpenMs<FrmEMG>(runs));
    return 0;
}
