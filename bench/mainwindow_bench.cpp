// The main window's full redraw (ShowListByData) with all 512 channels, the
// VFO and all 100 FM presets in use, and the construction of the window.
// Runs offscreen unless a display is chosen.

#include "fulldata.h"
#include "shell/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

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
