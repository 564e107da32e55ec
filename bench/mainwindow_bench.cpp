// The main window's full redraw (ShowListByData) with all 512 channels, the
// VFO and all 100 FM presets in use, and the construction of the window.
// Runs offscreen unless a display is chosen.

#include "benchstart.h"
#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"
#include "shell/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void FullData()
{
    StartInEnglish();
    NewData();
    ChannelRecord vfo = ChannelTable[0];
    vfo.ChannelNo = VfoChannelNo;
    ChannelTable[0] = vfo;
    for (int n = 1; n <= 512; ++n) {
        ChannelRecord c = EmptyChannel(n);
        c.ChannelUsed = 1;
        const QString f = QStringLiteral("0%1").arg(40000000 + n * 1250, 8, 10, QLatin1Char('0'));
        c.RxFreq = f;
        c.TxFreq = f;
        c.ChannelName = QStringLiteral("CH%1").arg(n);
        c.ToneType1 = qint16(n % 3);
        c.CtcssIndex1 = qint16(n % 51);
        c.DcsCode1 = qint16(n % 512);
        c.ToneType2 = qint16((n + 1) % 3);
        c.DcsCode2 = qint16(n % 512);
        c.DcsInvert2 = qint16(n % 2);
        c.SignallingType = qint16(n % 4);
        c.CallTonePattern = qint16(n % 9);
        c.RogerPattern = qint16(n % 9);
        ChannelTable[size_t(n)] = c;
    }
    RadioData.ChannelCount = 513;
    for (int j = 0; j < FmChannelCount; ++j) {
        FmChannelRecord& f = RadioData.FmChannelTable[size_t(j)];
        f.FmChannelNo = qint16(j);
        f.FmChannelUsed = 1;
        f.FmFreq = QStringLiteral("%1").arg(760000 + j * 3000, 8, 10, QLatin1Char('0'));
        f.FmScanAdd = qint16(j % 2);
    }
}

void BM_ShowListByData(benchmark::State& state)
{
    FullData();
    FrmMain w;
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.ShowListByData();
        QApplication::processEvents();  // includes the repaint of the visible grid
    }
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

void BM_ConstructMainWindow(benchmark::State& state)
{
    FullData();
    for (auto _ : state) {
        FrmMain w;
        w.resize(1200, 800);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ConstructMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
