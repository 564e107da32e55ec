// The time to open the channel edit dialog and the function options dialog
// with a full data file: constructing the dialog (its whole load) and
// showing it until the first paint is done, then closing it. Prints the
// median of many openings for each dialog. Runs offscreen unless a display
// is chosen.

#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "fulldata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 101;

double MedianMs(const std::function<void()>& open)
{
    open();  // the first opening loads fonts and styles once
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        open();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

template <typename Dialog>
void OpenAndClose()
{
    Dialog d;
    d.show();
    QApplication::processEvents();
    d.close();
}

// The hidden load the printed report does.
template <typename Dialog>
void LoadOnly()
{
    Dialog d;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FullData();
    RadioData.Signalling.Options.RadioDisplayMode = 1;
    FeatureFlags = {1, 1, 1, 0};

    CurrentChannelNo = 100;
    const double channel = MedianMs(OpenAndClose<FrmCHEdit>);
    CurrentChannelNo = VfoChannelNo;
    const double vfo = MedianMs(OpenAndClose<FrmCHEdit>);
    const double options = MedianMs(OpenAndClose<FrmOption>);
    CurrentChannelNo = 0;
    const double channelLoad = MedianMs(LoadOnly<FrmCHEdit>);
    const double optionsLoad = MedianMs(LoadOnly<FrmOption>);
    std::printf("open FrmCHEdit (channel 100), median of %d: %.2f ms\n", kRuns, channel);
    std::printf("open FrmCHEdit (VFO), median of %d: %.2f ms\n", kRuns, vfo);
    std::printf("open FrmOption, median of %d: %.2f ms\n", kRuns, options);
    std::printf("hidden load FrmCHEdit (channel 0), median of %d: %.2f ms\n", kRuns, channelLoad);
    std::printf("hidden load FrmOption, median of %d: %.2f ms\n", kRuns, optionsLoad);
    return 0;
}
