// Opening the DTMF and 2-tone dialogs with a full signalling block (every
// DTMF code and every 2-tone entry in use): their whole load without showing
// them, as the printed report does, and the load with the show and first
// paint, as the user sees it.

#include "benchstart.h"
#include "data/defaults.h"
#include "data/twotone.h"
#include "signalling/frm2tone.h"
#include "signalling/frmdtmf.h"

#include <QApplication>
#include <benchmark/benchmark.h>


namespace {

void FullSignalling()
{
    StartInEnglish();
    InitDtmfDefaults();
    DtmfRecord& d = RadioData.Signalling.Dtmf;
    for (int i = 0; i < 16; ++i) {
        d.Codes[size_t(i)].Text = QStringLiteral("%1A456").arg(100 + i);
        d.Codes[size_t(i)].Length = 7;
    }
    d.PttIdBegin.Text = "123456789012345678901234";
    d.PttIdBegin.Length = 24;
    d.PttIdEnd.Text = "E1F2";
    d.PttIdEnd.Length = 4;
    d.KillCode.Text = "12345678901234";
    d.KillCode.Length = 14;
    d.StunCode.Text = "4321";
    d.StunCode.Length = 4;
    for (int k = 0; k < TwoToneRecord::EntryCount; ++k) {
        TwoToneEntry& e = RadioData.Signalling.TwoTone.Entries[size_t(k)];
        CommitTwoToneTone(e, 1, QString::number(300 + 50 * k));
        CommitTwoToneTone(e, 2, QString::number(1000 + 50 * k));
        e.EntryName = QStringLiteral("PAIR%1").arg(k);
    }
}

void BM_OpenDtmfDialog(benchmark::State& state)
{
    FullSignalling();
    for (auto _ : state) {
        FrmDTMF dlg;
        benchmark::DoNotOptimize(dlg.Text2[0]);
    }
}
BENCHMARK(BM_OpenDtmfDialog)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

void BM_OpenTwoToneDialog(benchmark::State& state)
{
    FullSignalling();
    for (auto _ : state) {
        Frm2Tone dlg;
        benchmark::DoNotOptimize(dlg.Text2[0]);
    }
}
BENCHMARK(BM_OpenTwoToneDialog)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

// Opening as the user does: load, show and the first paint.
template <class Dialog>
void BM_ShowDialog(benchmark::State& state)
{
    FullSignalling();
    for (auto _ : state) {
        Dialog dlg;
        dlg.show();
        QApplication::processEvents();
    }
}
BENCHMARK_TEMPLATE(BM_ShowDialog, FrmDTMF)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_ShowDialog, Frm2Tone)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

}  // namespace
