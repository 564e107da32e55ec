// The time to open the channel edit dialog and the function options dialog
// with a full data file, and the time of their hidden load (as the printed
// report loads them). Prints the median of the runs for each. Runs offscreen
// unless a display is chosen.

#include "dialogtiming.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "fulldata.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FullData();
    RadioData.Signalling.Options.RadioDisplayMode = 1;
    FeatureFlags = {1, 1, 1, 0};
    const int runs = 101;
    std::printf("median time, %d runs, full data file\n", runs);
    CurrentChannelNo = 100;
    std::printf("open FrmCHEdit (channel 100)   %7.2f ms\n", MedianOpenMs<FrmCHEdit>(runs));
    CurrentChannelNo = VfoChannelNo;
    std::printf("open FrmCHEdit (VFO)           %7.2f ms\n", MedianOpenMs<FrmCHEdit>(runs));
    std::printf("open FrmOption                 %7.2f ms\n", MedianOpenMs<FrmOption>(runs));
    CurrentChannelNo = 0;
    std::printf("hidden load FrmCHEdit (0)      %7.2f ms\n", MedianLoadMs<FrmCHEdit>(runs));
    std::printf("hidden load FrmOption          %7.2f ms\n", MedianLoadMs<FrmOption>(runs));
    return 0;
}
