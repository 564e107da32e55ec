// Opening the DTMF dialog (its whole load, without showing it) with every
// code memory, the PTT-ID, kill and stun codes in use.

#include "data/defaults.h"
#include "data/langtext.h"
#include "data/state.h"
#include "signalling/frmdtmf.h"
#include "variants/variant.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Times FrmDTMF's whole load, built and destroyed but never shown, once every code memory and the
// PTT-ID, kill and stun codes hold text. FullDtmf sets the shared RadioData and language globals
// once, before the timed loop, so each iteration costs only the dialog's construction and
// destruction.
void FullDtmf()
{
    SelectVariant(UhfVariant());
    LangIndex = 1;
    LangFilePath = QStringLiteral("/language/english.ini");
    // Defaults first, so the codes set below replace them instead of being reset.
    InitDtmfDefaults();
    DtmfRecord& d = RadioData.Signalling.Dtmf;
    for (int i = 0; i < 16; ++i) {
        // For i = 0 this gives "100A456", seven characters, matching Length 7.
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
}

void BM_OpenDtmfDialog(benchmark::State& state)
{
    FullDtmf();
    for (auto _ : state) {
        FrmDTMF dlg;
        benchmark::DoNotOptimize(dlg.Text2[0]);
    }
}
// Twenty repetitions in milliseconds; only their aggregates are reported.
BENCHMARK(BM_OpenDtmfDialog)->Unit(benchmark::kMillisecond)->Repetitions(20)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // The dialog needs a QApplication; offscreen unless a platform is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
