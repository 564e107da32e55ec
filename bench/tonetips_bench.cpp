// Opening the roger-beep editor with all eight patterns full: its whole load
// without showing it, and the load with its first drawing.

#include "benchstart.h"
#include "data/records.h"
#include "data/state.h"
#include "dialogs/frmtonetips.h"

#include <benchmark/benchmark.h>


namespace {

void FullPatterns()
{
    StartInEnglish();
    for (RogerBeepPattern& p : RadioData.RogerBeepTable) {
        for (size_t k = 0; k < p.Tones.size(); ++k)
            p.Tones[k] = {qint16(40 + 15 * k), qint16(10 + k)};
        p.RepeatCount = 10;
        p.RepeatInterval = 255;
    }
}

void BM_OpenToneTips(benchmark::State& state)
{
    FullPatterns();
    for (auto _ : state) {
        FrmToneTips dlg;
        benchmark::DoNotOptimize(dlg.Combo4[13]);
    }
}
BENCHMARK(BM_OpenToneTips)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

void BM_OpenAndDrawToneTips(benchmark::State& state)
{
    FullPatterns();
    for (auto _ : state) {
        FrmToneTips dlg;
        benchmark::DoNotOptimize(dlg.grab());
    }
}
BENCHMARK(BM_OpenAndDrawToneTips)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

}  // namespace
